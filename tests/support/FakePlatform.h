#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/platform/KVUtils.h"
#include "framework/platform/Platform.h"

/// The bridge's other end for as long as it lives: notes what is sent and answers what it has been told to.
class FakePlatform : public hollimo::Platform {
public:
    using Action = hollimo::PlatformAction;

    FakePlatform() { hollimo::KVUtils::setPlatform(this); }
    ~FakePlatform() override { hollimo::KVUtils::setPlatform(nullptr); }

    void perform(Action action, const std::string& data) override { note(action, "", data); }
    void performWithCallback(Action action, int tag, const std::string& data) override {
        note(action, "#" + std::to_string(tag), data);
    }
    std::string ask(Action action, const std::string& data) override {
        note(action, "?", data);
        return answers[action];
    }

    /// What has been sent since the last call: "13 data" when plain, "3#7 data" with tag 7, "40? data" when asked.
    std::vector<std::string> takeSent() { return std::exchange(m_sent, {}); }

    std::map<Action, std::string> answers;

private:
    void note(Action action, const std::string& kind, const std::string& data) {
        m_sent.push_back(std::to_string(static_cast<int>(action)) + kind + (data.empty() ? "" : " " + data));
    }

    std::vector<std::string> m_sent;
};

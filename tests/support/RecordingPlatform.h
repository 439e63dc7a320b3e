#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/platform/KVUtils.h"
#include "framework/platform/Platform.h"

/// The bridge's other end for as long as it lives: notes what is sent, and answers nothing.
class RecordingPlatform : public hollimo::Platform {
public:
    RecordingPlatform() { hollimo::KVUtils::setPlatform(this); }
    ~RecordingPlatform() override { hollimo::KVUtils::setPlatform(nullptr); }

    /// The data texts of the actions performed since the last call.
    std::vector<std::string> takeTexts() { return std::exchange(m_texts, {}); }

    void perform(hollimo::PlatformAction, const std::string& data) override { m_texts.push_back(data); }
    void performWithCallback(hollimo::PlatformAction action, int, const std::string& data) override {
        perform(action, data);
    }
    std::string ask(hollimo::PlatformAction, const std::string&) override { return {}; }

private:
    std::vector<std::string> m_texts;
};

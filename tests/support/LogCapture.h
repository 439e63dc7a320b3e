#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects the warnings and errors that are logged while it lives.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Debug) lines.push_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink({}); }

    std::vector<std::string> lines;
};

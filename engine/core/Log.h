#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// One line each, from any thread. Debug lines are shown only while the log is verbose.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

void setLogVerbose(bool verbose);

/// Sends every line, verbose or not, to the sink instead of stderr; an empty sink brings stderr back.
using LogSink = std::function<void(LogLevel, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine

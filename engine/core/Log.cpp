/*
 * Formats printf-style lines and passes each to the sink, or to stderr when there is none. The
 * public functions differ only in the level they hand to `write`. One mutex guards the sink, the
 * verbose flag and the output, so lines from several threads don't mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Text.h"

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
    bool verbose = false;
};

Log& theLog() {
    // Never deleted, so that destructors of other statics can still log at exit.
    static auto& log = *new Log;
    return log;
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* pattern, va_list arguments) {
    // Indexed by `LogLevel`, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink) {
        // The sink runs while the lock is held and the mutex isn't recursive, so a sink must not
        // log or call `setLogSink` itself.
        log.sink(level, formatList(pattern, arguments));
    } else if (log.verbose || level != LogLevel::Debug) {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], formatList(pattern, arguments).c_str());
    }
}

}  // namespace

void logDebug(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, pattern, arguments);
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Warning, pattern, arguments);
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, pattern, arguments);
    va_end(arguments);
}

void setLogVerbose(bool verbose) {
    const std::lock_guard lock(theLog().mutex);
    theLog().verbose = verbose;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

}  // namespace engine

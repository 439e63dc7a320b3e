#include "engine/core/Log.h"

/// Nearly every input is refused with a log line.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

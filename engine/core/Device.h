#pragma once

#include <string>

namespace engine {

/// The language that the device is set to, as its two-letter code ("zh"); "en" when it doesn't say.
std::string getDeviceLanguage();

}  // namespace engine

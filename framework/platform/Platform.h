#pragma once

#include <string>

#include "framework/platform/PlatformAction.h"

namespace hollimo {

/// The other end of the bridge: the Java side, or whatever a host puts in its place with `KVUtils::setPlatform`.
///
/// It is called on the engine's thread, and answers there through `KVUtils::onPlatformAnswer`, at once or later.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void perform(PlatformAction action, const std::string& data) = 0;
    /// An action whose caller waits for an answer; `tag` is the caller's own number.
    virtual void performWithCallback(PlatformAction action, int tag, const std::string& data) = 0;
    /// An empty text when there is nothing to say.
    virtual std::string ask(PlatformAction action, const std::string& data) = 0;
};

}  // namespace hollimo

#pragma once

#include <functional>
#include <string>

#include "framework/nodes/KVSprite.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

/// The 3-2-1-go before a game against rivals or the clock. It shows at its saved scale.
class CountIn : public KVSprite {
public:
    /// Announces the start and runs `onCount` with "3", "2", "1" and "go", a second each. Then it runs `done` and
    /// removes itself.
    void start(const std::function<void(const std::string& count)>& onCount, std::function<void()> done);

    static std::string getPicture(const std::string& count);
    /// The picture comes down like a stamp. `afterwards` may go on until the next one.
    void stamp(const std::string& picture, TimedAction* afterwards = nullptr);
};

}  // namespace hollimo

/*
 * Runs a countdown as one chain of actions on the sprite, four seconds in all, and shows pictures
 * with a separate, tagged action.
 */
#include "game/shell/kit/CountIn.h"

#include "engine/actions/Actions.h"
#include "game/data/Common.h"

namespace hollimo {

void CountIn::start(const std::function<void(const std::string&)>& onCount, std::function<void()> done) {
    Common::sound.play("P002:aside_countdown");
    std::vector<TimedAction*> counts;
    for (const char* count : {"3", "2", "1", "go"}) {
        counts.push_back(sequence(call([onCount, count] { onCount(count); }), delay(1)));
    }
    runAction(sequence(sequence(counts), call(std::move(done)), removeSelf()));
}

std::string CountIn::getPicture(const std::string& count) {
    return "game/P002_scooter/counter/" + count + ".png";
}

void CountIn::stamp(const std::string& picture, TimedAction* afterwards) {
    constexpr int kStampTag = 1;
    constexpr float kSwollen = 1.5F, kStampSeconds = 0.2F;
    // Stops just the previous stamp with its `afterwards`. Stopping all actions would also end the
    // countdown, which runs on the same node.
    stopActionByTag(kStampTag);
    loadSpriteTexture(picture, false);
    // Sizes come from the saved scale, since an interrupted stamp leaves the current one anywhere
    // in between.
    setScale(kSwollen * getSavedScale());
    setOpacity(0);
    runAction(sequence(spawn(scaleTo(kStampSeconds, getSavedScale()), fadeIn(kStampSeconds)), afterwards), kStampTag);
}

}  // namespace hollimo

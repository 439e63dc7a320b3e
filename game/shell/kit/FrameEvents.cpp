/*
 * Routes an animation's events to sounds and to an end callback, which also runs when there is no
 * play to wait for.
 */
#include "game/shell/kit/FrameEvents.h"

#include "game/data/Common.h"
#include "game/data/sound/YVSoundNode.h"

namespace hollimo {
namespace {

bool hasBegun(const KVActionTimeline* play) {
    return play && play->isPlaying();
}

}  // namespace

KVActionTimeline* followFrameEvents(KVActionTimeline* play, std::function<void()> onEnd, YVSoundNode* gate) {
    // onLastFrame finds the same play not begun and runs `onEnd` at once.
    if (!hasBegun(play)) return onLastFrame(play, std::move(onEnd));

    // The RefPtr keeps the gate alive for as long as the callback exists.
    play->setFrameEventCallback([onEnd = std::move(onEnd), gate = RefPtr(gate)](const std::string& name) {
        if (name.find(':') != std::string::npos) {
            gate ? gate->play(name) : Common::sound.play(name);
        } else if (name == kAniEndEvent && onEnd) {
            onEnd();
        }
    });
    return play;
}

KVActionTimeline* onLastFrame(KVActionTimeline* play, std::function<void()> onEnd) {
    if (hasBegun(play)) {
        play->setLastFrameCallback(std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
    return play;
}

}  // namespace hollimo

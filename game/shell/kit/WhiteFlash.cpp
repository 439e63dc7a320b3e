/*
 * Fades a transparent white layer in and out, with optional callbacks at the peak and the end.
 */
#include "game/shell/kit/WhiteFlash.h"

#include "engine/actions/Actions.h"

namespace hollimo {
namespace {

TimedAction* callIfSet(std::function<void()> function) {
    return function ? call(std::move(function)) : nullptr;
}

}  // namespace

bool WhiteFlash::init() {
    return ColorLayer::init(withAlpha(kWhite, 0));
}

// `seconds` is the length of each fade: with 0.5 and a wait of 1, `whileWhite` comes at 1.5 and
// `done` at 2.
void WhiteFlash::flash(float seconds, std::function<void()> whileWhite, std::function<void()> done, float wait) {
    runAction(sequence(delay(wait), fadeIn(seconds), callIfSet(std::move(whileWhite)), fadeOut(seconds),
                       callIfSet(std::move(done))));
}

}  // namespace hollimo

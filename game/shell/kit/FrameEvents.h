#pragma once

#include <functional>

#include "framework/layout/KVActionTimeline.h"

namespace hollimo {

class YVSoundNode;

/// Acts on a play's frame events as the game's layouts mean them: a name with a ":" is a sound id, and "Aniend" runs
/// `onEnd`. So does, at once, a play that never began because the layout lacks that animation.
///
///     followFrameEvents(layout->playAnimationOnly("Intro"), [this] { beginPlay(); });
///
/// With a `gate`, the sounds go through that. Answers the play.
KVActionTimeline* followFrameEvents(KVActionTimeline* play, std::function<void()> onEnd = {},
                                    YVSoundNode* gate = nullptr);

/// Runs `onEnd` on the play's last frame, or at once when it never began; frame events are left alone.
KVActionTimeline* onLastFrame(KVActionTimeline* play, std::function<void()> onEnd);

/// The frame event that ends an animation.
inline constexpr char kAniEndEvent[] = "Aniend";

}  // namespace hollimo

/*
 * Prepares one photographer's nodes and builds the timed actions that bring the camera and its
 * request in and out. The show and hide methods return actions for the caller to run, and both
 * read the request while they build, so it must be set beforehand. A request for any pose moves
 * the camera alone and leaves bubble and icon hidden.
 */
#include "game/minigames/p001/DashedFrame.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Common.h"
#include "game/minigames/p001/CatwalkRules.h"

namespace hollimo {
namespace {

constexpr Vec2 kCameraLowered{0, -300};
constexpr int kInBubbleZ = 50;
constexpr float kFadeTime = 0.2F;

}  // namespace

P001::DashedFrame::DashedFrame(Node* layer)
    : m_layer(layer),
      m_sprite(layer->getChildByName<KVSprite>("frame")),
      m_camera(layer->getChildByName<KVSprite>("camera")),
      m_icon(create<KVSprite>()),
      m_countdown(m_sprite->getChildByName("time02")->getChildByName<Label>("time02_1")),
      m_bubble(layer->getChildByName<KVSkeletonAnimation>("bubble")) {
    constexpr Vec2 kIconInBubble{60, 120};
    m_sprite->setOpacity(0);
    m_camera->setPosition(m_camera->getSavedPosition() + kCameraLowered);
    m_bubble->setVisible(false);
    m_icon->initWithFile(getPoseFile(1));
    // The icon is a child of the layer and not of the bubble, so its place in the bubble is
    // converted by way of the world.
    m_icon->setPosition(layer->convertToNodeSpace(m_bubble->convertToWorldSpace(kIconInBubble)));
    m_icon->setOpacity(0);
    layer->addChild(m_icon, kInBubbleZ, "request");
}

std::string P001::DashedFrame::getPoseFile(int pose) {
    return format("game/P001_makeup/button/button_%02d.png", pose);
}

bool P001::DashedFrame::accepts(int pose) const {
    return m_request == CatwalkRules::kAnyPose || m_request == pose;
}

TimedAction* P001::DashedFrame::showCameraBubbleAction() {
    if (m_request == CatwalkRules::kAnyPose) return moveCamera({});
    // The picture changes at once, while the action is being built, and the icon fades in only
    // after the bubble has opened.
    m_icon->loadSpriteTexture(getPoseFile(m_request), false);
    TimedAction* ask = sequence(targeted(m_bubble, show()), playBubble("aniIn"),
                                call([bubble = m_bubble] { bubble->playAnimation("aniIdle", true); }),
                                targeted(m_icon, fadeIn(kFadeTime)));
    return spawn(moveCamera({}), ask);
}

TimedAction* P001::DashedFrame::hideCameraBubbleAction(bool good) {
    if (m_request == CatwalkRules::kAnyPose) return moveCamera(kCameraLowered);
    TimedAction* close =
        sequence(good ? nullptr : heartbreakAction(), playBubble("aniOut"), targeted(m_bubble, hide()));
    // The three run side by side: the camera sinks and the icon fades right away, while the bubble
    // closes only after the heartbreak, if there is one.
    return spawn(moveCamera(kCameraLowered), targeted(m_icon, fadeOut(kFadeTime)), close);
}

TimedAction* P001::DashedFrame::moveCamera(Vec2 offset) {
    // Counts from the saved position and not from the present one, so repeated moves don't add up.
    return targeted(m_camera, moveTo(0.5F, m_camera->getSavedPosition() + offset));
}

/// Lasts as long as the animation.
TimedAction* P001::DashedFrame::playBubble(const char* animation) {
    // The call itself takes no time; the delay is what keeps the next step, such as hiding the
    // bubble, from cutting the animation off.
    return sequence(call([bubble = m_bubble, animation] { bubble->playAnimation(animation); }),
                    delay(m_bubble->getAnimationDuration(animation)));
}

/// The heart runs its own actions, so that it goes away also when this one is stopped.
TimedAction* P001::DashedFrame::heartbreakAction() {
    constexpr float kAboveIconFoot = 20, kCrackTime = 0.5F;
    const RefPtr<KVSkeletonAnimation> heart =
        KVSkeletonAnimation::createWithFile("game/skeleton/P001/heartbreak/heartbreak");
    heart->setPosition(m_icon->getPosition() - Vec2{0, m_icon->getContentSize().height / 2 - kAboveIconFoot});
    heart->setOpacity(0);
    const float seconds = heart->getAnimationDuration("aniAngry");

    // Holds a counted reference to the heart, which has no parent until this runs.
    const auto appear = [layer = m_layer, heart, seconds] {
        layer->addChild(heart, kInBubbleZ, "heartbreak");
        // The inner call takes a plain pointer, since a counted one inside the heart's own action
        // would make the heart hold itself.
        heart->runAction(sequence(fadeIn(kFadeTime), call([heart = heart.get()] { heart->playAnimation("aniAngry"); }),
                                  delay(seconds), fadeOut(kFadeTime), removeSelf()));
        // Sounds 0.7 seconds after the heart is added, which is 0.5 seconds into its animation.
        heart->runActionDelay(kFadeTime + kCrackTime, [] { Common::sound.play("P001:002"); });
    };
    // Waits out fade, animation and fade: 1.4 seconds for an animation of one second.
    return sequence(call(appear), delay(kFadeTime + seconds + kFadeTime));
}

void P001::DashedFrame::hold() {
    m_sprite->stopAllActions();
    m_countdown->stopAllActions();
}

void P001::DashedFrame::dismiss() {
    // Stops the pending steps first, so that none of them shows or moves a part that is fading
    // away.
    hold();
    for (Node* node : std::initializer_list<Node*>{m_sprite, m_bubble, m_camera, m_icon}) {
        node->runAction(sequence(fadeOut(0.15F), removeSelf()));
    }
}

}  // namespace hollimo

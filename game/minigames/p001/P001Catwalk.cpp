// The show: frames come and go, and the performer walks under them until the time is up.
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p001/CatwalkRules.h"
#include "game/minigames/p001/DashedFrame.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

constexpr int kShowSeconds = 45, kFrameSeconds = 5;
constexpr float kFrameFadeInTime = 0.3F;

constexpr const char* kButtonsTimer = "checkButtonShow";
constexpr const char* kFingerTimer = "checkTipFinger";
constexpr const char* kEndTimer = "checkCanEndShow";

// The label's text is the clock's only store: "45" gives 45, and text that doesn't start with a
// number gives 0.
int secondsOn(const Label* clock) {
    return std::atoi(clock->getString().c_str());
}

// Stops running actions first, so that an earlier fade doesn't work against this one. The node is
// removed from its parent at the end.
void fadeAway(Node* node) {
    node->stopAllActions();
    node->runAction(sequence(fadeOut(0.15F), removeSelf()));
}

}  // namespace

// While the wardrobe is open it is asked first, and a false from it keeps this step where it is.
// Otherwise m_canNext stays off until showFrameFirst, which keeps the performer from walking
// during the change of scene.
void P001::nextCallback4() {
    if (auto* wardrobe = getChildByName<DressLayer>("dressLayer"); wardrobe && !wardrobe->goNextOrBack()) return;
    hideNextButton();
    m_canNext = false;
    m_white->flash(
        WhiteFlash::kSceneChangeTime, [this] { changeToCatwalk(); }, [this] { beginShow(); });
}

void P001::changeToCatwalk() {
    removeChildByName("dressLayer");
    // The performer has to move to the new layer before "01" is removed, since the salon's role
    // layer is part of it.
    putPerformerOn(part("02/role_layer"));
    m_role->loadAllDrees();
    part("01")->removeFromParent();
    part("02")->setVisible(true);

    m_photoCounter = part<Label>("02/quantity/quantitytxt");
    m_photoCounter->setString("00");
    m_countdown = part<Label>("02/time01/time01_1");
    m_countdown->setString(std::to_string(kShowSeconds));
    // Half of the width that lies outside the visible part. With 1200 in all and 1000 visible, the
    // photo counter moves by -100 and the clock by 100.
    const float margin = (getWinSize().width - getVisibleSize().width) / 2;
    pinToTopLayer(m_photoCounter->getParent(), -margin);
    pinToTopLayer(m_countdown->getParent(), margin);

    createAlbumDialog();
    m_frames = {std::make_unique<DashedFrame>(part("02/framelayer01")),
                std::make_unique<DashedFrame>(part("02/framelayer02"))};
    KVUtils::stopBackgroundMusic();
    Common::sound.playBackgroundMusic("BGM:BGM_04");
}

void P001::pinToTopLayer(Node* node, float shift) {
    node->removeFromParent(false);
    // The position now counts from the top button layer, so it is the old one plus the shift, not
    // the same place on the screen.
    node->setPositionX(node->getPositionX() + shift);
    getTopButtonLayer()->addChild(node);
}

// The buttons are made before the timer that checks them starts. Touches and frames wait for the
// last frame of the entrance, so the walk can't interfere with it.
void P001::beginShow() {
    constexpr float kMixTime = 0.3F;
    m_role->setAnimationMix({"aniIdle", "aniMove", "aniPose01", "aniPose02", "aniPose03"}, kMixTime);
    initButton();

    Common::sound.play("P003:itemIn");
    onLastFrame(getLayout()->playAnimationFramesOnly("role03"), [this] {
        m_role->setSlotOpacity(kShadowSlot, 255);
        auto* listener = create<TouchListener>();
        listener->onBegan = [this](const Touch& touch) {
            walkTo(touch.location);
            // The touch isn't claimed: a walk needs nothing but its starting point, and a new
            // touch simply sets a new goal.
            return false;
        };
        EventDispatcher::instance().addListener(listener, m_roleLayer);
        schedule(kButtonsTimer, [this](float) { checkButtonShow(); });
        showFrameFirst(m_frames[0].get());
    });
}

void P001::walkTo(Vec2 finger) {
    // The top of the screen belongs to the pose buttons.
    constexpr float kButtonZone = 300;
    constexpr float kWalkingSpeed = 400;
    if (!m_canNext || finger.y > getVisibleRect().maxY() - kButtonZone) return;

    // The clamp needs kStands in ascending order. The height stays as it is, so the performer
    // moves sideways only.
    const Vec2 target{std::clamp(finger.x, CatwalkRules::kStands.front(), CatwalkRules::kStands.back()),
                      m_roleLayer->getPositionY()};
    const float distance = target.distance(m_roleLayer->getPosition());
    const bool walking = m_role->getPlayingAnimationName() == "aniMove";
    // A touch on the spot while walking goes on from here: the move is replaced by one of no
    // length, which ends in the idle animation. At 400 a second, a distance of 200 takes half a
    // second.
    if (distance == 0 && !walking) return;

    m_roleLayer->stopAllActions();
    m_roleLayer->runAction(sequence(moveTo(distance / kWalkingSpeed, target), call([this] {
                                        m_role->stopAnimation();
                                        m_role->playAnimation("aniIdle", true);
                                    })));
    if (!walking) m_role->playAnimation("aniMove", true);
}

// The frames

/// The first frame is the lesson: it takes any pose and waits for it, while the finger shows the way.
void P001::showFrameFirst(DashedFrame* frame) {
    KVSkeletonAnimation* finger = getTipFinger();
    finger->playAnimation("aniTap", true);
    finger->setOpacity(0);
    // Lets the performer walk, and tells checkTipFinger that the lesson is still on.
    m_canNext = true;
    schedule(kFingerTimer, [this](float) { checkTipFinger(); });

    ++m_framesShown;
    frame->getLayer()->setPositionX(CatwalkRules::kStands.back());
    // The lesson has no time limit, so its clock is hidden and the sequence below has no
    // frameMissedAction.
    frame->getCountdown()->getParent()->setVisible(false);
    frame->getCountdown()->setString(std::to_string(kFrameSeconds));
    frame->setRequest(CatwalkRules::kAnyPose);
    frame->getSprite()->runAction(sequence(frame->showCameraBubbleAction(), fadeIn(kFrameFadeInTime),
                                           targeted(finger, fadeIn(kFrameFadeInTime))));
}

// Runs until the first pose turns m_canNext off. The finger points into the frame until the
// performer stands under one, then at the middle pose button. In a frame of 200 by 300 the spot is
// (160, 60).
void P001::checkTipFinger() {
    constexpr Vec2 kSpotInFrame{0.8F, 0.2F};
    constexpr int kMiddlePose = 2;
    if (m_canNext) {
        const Node* frame = m_frames[0]->getSprite();
        const Node* button = m_currentFrame ? m_poseButtons->getChildByTag(kMiddlePose) : nullptr;
        getTipFinger()->setPosition(
            button ? m_poseButtons->convertToWorldSpace(button->getPosition())
                   : frame->convertToWorldSpace(frame->getContentSize().toVec2().scaled(kSpotInFrame)));
        return;
    }

    // The first pose has begun, and with it the show.
    fadeAway(getTipFinger());
    unschedule(kFingerTimer);
    // The second frame and the show's clock start together, so the time spent on the lesson costs
    // the child nothing.
    runActionDelay(1.5F, [this] {
        m_frames[0]->getCountdown()->getParent()->setVisible(true);
        showFrame(m_frames[1].get());
        beginCountdown();
    });
}

void P001::showFrame(DashedFrame* frame) {
    const DashedFrame& other = *m_frames[frame == m_frames[0].get() ? 1 : 0];
    frame->getLayer()->setPositionX(CatwalkRules::pickStand(other.getLayer()->getPositionX()));
    // Counted before createActionRequestTag, which takes the chance of a request from this number.
    ++m_framesShown;

    Label* countdown = frame->getCountdown();
    countdown->setString(std::to_string(kFrameSeconds));
    // Goes from 5 to 0. The frame's own wait starts after the camera bubble and the fade-in, so
    // the label reaches 0 while the frame is still up.
    countdown->runAction(repeat(after(1, [countdown] { countdownLabel(countdown); }), kFrameSeconds));

    frame->setRequest(createActionRequestTag());
    frame->getSprite()->runAction(sequence(frame->showCameraBubbleAction(), fadeIn(kFrameFadeInTime),
                                           delay(kFrameSeconds), frameMissedAction(frame)));
}

TimedAction* P001::frameRepeatAction(DashedFrame* frame) {
    constexpr float kShortestRest = 3, kLongestRest = 7;
    return after(randomFloat(kShortestRest, kLongestRest), [this, frame] { showFrame(frame); });
}

/// The photographer leaves without a photo.
TimedAction* P001::frameMissedAction(DashedFrame* frame) {
    // The rest runs beside the fade-out, so its 3 to 7 seconds count from the moment the
    // photographer starts to leave. Then showFrame begins the cycle again.
    return spawn(frame->hideCameraBubbleAction(false), fadeOut(0.2F), frameRepeatAction(frame));
}

int P001::createActionRequestTag() const {
    // The chance is a percentage: with 30, the numbers 0 to 29 ask for a pose and 30 to 99 accept
    // any.
    const bool asks = randomBetween(0, 99) < CatwalkRules::getRequestChance(m_framesShown);
    return asks ? randomBetween(1, CatwalkRules::kPoses) : CatwalkRules::kAnyPose;
}

// The clock

void P001::beginCountdown() {
    // Each tick reads the number back from the label, so nothing else may write to it while the
    // show runs. After 45 ticks it stands at 0.
    const auto tick = [this] { GameCommonFunc::showTimeLeft(m_countdown, secondsOn(m_countdown) - 1); };
    runAction(sequence(repeat(after(1, tick), kShowSeconds), call([this] { endCountdown(); })));
}

void P001::countdownLabel(Label* label) {
    label->setString(std::to_string(secondsOn(label) - 1));
}

// Polls instead of ending at once, because a photo may still be on its way to the counter.
void P001::endCountdown() {
    schedule(kEndTimer, [this](float) { checkCanEndShow(); });
}

/// A pose that has begun still gets its photo.
void P001::checkCanEndShow() {
    if (m_photosInProgress != 0) return;
    unschedule(kEndTimer);
    unschedule(kButtonsTimer);
    m_canNext = false;
    for (const auto& frame : m_frames) frame->dismiss();

    m_poseButtons->setEnabled(false, true);
    // The buttons stop following their node before the performer's layer is removed.
    m_poseButtons->followNode(nullptr);
    hideButton();
    m_roleLayer->removeFromParent();
    fadeAway(m_countdown->getParent());
    fadeAway(m_photoCounter->getParent());

    // A choice needs two photos. A single one goes straight to the stage, and with none showPhoto
    // gets null.
    if (m_albumItems.size() > 1) return openAlbum();
    showPhoto(m_albumItems.empty() ? nullptr : static_cast<KVSprite*>(m_albumItems.front()->getContentNode()));
}

}  // namespace hollimo

// The third and fourth steps: the shower rinses the foam out, and the dryer dries the hair.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Common.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

constexpr int kDone = 255;
constexpr int kShakeHintTag = 9793;

/// Whether one of the markers along a tool's jet lies in the target.
bool reaches(const Node* tool, const char* markerName, const Rect& target) {
    // Markers are numbered from 01 to 05, as in water_point01, and missing ones are passed over.
    // Their positions are relative to the tool, while the target is in world coordinates, hence
    // the conversion.
    constexpr int kMarkers = 5;
    for (int number = 1; number <= kMarkers; ++number) {
        const Node* marker = tool->getChildByName(format("%s%02d", markerName, number));
        if (marker && target.contains(tool->convertToWorldSpace(marker->getPosition()))) return true;
    }
    return false;
}

}  // namespace

// The names by which the shared code finds one tool's sprite, entrance, jet, markers, sound and
// timer. Delayed actions and timers keep references to a Tool, so it has to outlive them, as the
// two static ones do.
struct P001::Tool {
    const char* name;
    const char* entrance;
    const char* jet;
    const char* marker;
    const char* sound;
    const char* timer;
};

const P001::Tool P001::kShower{"water", "water01", "water_plist", "water_point", "P001:waterjet", "shower"};
const P001::Tool P001::kHairdryer{"blower", "blower01", "blower_plist", "blower_point", "P001:blower", "hairDry"};

// Rinsing

void P001::beginShower() {
    bringTool(kShower, [this](KVSprite* shower) {
        shower->setOnTouchAble(handler(&P001::onShowerTouchAble));
        shower->setOnWillMoveTo(handler(&P001::onShowerWillMoveTo));
        shower->setOnTouchEnded(handler(&P001::onShowerTouchEnded));
    });
}

bool P001::onShowerTouchAble(KVSprite* shower, KVTouchEvent* event) {
    // The check runs when the tool has reached the finger, so a press without any movement starts
    // the work too.
    startTool(shower, kShower, event->touch.location, [this, shower] { checkShower(shower); });
    return true;
}

/// The end of the hose stays out of sight.
bool P001::onShowerWillMoveTo(KVSprite* shower, KVTouchEvent* event) {
    // The length from the anchor to the sprite's right end sets the leftmost position. With 500 of
    // hose and a visible edge at 1000, a finger at 400 leaves the shower at 500, and the hose's
    // end just meets the edge.
    const float hoseLength = shower->getContentSize().width - shower->getAnchorPointInPoints().x;
    shower->setPosition({std::max(event->position.x, getVisibleRect().maxX() - hoseLength), event->position.y});
    // The check reads the markers' world positions, so it must follow the move.
    checkShower(shower);
    return false;
}

void P001::onShowerTouchEnded(KVSprite* shower, KVTouchEvent* /*event*/) {
    putToolDown(shower, kShower);
}

void P001::checkShower(KVSprite* shower) {
    // Foam gives way to water at the same rate: at progress 51 the stains have opacity 51 and the
    // foam 204.
    const auto rinse = [this](int progress) {
        setWaterStainsOpacity(progress);
        m_role->setSlotOpacity(kFoamSlot, static_cast<uint8_t>(kDone - progress));
    };
    aimTool(shower, kShower, getFoamRect(), rinse, &P001::beginHairdryer);
}

Rect P001::getFoamRect() const {
    const KVSlotInfo foam = m_role->getSlotInfo(kFoamSlot);
    const Vec2 middle =
        m_role->convertToWorldSpace(foam.position) + foam.size.toVec2().scaled(kAnchorMiddle - foam.anchor);
    // The rectangle is scaled like the performer's layer and centred on the middle: at scale 0.5,
    // a foam slot of 200 by 100 gives a target of 100 by 50.
    const Size size = foam.size * m_roleLayer->getScaleX();
    return {middle - size.center(), size};
}

// Drying

void P001::beginHairdryer() {
    bringTool(kHairdryer, [this](KVSprite* dryer) {
        dryer->setOnTouchAble(handler(&P001::onHairdryerTouchAble));
        dryer->setOnMoving(handler(&P001::onHairdryerWillMoving));
        dryer->setOnTouchEnded(handler(&P001::onHairdryerTouchEnded));
    });
}

bool P001::onHairdryerTouchAble(KVSprite* dryer, KVTouchEvent* event) {
    startTool(dryer, kHairdryer, event->touch.location, [this, dryer] { checkHairdryer(dryer); });
    return true;
}

void P001::onHairdryerWillMoving(KVSprite* dryer, KVTouchEvent* /*event*/) {
    checkHairdryer(dryer);
}

void P001::onHairdryerTouchEnded(KVSprite* dryer, KVTouchEvent* /*event*/) {
    putToolDown(dryer, kHairdryer);
}

void P001::checkHairdryer(KVSprite* dryer) {
    // Drying runs the stains backwards from 255, the value at which rinsing left them, so there is
    // no jump between the steps.
    const auto dry = [this](int progress) { setWaterStainsOpacity(kDone - progress); };
    aimTool(dryer, kHairdryer, m_headRect, dry, &P001::beginChooseHairstyle);
}

// Either tool

void P001::bringTool(const Tool& tool, std::function<void(KVSprite*)> makeTouchable) {
    const auto offer = [this, &tool, makeTouchable = std::move(makeTouchable)] {
        KVSprite* sprite = getLayout()->getSubSprite(tool.name);
        sprite->noClickMoveEffect();
        // The place where the entrance ends is saved as the tool's rest, to which putToolDown
        // returns it.
        sprite->saveCurrentPosition();
        makeTouchable(sprite);
        // Both tools share the time and the ready flag, so each newcomer has to reset them or it
        // would start with the other's progress.
        m_toolTime = 0;
        m_toolReady = true;
        beginShakeTip(sprite);
    };
    celebrateStep();
    runActionDelay(0.5F, [this, &tool, offer] { onLastFrame(playAtEdge(tool.entrance, tool.name), offer); });
}

void P001::startTool(KVSprite* sprite, const Tool& tool, Vec2 finger, std::function<void()> check) {
    sprite->stopAllActions();
    sprite->runAction(sequence(moveTo(0.1F, finger), call(std::move(check))));
    Common::sound.play("common:009");
    Common::sound.play(tool.sound);
    if (auto* jet = sprite->getChildByName<ParticleSystem>(tool.jet)) jet->resetSystem();
    stopShakeTip(sprite);
    // The hint that putToolDown scheduled waits on the page, not on the sprite, so stopping the
    // sprite's actions doesn't cancel it.
    stopActionByTag(kShakeHintTag);
}

void P001::aimTool(KVSprite* sprite, const Tool& tool, const Rect& target, std::function<void(int)> showProgress,
                   Step afterwards) {
    constexpr float kWorkTime = 5;
    // Off the target the timer stops but m_toolTime stays, so work goes on from the same point
    // when the jet returns.
    if (!reaches(sprite, tool.marker, target)) {
        m_toolReady = true;
        return sprite->unschedule(tool.timer);
    }
    logDebug("-------------------------collison");
    // This is called for every move of the finger. m_toolReady is true only while no timer runs,
    // and taking it here keeps further moves over the target from scheduling the timer again.
    if (!std::exchange(m_toolReady, false)) return;
    sprite->schedule(tool.timer, [=, this, &tool, showProgress = std::move(showProgress)](float seconds) {
        m_toolTime += seconds;
        // Five seconds on target complete the work: 2.5 seconds give 127, and anything past 5 is
        // capped at 255. The cap is what makes the comparison with kDone certain to succeed.
        const int progress = std::min(static_cast<int>(m_toolTime / kWorkTime * kDone), kDone);
        showProgress(progress);
        if (progress == kDone) putToolAway(sprite, tool, afterwards);
    });
}

void P001::stopTool(KVSprite* sprite, const Tool& tool) {
    m_toolReady = true;
    sprite->unschedule(tool.timer);
    sprite->stopAllActions();
    if (auto* jet = sprite->getChildByName<ParticleSystem>(tool.jet)) jet->stopSystem();
    Common::sound.stop(tool.sound);
}

/// The work done so far is kept.
void P001::putToolDown(KVSprite* sprite, const Tool& tool) {
    constexpr float kReturnTime = 0.2F, kHintWait = 5;
    stopTool(sprite, tool);
    sprite->restoreSavedPosition(kReturnTime);
    // A short tap ends before the tool has shrunk from its hint, which would then start from the larger size.
    stopShakeTip(sprite);
    runAction(after(kHintWait, [sprite] { beginShakeTip(sprite); }), kShakeHintTag);
}

void P001::putToolAway(KVSprite* sprite, const Tool& tool, Step afterwards) {
    stopTool(sprite, tool);
    // The timer runs only while the tool is held, so the finger is still down here, and its drag
    // would pull against the departure.
    sprite->cancelThisTouch();
    sprite->setEnabled(false);
    // Half a visible width beyond the right edge: 1500 for a view that is 1000 wide and starts at
    // 0.
    const Vec2 outside{getVisibleRect().maxX() + getVisibleSize().width / 2, sprite->getPositionY()};
    // The next step is called before removeSelf, because a removed sprite runs no further actions.
    sprite->runAction(sequence(eased(Ease::BackIn, moveTo(0.5F, sprite->getParent()->convertToNodeSpace(outside))),
                               call([this, afterwards] { (this->*afterwards)(); }), removeSelf()));
}

}  // namespace hollimo

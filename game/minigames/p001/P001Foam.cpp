// The second step: two hands rub the shampoo into foam, and bubbles rise to be popped.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p001/FoamBlend.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

// Seconds without rubbing the head until the finger shows the way again.
constexpr float kIdleHintWait = 5;
constexpr const char* kFoamTimer = "updateTexSchedule";

/// The foams before the one in the shampoo's colour, which has the shampoo's number.
constexpr int kThinFoam = 10, kThickFoam = 11;

// Foam 10 gives "cloth010_paomo.png". The same pattern serves the two neutral foams and the
// coloured one, so a shampoo's number must not be 10 or 11.
std::string foamFile(int foam) {
    return format("game/skeleton/p032/role/boy/zhuang/paomo/cloth%03d_paomo.png", foam);
}

void pop(Node* bubble) {
    // The burst takes its parent, z order and position from the bubble, so it has to start before
    // the bubble is removed.
    KVUtils::playParticle("particles/qipp.plist", bubble->getParent(), bubble->getLocalZOrder(), true, false,
                          bubble->getPosition());
    bubble->removeFromParent();
}

}  // namespace

void P001::nextCallback1() {
    m_shampooBar->setEnabled(false, true);
    playAtEdge("barOut01", "bar_layer_shampoo");
    m_toolReady = true;

    auto* listener = create<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return onScreenTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onScreenTouchMoved(touch); };
    // A cancelled touch is handled like a finished one; otherwise the hands would stay on the
    // screen.
    listener->onEnded = listener->onCancelled = [this](const Touch&) { onScreenTouchEnded(); };
    // Tied to the hands, so that countRub can end the rubbing by removing their listeners.
    EventDispatcher::instance().addListener(listener, m_hands);

    setTipSomething([this] { tipCrash(); });
    beginTipSomething();
    hideNextButton();
    m_nextStep = &P001::nextCallback2;
}

/// The finger strokes the head from side to side.
void P001::tipCrash() {
    constexpr Vec2 kReach{100, 0};
    constexpr float kStrokeTime = 0.8F, kFadeTime = 0.15F;
    const Vec2 crown = m_role->getBoneWorldPosition(kCrownBone);
    // With the crown at x 500 the finger goes from 400 to 600, back, and to 600 again. One round
    // takes 3.5 seconds: three strokes of 0.8, two fades of 0.15 and a pause of 0.8.
    getTipFinger()->runAction(repeatForever(sequence(
        place(crown - kReach), fadeIn(kFadeTime), moveTo(kStrokeTime, crown + kReach),
        moveTo(kStrokeTime, crown - kReach), moveTo(kStrokeTime, crown + kReach), fadeOut(kFadeTime), delay(0.8F))));
}

bool P001::onScreenTouchBegan(const Touch& touch) {
    constexpr Vec2 kAboveFinger{0, 50};
    m_hands->setPosition(touch.location + kAboveFinger);
    // Not at once, so that a tap on a bubble doesn't bring them.
    m_hands->runActionDelay(0.2F, [this] {
        m_hands->setVisible(true);
        m_hands->playAnimation("aniRun", true);
    });
    return true;
}

void P001::onScreenTouchMoved(const Touch& touch) {
    // Moves by the finger's delta, which keeps the offset from onScreenTouchBegan. The position is
    // kept up even before the hands appear, so they show up in the right place.
    m_hands->setPosition(m_hands->getPosition() + touch.getDelta());
    if (!m_hands->isVisible()) return;
    if (!m_hands->getBoundingBox().intersects(m_headRect)) return delayTipSomething(kIdleHintWait);

    lather();
    stopTipSomething();
    stopDelayTipSomething();
    // The froth follows the movement, but a rub counts only after the pause set in countRub.
    if (m_toolReady) countRub();
}

void P001::onScreenTouchEnded() {
    // Also cancels the delayed appearance, so a tap shorter than 0.2 seconds never brings the
    // hands out.
    m_hands->stopAllActions();
    m_hands->setVisible(false);
    delayTipSomething(kIdleHintWait);
}

/// The froth and the sound of rubbing.
void P001::lather() {
    constexpr int kSoundGapMs = 700;
    if (KVUtils::canClick("P001:foam", kSoundGapMs)) Common::sound.play("P001:foam");
    // One burst at a time: the flag is set here and cleared when the burst's duration has passed.
    if (std::exchange(m_frothing, true)) return;
    if (const ParticleSystem* froth = KVUtils::playParticle("particles/foam.plist", m_hands, -1)) {
        runActionDelay(froth->getDuration(), [this] { m_frothing = false; });
    }
}

// Rubs count at least 1.5 seconds apart, so six take at least 7.5 seconds from first to last.
// Stages come two rubs, or 3 seconds, apart, which leaves each one-second blend time to finish
// before the next one.
void P001::countRub() {
    constexpr float kRubTime = 1.5F, kFirstFoamTime = 0.5F;
    constexpr int kRubsToFoam = 2, kRubsToThicken = 4, kRubsToColor = 6;
    m_toolReady = false;
    runActionDelay(kRubTime, [this] { m_toolReady = true; });
    logDebug("crashTimes  %d", ++m_rubs);
    createBubbles();

    if (m_rubs == kRubsToFoam) {
        m_role->setSlotTexture(kFoamSlot, foamFile(kThinFoam));
        m_role->slotFadeIn(kFoamSlot, kFirstFoamTime);
        // The blob goes in the same half second in which the first foam appears, so one seems to
        // turn into the other.
        removeShampooBlob(kFirstFoamTime);
    } else if (m_rubs == kRubsToThicken) {
        updateTex(foamFile(kThinFoam), foamFile(kThickFoam));
    } else if (m_rubs == kRubsToColor) {
        updateTex(foamFile(kThickFoam), foamFile(m_shampoo));
        enableNextBtn(true);
        // The last foam is on its way, so the hands have done their work. The bubbles remain and
        // can lead on to the next step through removeBubble.
        EventDispatcher::instance().removeListenersOf(m_hands);
        m_hands->removeFromParent();
    }
}

/// Cross-fades the foam, in one second.
void P001::updateTex(const std::string& from, const std::string& to) {
    auto* foam = create<FoamBlend>(from, to);
    // Without a blend the foam keeps the texture it has, and the step can still be completed.
    if (!foam) return;
    m_foam = foam;
    m_foamTime = 0;
    m_role->setSlotTexture(kFoamSlot, foam->getTexture());
    schedule(kFoamTimer, [this](float seconds) { updateTexSchedule(seconds); });
}

void P001::updateTexSchedule(float seconds) {
    // Capped at exactly 1, which makes the comparison below reliable and shows the finished foam
    // before the timer stops.
    m_foamTime = std::min(m_foamTime + seconds, 1.F);
    m_foam->setProgress(m_foamTime);
    if (m_foamTime == 1) unschedule(kFoamTimer);
}

// One to three bubbles start below the screen, at least two widths from its sides. A bubble left
// alone climbs for 4 to 8 seconds and lingers for 5, so it pops by itself after 9 to 13.
void P001::createBubbles() {
    constexpr float kShortestClimb = 4, kLongestClimb = 8, kLingerTime = 5;
    const Rect& screen = getVisibleRect();
    for (int count = randomBetween(1, 3); count > 0; --count) {
        auto* bubble = create<KVSprite>("game/P001_makeup/pp.png");
        if (!bubble) return;
        const auto [width, height] = bubble->getContentScaleSize();
        const float x = randomFloat(screen.minX() + 2 * width, screen.maxX() - 2 * width);
        const float ceiling = screen.maxY() + getTopButtonLayer()->getPositionY() - height / 2;
        bubble->setPosition({x, -height / 2});
        bubble->runAction(
            sequence(eased(Ease::SineOut, moveTo(randomFloat(kShortestClimb, kLongestClimb), {x, ceiling})),
                     after(kLingerTime, [this, bubble] { removeBubble(bubble); })));

        bubble->noClickMoveEffect();
        bubble->setClickAble(true);
        bubble->setOnTouchAble([this, bubble](Node*, KVTouchEvent*) {
            removeBubble(bubble);
            // The bubble pops as soon as it is touched, so there is no further touch to follow.
            return false;
        });
        getLayout()->addChild(bubble, kForegroundZ, "soap bubble");
        m_bubbles.emplace_back(bubble);
    }
}

/// Once the foam is complete, the last bubble to go does what the next button would.
void P001::removeBubble(KVSprite* bubble) {
    Common::sound.play("P001:001");
    // m_bubbles still holds the bubble while it leaves its parent; the reference goes in the line
    // after this.
    pop(bubble);
    std::erase(m_bubbles, bubble);
    if (m_bubbles.empty() && getNextButton()->isEnabled()) nextCallback2();
}

void P001::nextCallback2() {
    // Empties the list first and pops directly, not through removeBubble, whose last bubble would
    // call this step again.
    for (KVSprite* bubble : std::exchange(m_bubbles, {})) pop(bubble);
    beginShower();
    hideNextButton();
    m_nextStep = &P001::nextCallback3;
}

}  // namespace hollimo

// The second audition: the performer flies over the night landscape, and is steered into the fireflies.
#include <array>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/minigames/p005/P005.h"
#include "game/shell/kit/FillingBar.h"
#include "game/shell/kit/WhiteFlash.h"

namespace hollimo {
namespace {

// One layer of the landscape by its node name in the layout. The table is read twice:
// beginAudition2 sinks every layer in it, and scrollLandscape moves those that have a speed.
struct Landscape {
    const char* name;
    float speed;  ///< Pixels a second.
};

// A speed of 0 marks a layer that sinks at take-off but does not scroll. scrollLandscape has to
// skip it, since it divides by the speed.
constexpr Landscape kLandscapes[] = {{"scene_00", 200}, {"scene_m", 300}, {"scene", 400}, {"scene_f", 0}};

constexpr int kFirefliesToCatch = 200;
// In pixels a second, and reached by moving the carrier, not the single fireflies. showStar uses
// it as well, to turn a formation's length into time.
constexpr float kFireflySpeed = 600;
/// How far beyond the screen's edge a firefly appears, and goes.
constexpr float kOffScreen = 45;
// Catching goes by this fixed box around a firefly's position, so neither its spin nor a missing
// picture changes how easily it is caught.
constexpr Size kFireflySize{44, 43};

// At 600 pixels a second, 0.33 seconds put neighbouring waves about 198 pixels apart.
constexpr float kWaveInterval = 0.33F;
// Each wave queues the next under this one tag, so stopping the tag ends the whole chain.
constexpr int kWaveTag = 9165;
constexpr const char* kNetTimer = "updateNetBounds";
constexpr int kSparklesZ = 100;
/// Of the middle of the progress bar.
constexpr float kIconHeight = 11;

/// Each catch plays the next note.
constexpr std::array kMelody{4, 5, 6, 8, 7, 5, 7, 6, 4, 6, 5, 3, 4, 5, 6, 8, 7, 5, 5, 6, 7, 8, 7, 9};

/// Starts an endless action as if it had been running for some time.
void runAdvanced(Node* node, TimedAction* round, float seconds) {
    node->runAction(repeatForever(round))->step(seconds);
}

/// The step along one axis, or none when that would take an edge of the figure out of bounds.
float stepWithin(float step, float roomBelow, float roomAbove) {
    // A step that is too long is dropped, not shortened: with 6 pixels of room below, a step of
    // -10 gives 0. A figure already over an edge has negative room there, so it can only move
    // back.
    return std::abs(step) <= (step < 0 ? roomBelow : roomAbove) ? step : 0;
}

}  // namespace

// Taking off

void P005::beginAudition2() {
    constexpr Vec2 kSinking{0, -364};
    constexpr float kClimbTime = 2, kTakeOffTime = 4, kShadowFadeTime = 0.5F;
    for (const Landscape& landscape : kLandscapes) {
        if (Node* layer = getLayout()->getSubNode(landscape.name)) {
            layer->runAction(eased(Ease::CubicIn, moveBy(kClimbTime, kSinking)));
        }
    }
    m_performer->setAnimationMix("aniIdle_land", "aniIdle_fly", kMixTime);
    m_performer->playAnimation("aniIdle_fly", true);
    m_performer->slotFadeOut(kShadowSlot, kShadowFadeTime);
    createProgressBar();
    // The landscape has stopped sinking by then, 2 seconds into these 4. scrollLandscape relies on
    // that, as it takes the layers' positions of that moment for its loop.
    runActionDelay(kTakeOffTime, [this] { beginFlight(); });
}

void P005::createProgressBar() {
    m_progressBar = replaceByFillingBar(getLayout()->getSubSprite("bar"));
    Node* icon = getLayout()->getSubNode("icon");
    // m_progressBar may stay null, so whoever uses it later has to check. The icon moves into the
    // bar, where catchFirefly finds it by name and sets its x in the bar's own coordinates.
    if (!m_progressBar || !icon) return;
    icon->removeFromParent();
    icon->setPosition({0, kIconHeight});
    m_progressBar->addChild(icon);
}

void P005::beginFlight() {
    constexpr float kBarDropTime = 0.5F;
    Node* barLayer = getLayout()->getSubNode("barLayer");
    barLayer->runAction(
        eased(Ease::BackOut, moveTo(kBarDropTime, {barLayer->getPositionX(), getBackButton()->getPositionY()})));
    Common::sound.play("P005:aside_gainfire");
    m_performer->setToSetupPose();
    m_performer->clearTrack(0);
    m_performer->playAnimation("aniMove_fly", true);
    // The shadow was faded out at take-off, but the setup pose brings the slots back to their
    // initial look, so it is hidden again. The update by 0 then applies the new animation without
    // letting time pass.
    m_performer->setSlotOpacity(kShadowSlot, 0);
    m_performer->update(0);

    scrollLandscape();
    // The carrier comes before the timers below, because both the net check and the waves work in
    // its coordinates.
    createCarrier();
    createSteerLayer();
    schedule(kNetTimer, [this](float) { updateNetBounds(); });
    runAction(after(kWaveInterval, [this] { showStar(kWaveInterval); }), kWaveTag);
}

/// A layer's last screen is its first again, which hides the jump back.
void P005::scrollLandscape() {
    for (const auto& [name, speed] : kLandscapes) {
        Node* layer = getLayout()->getSubNode(name);
        if (!layer || speed == 0) continue;
        // With three children and a screen 1000 wide, the way is 2000 pixels, which takes 10
        // seconds at a speed of 200.
        const float way = static_cast<float>(layer->getChildrenCount() - 1) * getWinSize().width;
        layer->runAction(repeatForever(sequence(moveBy(way / speed, {-way, 0}), place(layer->getPosition()))));
    }
}

/// The carrier is the air that rushes by: the fireflies and the performer's trail hang in it.
void P005::createCarrier() {
    constexpr int kCarrierZ = 45;
    constexpr Vec2 kTrailOffset{-20, 130};
    const float width = getWinSize().width;
    m_carrier = create<Node>();
    getLayout()->addChild(m_carrier, kCarrierZ, "carrier");
    // The carrier is never set back, so its x keeps falling. Whatever is hung in it at the
    // screen's edge must allow for how far it has come.
    m_carrier->runAction(repeatForever(moveBy(width / kFireflySpeed, {-width, 0})));

    ParticleSystem* trail = KVUtils::playParticle("particles/dash_tail.plist", m_carrier, kSparklesZ);
    if (!trail) return;
    trail->setPositionType(ParticleSystem::PositionType::Relative);
    trail->setManualUpdate(true);
    trail->schedule("parPos", [this, trail, kTrailOffset](float seconds) {
        // The carrier moves on each frame, so the performer's place in it is worked out anew. This
        // comes before the update, so that new particles start at the performer while the older
        // ones drift off with the carrier.
        trail->setPosition(m_carrier->convertToNodeSpace(m_performer->getPositionWorld() + kTrailOffset));
        trail->update(seconds);
    });
}

// Steering

void P005::createSteerLayer() {
    m_steerLayer = create<KVLayer>();
    m_steerLayer->setCustomizeTouchRect({{}, getWinSize()});
    m_steerLayer->noClickMoveEffect();
    m_steerLayer->setOnTouchAble([this](Node*, KVTouchEvent*) { return onTouchScreenBegan2(); });
    m_steerLayer->setOnWillMoveTo([this](Node*, KVTouchEvent* event) { return onTouchScreenMoved2(*event); });
    m_steerLayer->setOnTouchEnded([this](Node*, KVTouchEvent*) { onTouchScreenEnded2(); });
    getLayout()->addChild(m_steerLayer, 0, "steerLayer");
}

bool P005::onTouchScreenBegan2() {
    // updateNetBounds catches nothing while this is false, so fireflies pass through the net until
    // the screen is touched.
    m_steering = true;
    return true;
}

/// Each edge holds only what heads out of it: wings and net sway across it by themselves, and must get back.
bool P005::onTouchScreenMoved2(const KVTouchEvent& event) {
    constexpr float kRoomForFeet = 30;
    const Rect figure = m_performer->getContentRectInWorld();
    const Rect& sky = getVisibleRect();
    // The axes are judged apart, so a slanting drag along an edge still slides. The feet may go 30
    // pixels below the sky: with the figure's bottom at -10 and the sky's at 0, there is room for
    // 20 more.
    const Vec2 step{
        stepWithin(event.worldStep.x, figure.minX() - sky.minX(), sky.maxX() - figure.maxX()),
        stepWithin(event.worldStep.y, figure.minY() - sky.minY() + kRoomForFeet, sky.maxY() - figure.maxY())};
    m_performer->setPosition(m_performer->getPosition() + step);
    return false;
}

// The waves

/// `delay` is the time since the wave before.
void P005::showStar(float delay) {
    constexpr int kWavesPerFormation = 5;
    constexpr float kSwell = 100;
    // The phase adds up time rather than waves, so the swell goes on evenly through the longer
    // wait after a formation.
    m_wavePhase += delay;
    // Subtracting the carrier's x cancels its drift: with the right edge at 1000 and the carrier
    // at -600, x is 1645 in the carrier and 1045 on the screen.
    const Vec2 center{getVisibleRect().maxX() + kOffScreen - m_carrier->getPositionX(),
                      getVisibleRect().midY() + std::sin(m_wavePhase) * kSwell};
    const float phase = randomFloat(0, 4);

    float wait = kWaveInterval;
    // Four columns, then a formation. The wait grows by the time the formation takes to pass: one
    // 300 pixels long adds 0.5 seconds to the 0.33, so the next wave does not run into it.
    if (++m_waveCount % kWavesPerFormation == 0) {
        wait += createFormation(center, phase) / kFireflySpeed;
    } else {
        createColumn(center, phase);
    }
    runAction(after(wait, [this, wait] { showStar(wait); }), kWaveTag);
}

/// Answers its length.
float P005::createFormation(Vec2 center, float phase) {
    const auto& formations = getLayout()->getSubNode("typeLayer")->getChildren();
    if (formations.empty()) return 0;
    float length = 0;
    // A formation's children only mark places, as offsets from the wave's center; the greatest x
    // among them is the length.
    for (const Node* member : pickOne(formations)->getChildren()) {
        createStar(center + member->getPosition(), phase);
        length = std::max(length, member->getPositionX());
    }
    return length;
}

void P005::createColumn(Vec2 center, float phase) {
    const int size = randomBetween(1, 3);
    // A single firefly sits on the center itself. Leaving here also keeps the gap below from being
    // divided by zero.
    if (size == 1) return createStar(center, phase);
    const float spread = randomFloat(100, 200);
    // The lowest starts at most half the spread below the center. Three fireflies with a spread of
    // 160 and a start of -50 sit at -50, 30 and 110.
    const Vec2 lowest = center + Vec2{0, randomFloat(-spread / 2, 0)};
    const Vec2 gap{0, spread / static_cast<float>(size - 1)};
    for (int i = 0; i < size; ++i) createStar(lowest + gap * static_cast<float>(i), phase);
}

/// The fireflies of a wave bob as one, so that it keeps its shape; each blinks and spins by itself.
void P005::createStar(Vec2 position, float phase) {
    constexpr int kFireflyZ = 300;
    auto* firefly = create<KVSprite>("game/P005_movie/firefly.png");
    // Even unseen it can be caught, so that the flight ends.
    if (!firefly) firefly = create<KVSprite>();
    firefly->setPosition(position);
    m_carrier->addChild(firefly, kFireflyZ, "firefly");
    m_fireflies.emplace_back(firefly);

    // Up and down take 4 seconds together, the range of the phase that showStar draws. Blinking
    // and spinning take 2 seconds a round, hence their shorter random starts.
    TimedAction* rise = eased(Ease::SineInOut, moveBy(2, {0, 40}));
    runAdvanced(firefly, sequence(rise, rise->reverse()), phase);
    runAdvanced(firefly, sequence(eased(Ease::SineInOut, fadeTo(1, 128)), fadeIn(1)), randomFloat(0, 2));
    runAdvanced(firefly, rotateBy(2, tossCoin() ? 360 : -360), randomFloat(0, 2));
}

// Catching

void P005::updateNetBounds() {
    // The net swings with the animation, so its outline is refreshed before any firefly is tested
    // against it.
    m_flightBounds.update(m_performer->getSkeleton());
    const int caughtBefore = m_caught;
    // The test also acts: it removes or catches the firefly. Each one leaves the list in the same
    // pass, so it cannot be counted twice, though a caught one stays in the carrier while it
    // fades.
    std::erase_if(m_fireflies, [this](Node* firefly) {
        const Rect box{m_carrier->convertToWorldSpace(firefly->getPosition()) - kFireflySize.center(), kFireflySize};
        if (box.minX() < -kOffScreen) {
            firefly->removeFromParent();
            return true;
        }
        // The last catch clears m_steering through flyOff, so the fireflies left in this pass are
        // not caught and the count stops at exactly 200.
        const bool caught = m_steering && checkCollideStar(box);
        if (caught) catchFirefly(firefly, box);
        return caught;
    });
    // However many are caught in one frame, they ask for one note.
    if (m_caught > caughtBefore) playNextNote();
}

bool P005::checkCollideStar(const Rect& box) const {
    // The outline is in the performer's coordinates, so the two diagonals of the box are converted
    // to match. It may be null, and must be tested before the lambda uses it.
    const skeletal::Polygon* net = m_flightBounds.getSlotPolygon("ouch");
    const auto crosses = [&](Vec2 from, Vec2 to) {
        return net->intersectsSegment(m_performer->convertToNodeSpace(from), m_performer->convertToNodeSpace(to));
    };
    return net && (crosses({box.minX(), box.minY()}, {box.maxX(), box.maxY()}) ||
                   crosses({box.minX(), box.maxY()}, {box.maxX(), box.minY()}));
}

void P005::catchFirefly(Node* firefly, const Rect& box) {
    // The blinking would work against the fade, as both set the opacity.
    firefly->stopAllActions();
    firefly->runAction(sequence(fadeOut(0.3F), removeSelf()));
    KVUtils::playParticle("particles/firefly.plist", m_performer, kSparklesZ, true, false,
                          m_performer->convertToNodeSpace(box.origin));

    // 50 catches give a share of 0.25: the bar shows 25 percent, and the icon stands at a quarter
    // of its width.
    const float share = static_cast<float>(++m_caught) / kFirefliesToCatch;
    if (m_progressBar) {
        m_progressBar->setPercentage(share * 100);
        if (Node* icon = m_progressBar->getChildByName("icon")) {
            icon->setPositionX(m_progressBar->getContentSize().width * share);
        }
    }
    if (m_caught == kFirefliesToCatch) flyOff();
}

void P005::playNextNote() {
    constexpr int kShortestNote = 50;
    // Notes that come too close together are dropped. The melody moves on only when a note sounds,
    // so none of it is skipped, and it starts over after its last note.
    if (!KVUtils::canClick("P005sound", kShortestNote)) return;
    Common::sound.play(format("P005:006_%d", kMelody[m_noteCount++ % kMelody.size()]));
}

void P005::flyOff() {
    constexpr float kFarAway = 1600, kExitTime = 2;
    // Catching ends first, then the touch in progress, so that no drag disturbs the flight off the
    // screen.
    m_steering = false;
    m_steerLayer->cancelThisTouch();
    m_steerLayer->removeTouchEventListener();
    m_performer->runAction(eased(Ease::CubicIn, moveTo(kExitTime, {kFarAway, m_performer->getPositionY()})));
    if (m_progressBar) {
        KVUtils::playParticle("particles/gemboom.plist", m_progressBar, kSparklesZ, true, false,
                              {m_progressBar->getContentSize().width, kIconHeight});
    }
    Common::sound.play("P004:004");

    const auto whileWhite = [this] {
        // The waves and the net check run on until now. They must stop before the carrier goes,
        // since both use it.
        stopActionByTag(kWaveTag);
        unschedule(kNetTimer);
        m_fireflies.clear();
        std::exchange(m_carrier, nullptr)->removeFromParent();
        getLayout()->removeFromParent();
        switchToDarkTower();
    };
    m_white->flash(
        WhiteFlash::kSceneChangeTime, whileWhite, [this] { beginAudition3(); }, kExitTime);
}

}  // namespace hollimo

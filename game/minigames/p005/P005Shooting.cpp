// The third audition: light is shot at three flowers, which open and lift the darkness from the tower.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/minigames/p005/ControlBoneSkeletonAnimation.h"
#include "game/shell/kit/FrameEvents.h"

namespace hollimo {
namespace {

constexpr int kReloadTag = 9873;
constexpr float kDotFadeTime = 0.2F;
constexpr const char* kFlightTimer = "updateLightDot";
constexpr const char* kDawnTimer = "watchDawn";

// Hits on all flowers count together. One flower takes two, to wake and to open, so six hits open
// three.
constexpr int kHitsToLightWindows = 2, kHitsToLightTower = 4, kHitsToWin = 6;
constexpr float kHoleGrowthTime = 3;
// Sizes as seen in the scene; they are divided by kCoverCoarseness wherever a hole is scaled
// within the cover.
constexpr float kHalfOpenHoleScale = 1.2F, kOpenHoleScale = 2;

/// A flower's tag.
enum Bloom { kClosed = 0, kHalfOpen = 1 };

ParticleSystem* tailOf(const KVSkeletonAnimation* dot) {
    // Null when addTail could not create the particles, so callers check.
    return dynamic_cast<ParticleSystem*>(dot->getUserRef());
}

void addTail(KVSkeletonAnimation* dot) {
    auto* tail = create<ParticleSystem>("particles/gemtail.plist");
    if (!tail) return;
    // The tail stays hidden and still while the dot is loaded; shoot starts it. With manual update
    // on, it advances only when updateLightDot says so.
    tail->setVisible(false);
    tail->stopSystem();
    tail->setManualUpdate(true);
    dot->addChild(tail, -1);
    dot->setUserRef(tail);
}

/// The dot stands still, its tail dies away, and after a while it goes with its holder.
void endFlight(KVSkeletonAnimation* dot) {
    constexpr float kAfterglow = 5;
    // Without its timer the dot neither moves nor hits again, so each shot ends once. The tail has
    // to go back to updating itself, or its last particles would freeze.
    dot->unschedule(kFlightTimer);
    if (ParticleSystem* tail = tailOf(dot)) {
        tail->stopSystem();
        tail->setManualUpdate(false);
    }
    dot->getParent()->runAction(sequence(delay(kAfterglow), removeSelf()));
}

void growHole(Node* hole, float seconds, float scale) {
    // There is no hole when wakeFlower could not load its picture.
    if (!hole) return;
    // A flower may be opened while its hole is still growing. The old growth is stopped, and the
    // new one goes on from the size reached so far.
    hole->stopAllActions();
    hole->runAction(eased(Ease::SineOut, scaleTo(seconds, scale)));
}

void playThenLoop(KVSkeletonAnimation* flower, const char* once, const char* loop) {
    // The first animation plays once, and the loop is queued behind it.
    flower->playAnimation(once);
    flower->addAnimation(loop, true);
}

}  // namespace

// The scene

void P005::switchToDarkTower() {
    constexpr Color4F kDarkness{0, 0, 0, 0.6F};
    // flyOff calls this while the screen is white, which hides the change of scene.
    m_towerScene->setVisible(true);
    for (const char* name : {"bgLayer", "flowerLayer"}) m_towerScene->getSubNode(name)->setVisible(true);

    m_tower->removeFromParent(false);
    // The marker's position is read before the tower replaces it in the layout.
    m_tower->setPosition(m_towerScene->getSubNode("pos_tower")->getPosition());
    m_towerScene->replaceSubNode("pos_tower", m_tower, false);
    m_tower->setName("tower");
    for (const char* name : {"towerLayer", "lightLayer"}) m_towerScene->removeSubNode(name);

    m_darkCover->clear(kDarkness);
    // The cover is drawn again and again, so the holes added to it later are seen to grow.
    m_darkCover->setAutoDraw(true);
    m_darkCover->setVisible(true);
}

void P005::beginAudition3() {
    constexpr float kHoverRate = 2;
    Common::sound.play("P005:aside_tipsShot");
    setTipSomething([this] { tipTouchScreen(); });
    createArcher();
    // The archer is there during the intro, but no dot is loaded until its last frame, so earlier
    // touches do nothing.
    onLastFrame(m_towerScene->playAnimationFramesOnly("intro"), [this, kHoverRate] {
        TimedAction* rise = eased(Ease::InOut, moveBy(2, {0, 20}), kHoverRate);
        m_archer->getParent()->runAction(repeatForever(sequence(rise, rise->reverse())));
        beginTipSomething();
        createLightDot();
    });

    auto* listener = create<TouchListener>();
    listener->onBegan = [this](const Touch&) { return onTouchScreenBegan3(); };
    // Tying the listener to the archer lets beginFinale remove it through the archer alone.
    EventDispatcher::instance().addListener(listener, m_archer);
}

void P005::createArcher() {
    m_archer = ControlBoneSkeletonAnimation::createWithFile(getSkeletonFile(), getArmBoneName());
    castInRole(m_archer, m_towerScene);
    m_archer->playAnimation("aniShot", true);
    m_archer->setSlotOpacity(kShadowSlot, 0);
    m_archer->setTurnedNode(m_towerScene->getSubNode("arrow"));
    for (const char* name : {"bow", "arrow"}) {
        // The aids start out transparent; the first hint fades them in.
        if (Node* aid = m_towerScene->getSubNode(name)) aid->setOpacity(0);
    }
}

// Shooting

void P005::createLightDot() {
    m_loadedDot = KVSkeletonAnimation::createWithFile("game/skeleton/p005/bullet/bullet");
    m_loadedDot->setScale(0.2F);
    m_loadedDot->setOpacity(0);
    m_loadedDot->playAnimation("aniIdle", true);
    addTail(m_loadedDot);
    m_towerScene->addChild(m_loadedDot, kForegroundZ, "lightDot");
    // From here on the dot goes with the archer's arm, until shoot or beginFinale releases it.
    m_archer->bindNodeToControlBone(m_loadedDot);
    m_archer->setActive(true);
    // Touches count only once the dot has faded in fully.
    m_loadedDot->runAction(
        sequence(spawn(scaleTo(kDotFadeTime, 1), fadeIn(kDotFadeTime)), call([this] { m_ready = true; })));
}

bool P005::onTouchScreenBegan3() {
    constexpr float kReloadTime = 0.5F;
    // After a shot there is no dot for 0.5 seconds, and then one that is not ready for another
    // 0.2, so shots are at least 0.7 seconds apart.
    if (!m_loadedDot || !m_ready) return false;
    m_ready = false;
    shoot(std::exchange(m_loadedDot, nullptr));
    runAction(after(kReloadTime, [this] { createLightDot(); }), kReloadTag);
    if (++m_shots == 1) retireFirstTip();
    return false;
}

/// The dot flies along the x axis of a holder that stays where the wand was, turned as the arm was.
void P005::shoot(KVSkeletonAnimation* dot) {
    Common::sound.play("P005:energy");
    // The dot is released first, so that the arm no longer moves it. Its position and the arm's
    // aim then go to the holder before the dot itself is set to zero.
    m_archer->bindNodeToControlBone(nullptr);
    auto* holder = create<Node>();
    holder->setPosition(dot->getPosition());
    holder->setRotation(m_archer->getAim());
    m_towerScene->addChild(holder, dot->getLocalZOrder(), "shot");

    dot->removeFromParent(false);
    dot->setPosition({0, 0});
    dot->setUserTag(0);
    holder->addChild(dot);
    dot->schedule(kFlightTimer, [this, dot](float seconds) { updateLightDot(seconds, dot); });
    if (ParticleSystem* tail = tailOf(dot)) {
        tail->setVisible(true);
        tail->resetSystem();
    }
}

/// Once the child has found out how to shoot, a circle around a flower is hint enough.
void P005::retireFirstTip() {
    constexpr float kAidsLinger = 2;
    fadeAimingAids(kAidsLinger, 0);
    getTipFinger()->runAction(fadeOut(kTipFadeTime));
    // Both halves of the hint are exchanged together, so that what is shown later is also what
    // gets hidden.
    setTipSomething([this] { showTipCircle(); });
    setStopTipSomething([this] { hideTipCircle(); });
}

/// A flying dot's user tag is its age.
void P005::updateLightDot(float seconds, KVSkeletonAnimation* dot) {
    constexpr float kSpeed = 550, kWaveHeight = 20, kWaveRate = 7;
    const float age = dot->getUserTag() + seconds;
    dot->setUserTag(age);
    // The height follows from the age alone, so uneven frames cannot push the dot off its line.
    // After 0.2 seconds it is 110 pixels along and about 19.7 up.
    dot->setPosition({dot->getPositionX() + kSpeed * seconds, kWaveHeight * std::sin(kWaveRate * age)});
    if (ParticleSystem* tail = tailOf(dot)) tail->update(seconds);

    // Only a dot that has left the screen entirely is a miss.
    if (!dot->getContentRectInWorld().intersects(getVisibleRect())) {
        endFlight(dot);
        ++m_misses;
    } else if (KVSkeletonAnimation* flower = findFlowerAt(dot->getPositionWorld())) {
        endFlight(dot);
        dot->playAnimation("aniHit");
        // The dot is hidden when its hit animation ends; it is removed later, along with its
        // holder.
        dot->runAction(sequence(delay(dot->getAnimationDuration("aniHit")), hide()));
        hitFlower(flower);
    }
}

KVSkeletonAnimation* P005::findFlowerAt(Vec2 worldPoint) const {
    for (KVSkeletonAnimation* flower : m_flowers) {
        // The collision box is in the flower's coordinates, so the dot's middle is converted into
        // them. Flowers already open are no longer in m_flowers, and dots fly past them.
        const Rect target = flower->getChildByName("collision")->getBoundingBox();
        if (target.contains(flower->convertToNodeSpace(worldPoint))) return flower;
    }
    return nullptr;
}

// Hits

void P005::hitFlower(KVSkeletonAnimation* flower) {
    constexpr float kTipWait = 10;
    // Each hit takes away the hint on show and puts off the next by 10 seconds.
    stopTipSomething();
    delayTipSomething(kTipWait);
    Common::sound.play("P005:happyend");
    flower->getTag() == kClosed ? wakeFlower(flower) : openFlower(flower);

    ++m_hits;
    if (m_hits == kHitsToLightWindows) lightWindows();
    if (m_hits == kHitsToLightTower) m_tower->playAnimation("aniLight", true);
    if (m_hits == kHitsToWin) beginFinale();
}

/// The flower keeps the hole that it cuts into the darkness as its user object.
void P005::wakeFlower(KVSkeletonAnimation* flower) {
    constexpr Vec2 kBlossom{0, 100};
    // Set before the hole is made, so that the next hit opens the flower even if the picture is
    // missing.
    flower->setTag(kHalfOpen);
    playThenLoop(flower, "aniClosetomid", "aniMid");

    auto* hole = create<Sprite>("game/common/teachMask.png");
    if (!hole) return;
    hole->setBlendFunc(kBlendErase);
    // The cover is coarser than the screen, so places and scales on it are divided: at a
    // coarseness of 4, the point 400, 200 would lie at 100, 50.
    hole->setPosition(flower->convertToWorldSpace(kBlossom) / kCoverCoarseness);
    hole->setScale(0);
    m_darkCover->addChild(hole);
    flower->setUserRef(hole);
    growHole(hole, kHoleGrowthTime, kHalfOpenHoleScale / kCoverCoarseness);
}

void P005::openFlower(KVSkeletonAnimation* flower) {
    // An open flower can no longer be hit, nor be picked for a hint.
    std::erase(m_flowers, flower);
    growHole(dynamic_cast<Node*>(flower->getUserRef()), kHoleGrowthTime, kOpenHoleScale / kCoverCoarseness);
    playThenLoop(flower, "aniMidtoopen", "aniIdle02");
}

void P005::lightWindows() {
    m_tower->playAnimation("aniWindow");
    for (SlotInfo& window : m_savedWindows) {
        // beginRoof saved the windows the child chose; each has a lit picture whose name differs
        // only in "on" for "off".
        KVUtils::replace(window.file, "off", "on");
        m_tower->setSlotTexture(window.name, window.file, "RGBA8888");
    }
}

void P005::beginFinale() {
    constexpr float kDawnTime = 4, kDawnScale = 12, kFinaleTime = 5;
    logDebug("Over");
    Common::sound.play("Effect:004", 0, 0, true, nullptr, 1);
    Common::sound.play("P005:aside_achieve");

    // Nothing may be shot from now on: the dot is released, touches are no longer heard, and a
    // waiting reload is stopped before it can bring another dot.
    m_archer->setActive(false);
    m_archer->bindNodeToControlBone(nullptr);
    EventDispatcher::instance().removeListenersOf(m_archer);
    stopActionByTag(kReloadTag);
    if (const RefPtr<Node> unshot = std::exchange(m_loadedDot, nullptr)) {
        // This also ends a fade-in still under way, which would otherwise set m_ready.
        unshot->stopAllActions();
        unshot->runAction(sequence(fadeOut(kDotFadeTime), removeSelf()));
    }
    m_archer->setAnimationMix("aniShot", "aniIdle_fly", kMixTime);
    m_archer->playAnimation("aniIdle_fly", true);
    // A later hint would pick from m_flowers, which has lost each flower as it opened.
    stopDelayTipSomething();

    if (ParticleSystem* blink = m_towerScene->getSubParticle("tower_blink")) blink->resetSystem();
    for (Node* hole : m_darkCover->getChildren()) {
        // The cover's own sprite is among its children and must not grow with the holes.
        if (hole != m_darkCover->getSprite()) growHole(hole, kDawnTime, kDawnScale / kCoverCoarseness);
    }
    // The holes cover it all early in the dawn, and from then on it would only be painted clear.
    schedule(kDawnTimer, [this](float) {
        if (isCoverClear()) m_darkCover->setVisible(false);
    });
    // This hides the cover at the end of the dawn even if no hole ever reached all the corners.
    m_darkCover->runAction(sequence(delay(kDawnTime), hide()));
    runActionDelay(kFinaleTime, [this] {
        unschedule(kDawnTimer);
        Common::sound.stop("Effect:004");
        gameFinish(getGameNumber(), starsForMisses(m_misses), 0);
    });
}

bool P005::isCoverClear() const {
    // The mask clears all within this part of its width from its middle; its rim beyond is soft.
    constexpr float kOpaqueRadius = 0.4F;
    const Size cover = m_darkCover->getSprite()->getContentSize();
    const Vec2 corners[] = {{0, 0}, {cover.width, 0}, {0, cover.height}, {cover.width, cover.height}};
    // One hole must reach all four corners by itself. A circle that holds the corners of a
    // rectangle holds all of it, so nothing else needs testing.
    return std::ranges::any_of(m_darkCover->getChildren(), [&](const Node* hole) {
        // A mask 200 wide at scale 3 clears a radius of 240.
        const float radius = kOpaqueRadius * hole->getContentSize().width * hole->getScale();
        return hole != m_darkCover->getSprite() && std::ranges::all_of(corners, [&](Vec2 corner) {
                   return corner.distance(hole->getPosition()) <= radius;
               });
    });
}

int P005::starsForMisses(int misses) {
    constexpr int kMostForThreeStars = 8, kMostForTwoStars = 14;
    // Up to 8 misses give three stars, 9 to 14 give two, and 15 or more give one.
    if (misses <= kMostForThreeStars) return 3;
    return misses <= kMostForTwoStars ? 2 : 1;
}

// Hints

void P005::tipTouchScreen() {
    fadeAimingAids(0, 255);
    showTipCircle();
    // The finger taps on the circle, so without a circle it does not appear.
    if (!m_tipCircle) return;
    KVSkeletonAnimation* finger = getTipFinger();
    finger->setPosition(m_tipCircle->getParent()->convertToWorldSpace(m_tipCircle->getPosition()));
    finger->playAnimation("aniTap", true);
    finger->runAction(fadeIn(kTipFadeTime));
}

void P005::showTipCircle() {
    // The chosen circle is remembered, so that hideTipCircle fades this one and not another pick.
    m_tipCircle = pickOne(m_flowers)->getChildByName("tips");
    if (m_tipCircle) m_tipCircle->runAction(fadeIn(kTipFadeTime));
}

void P005::hideTipCircle() {
    if (m_tipCircle) m_tipCircle->runAction(fadeOut(kTipFadeTime));
}

/// The bow shows how far the arm swings, and the arrow where it points.
void P005::fadeAimingAids(float wait, uint8_t opacity) {
    for (const char* name : {"bow", "arrow"}) {
        Node* aid = m_towerScene->getSubNode(name);
        if (aid) aid->runAction(sequence(delay(wait), fadeTo(kTipFadeTime, opacity)));
    }
}

}  // namespace hollimo

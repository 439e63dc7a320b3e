// The scanner lights the finished poster, which then goes up on the theatre's wall.
#include "engine/actions/Actions.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/minigames/p004/P004.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr const char* kHum = "P004:scan";
// The poster's copy lies under the cover, so wherever the cover is wiped away the lit copy shows
// through.
constexpr int kCopyZ = 90, kCoverZ = 100;

void addEffect(const char* file, const Node* at, int z, float scale) {
    if (Node* effect = YVParticle::add_by_node(file, at, z)) effect->setScale(scale);
}

void addGlitter(const Node* poster, int z) {
    addEffect("particles/osi.plist", poster, z, 1.45F);
}

/// A gleam that runs over the poster once.
void addLight(Node* poster, float wait, const std::function<void()>& done) {
    constexpr float kScale = 1.22F, kSpeed = 0.8F;
    auto* light = KVSkeletonAnimation::createWithFile("game/skeleton/p004/light/light");
    light->setPosition(poster->getContentSize().center());
    light->setScale(kScale);
    light->setTimeScale(kSpeed);
    poster->addChild(light);

    // There are two ways to get here: the animation has run to its end, or it could not be
    // started. `done` is called in both cases, because the ending goes on from that callback and
    // would otherwise stop here.
    const auto end = [light, done] {
        light->setVisible(false);
        if (done) done();
    };
    light->setCompleteListener([end](int, int) { end(); });
    light->runActionDelay(wait, [light, end] {
        if (!light->playAnimation("aniLight")) end();
    });
}

}  // namespace

// Everything is prepared here, but the scanner stays disabled until scanisterPhoto() has made the
// pictures that its touch handlers work on.
void P004::initScanisterPhoto() {
    constexpr float kPenSize = 2;
    constexpr int kCanvasZ = 101;
    if (Node* light = YVGet::node("scanlight", m_scannerLayer)) light->setVisible(false);
    m_scanParticle = m_scannerLayer->getChildByName<ParticleSystem>("qwe");
    if (m_scanParticle) {
        m_scanParticle->setVisible(false);
        m_scanParticle->setPositionType(ParticleSystem::PositionType::Grouped);
    }

    // This is the way from the layer's position to its grip. Taking it off a finger's position
    // gives the place where the layer must be for the grip to lie under the finger.
    const Vec2 grip = YVNode::world_pos(m_gripPoint);
    m_grabOffset = grip - m_scannerLayer->getPositionWorld();
    // The canvas gets the finger's touches, and the finger holds the grip. The last argument is
    // the way from there to the crash point, where the poster is really scanned.
    m_canvas = GameCommonFunc::createCanvas("pen/solid_brush.png", m_poster->getContentScaleSize(), kPenSize,
                                            YVNode::world_pos(m_crashPoint) - grip);
    getLayout()->addChild(m_canvas, kCanvasZ);

    m_scannerLayer->noClickMoveEffect();
    m_scannerLayer->setEnabled(false);
    // It waits below the screen, and sinks to that height again when it has done its work.
    m_scannerLayer->setUserTag(m_scannerLayer->getPositionY());
    m_scannerLayer->setOnTouchAble([this](Node*, KVTouchEvent* event) { return onScanisterTouchAble(event->touch); });
    m_scannerLayer->setOnWillMoveTo([this](Node*, KVTouchEvent* event) { return onScanisterWillMoveTo(event->touch); });
    m_scannerLayer->setOnMoving([this](Node*, KVTouchEvent* event) { onScanisterMoving(event->touch); });
    m_scannerLayer->setOnTouchEnded([this](Node*, KVTouchEvent* event) { onScanisterTouchEnded(event->touch); });
}

/// The poster gives way to a picture of it, under a dusky one that the scanner wipes away.
void P004::scanisterPhoto() {
    constexpr Color3B kUnlitTint{160, 150, 220};
    constexpr float kDuskTime = 0.4F;
    m_cover = renderPoster();
    // This check comes before anything is hidden or disabled. Without a picture or a canvas there
    // is nothing to scan, so the game ends at once.
    if (!m_cover || !m_canvas) return gameFinish(getGameNumber(), getLevel(), 0);
    m_poster->setVisible(false);
    getLayout()->setEnabled(false);

    m_cover->setPosition(m_poster->getPosition());
    m_posterLayer->addChild(m_cover, kCoverZ, "cover");
    // The mask and the copy below must both be taken while the cover still shows the plain poster,
    // for drawUnlitCover() paints over it. m_cellsLeft starts out equal to m_cellsTotal, and their
    // ratio later tells how much is still unlit.
    GameCommonFunc::convertPixel(m_scanMask, m_cover->newImage()->getData(), m_poster->getContentSize(), m_cellsTotal);
    m_cellsLeft = m_cellsTotal;

    m_posterCopy = GameCommonFunc::createSpriteByRenderTexture(m_cover);
    m_posterCopy->setPosition(m_poster->getPosition());
    m_posterLayer->addChild(m_posterCopy, kCopyZ);
    addGlitter(m_posterCopy, kEffectZ);

    // This sprite gets no parent here. It only serves as a stamp that drawUnlitCover() paints into
    // the cover.
    m_unlitCopy = KVSprite::createWithTexture(m_posterCopy->getTexture());
    m_unlitCopy->setColor(kUnlitTint);
    m_canvas->setPositionFromNode(m_poster);
    m_canvas->getCanvasSprite()->setBlendFunc(kBlendErase);
    drawUnlitCover();
    // The cover starts out invisible over an identical picture, so the dusk falls gradually
    // instead of at a stroke.
    m_cover->getSprite()->setOpacity(0);
    m_cover->getSprite()->runAction(fadeIn(kDuskTime));

    m_scannerLayer->saveCurrentProperties();
    m_scannerLayer->setEnabled(true);
    shakeScannerLater();
}

// Paints the cover anew from nothing: first the dusky picture, then the canvas, whose blending
// takes its strokes out of what lies there already. The two can't change places. The cover doesn't
// follow the canvas by itself, so this is needed after each new stroke.
void P004::drawUnlitCover() {
    m_cover->beginWithClear({0, 0, 0, 0});
    YVNode::visit_node(m_unlitCopy, true);
    YVNode::visit_node(m_canvas, true);
    m_cover->end();
}

// The wait runs on m_scanner itself, so stopScanner() also calls off a shake that has yet to come.
void P004::shakeScannerLater() {
    constexpr float kPatience = 15;
    m_scanner->runActionDelay(kPatience, [this] { GameCommonFunc::shakeScanister(m_scanner); });
}

void P004::stopScanner() {
    m_scannerLayer->stopAllActions();
    m_scanner->stopAllActions();
    // A shake may have been cut off halfway, which would leave the scanner askew.
    m_scanner->setRotation(0);
}

// The finger on the scanner

bool P004::onScanisterTouchAble(const Touch& touch) {
    constexpr float kGrabTime = 0.1F;
    stopScanner();
    // The target is worked out in world space and then converted for m_stage, the space in which
    // the layer's position is counted. The short glide keeps the scanner from jumping to the
    // finger.
    m_scannerLayer->runAction(moveTo(kGrabTime, m_stage->convertToNodeSpace(touch.location - m_grabOffset)));
    m_canvas->doTouchBegan(touch);
    Common::sound.play(kHum);
    if (m_scanParticle) {
        m_scanParticle->setVisible(true);
        m_scanParticle->resetSystem();
    }
    return true;
}

bool P004::onScanisterWillMoveTo(const Touch& touch) {
    constexpr int kReach = 20;
    constexpr double kLeftWhenDone = 0.4;
    const Vec2 lens = YVNode::world_pos(m_crashPoint);
    // The lens decides, not the finger: away from the poster the scanner still moves, but nothing
    // is wiped or counted.
    if (!m_posterCopy->getContentRectInWorld().contains(lens)) return true;

    m_canvas->doTouchMoved(touch);
    drawUnlitCover();
    const Vec2 place = GameCommonFunc::convertPosToPerInNode(m_posterCopy, lens);
    // Two records are kept in step: the canvas wipes what the child sees, while the mask counts
    // what is left. It sparkles only where this call has cleared something, not over places that
    // were lit before.
    if (GameCommonFunc::clearCollisionPixel(m_scanMask, m_posterCopy->getContentSize(), place, m_cellsLeft, kReach,
                                            kReach)) {
        sparkleAtScanner();
    }
    // The scan is done once less than 40% is left: of 1000 cells, 400 are still too many and 399
    // will do. An empty poster has to be tested for on its own, since 0 / 0 gives a NaN, which is
    // never less than the limit, and the scan would not end.
    if (m_cellsTotal == 0 || static_cast<double>(m_cellsLeft) / static_cast<double>(m_cellsTotal) < kLeftWhenDone) {
        finishScan(touch);
    }
    return true;
}

/// The scanner stays clear of the banner.
void P004::onScanisterMoving(const Touch& touch) {
    // On a screen 640 high the limit is 640 / 8 - 10 = 70. With the finger at a height of 50 the
    // grip stays at 70, but still follows it sideways.
    const float lowest = getWinSize().height / 8 - 10;
    if (KVUtils::isAdsDisabled() || touch.location.y >= lowest) return;
    m_scannerLayer->setPositionWorld(Vec2{touch.location.x, lowest} - m_grabOffset);
}

void P004::onScanisterTouchEnded(const Touch& touch) {
    // The scanner must be switched off first, because that stops all of m_scanner's actions and
    // would take the new reminder with them.
    switchScannerOff(touch);
    shakeScannerLater();
}

/// The canvas's user tag is 1 while the last sparkle is too fresh for another.
void P004::sparkleAtScanner() {
    constexpr float kInterval = 0.2F;
    if (m_canvas->getUserTag() == 1) return;
    m_canvas->setUserTag(1);
    YVParticle::add_by_node("particles/sao.plist", m_crashPoint);
    // The wait runs on the canvas. If its actions were stopped meanwhile, the tag would stay 1 and
    // no sparkle would follow.
    m_canvas->runActionDelay(kInterval, [this] { m_canvas->setUserTag(0); });
}

// Undoes what onScanisterTouchAble() has started, both for a lifted finger and for a finished
// scan.
void P004::switchScannerOff(const Touch& touch) {
    removeExistencePar();
    stopScanner();
    m_canvas->doTouchEnded(touch);
    Common::sound.stop(kHum);
    if (m_scanParticle) m_scanParticle->setVisible(false);
}

/// The sparkles die down where they are, instead of riding along.
void P004::removeExistencePar() {
    constexpr int kSparkleZ = 2000;
    // The loop walks a copy of the list, since changing a child's parent alters the list itself.
    // m_scanParticle stays behind, because the next touch starts it again.
    for (Node* child : std::vector(m_scannerLayer->getChildren())) {
        if (child == m_scanParticle || !dynamic_cast<ParticleSystem*>(child)) continue;
        YVNode::change_parent_without_move(child, getLayout());
        child->setLocalZOrder(kSparkleZ);
    }
}

void P004::finishScan(const Touch& touch) {
    constexpr float kReturnTime = 0.3F;
    if (m_captureButton) m_captureButton->setEnabled(false);
    // This runs in the middle of a move, with the finger still down, so the touch has to be
    // brought to an end here. It also has to come before the way back, as it stops all the layer's
    // actions.
    switchScannerOff(touch);
    m_scannerLayer->cancelThisTouch();
    m_scannerLayer->setEnabled(false);
    m_scannerLayer->runActionMoveTo(kReturnTime, {m_scannerLayer->getPositionX(), m_scannerLayer->getUserTag()});

    // The cover has done its work, and keeps the whole poster until it is saved.
    m_cover->beginWithClear({0, 0, 0, 0});
    YVNode::visit_node(m_posterCopy, true);
    m_cover->end();
    m_cover->setVisible(false);
    m_scanMask = {};
    lightScanister();
}

// The end

void P004::lightScanister() {
    // From here on each step starts the next by a callback: the gleam, the stars, the blackout,
    // the wall and the confetti.
    Common::sound.play("P004:007");
    addLight(m_posterCopy, 0, [this] { lightParticle(); });
}

void P004::lightParticle() {
    constexpr int kBlackoutZ = 10;
    constexpr float kAdmiringTime = 2, kDimTime = 0.5F, kBrightenTime = 1;
    GameCommonFunc::playCheers();
    const ParticleSystem* stars =
        YVParticle::add_by_node("particles/accomplish.plist", YVGet::node("accomplish_plish", m_stage), kEffectZ);
    // Stars that last 3 seconds make a wait of 5. Without stars only the time to admire remains.
    const float wait = (stars ? stars->getDuration() : 0) + kAdmiringTime;

    disableBackButton(false);
    getBackButton()->runActionFadeOut(kDimTime, wait);
    auto* blackout = create<ColorLayer>(Color4B{0, 0, 0, 0}, getWinSize());
    addChild(blackout, kBlackoutZ);
    // The scenes change between the two fades, while the screen is quite dark. The layer runs this
    // sequence itself, so it may remove itself only as the last step.
    blackout->runAction(sequence(delay(wait), fadeIn(kDimTime), call([this] { showPhoto(); }), fadeOut(kBrightenTime),
                                 call([this] { showPar(); }), removeSelf()));
}

void P004::showPhoto() {
    constexpr float kLightWait = 1.5F;
    m_stage->setVisible(false);
    m_wall->setVisible(true);
    // The wall shows the copy's texture, which has been whole and lit all along.
    m_wallPoster->initWithTexture(m_posterCopy->getTexture());
    addLight(m_wallPoster, kLightWait, {});
    addGlitter(m_wallPoster, kEffectZ);
}

void P004::showPar() {
    constexpr float kScale = 1.3F, kConfettiWait = 1, kFinishWait = 3;
    const auto celebrate = [this](const char* file, const char* marker) {
        addEffect(file, YVGet::node(marker, m_wall), kEffectZ, kScale);
    };
    const auto finish = [this] {
        // The cover has held the finished poster since finishScan(), so it must be saved before it
        // is removed. The member is emptied in the same step and keeps no hold on a node that has
        // left the scene.
        GameUtil::saveLoadingAds(m_cover);
        std::exchange(m_cover, nullptr)->removeFromParent();
        gameFinish(getGameNumber(), getLevel(), 0);
    };
    Common::sound.play(UtilSoundKey::m_Effect004);
    celebrate("particles/below.plist", "below_plist");
    // The waits add up: the second effect comes after 1 second and the finish after 1 + 3 = 4.
    m_wall->runAction(sequence(after(kConfettiWait, [celebrate] { celebrate("particles/above.plist", "above_plist"); }),
                               after(kFinishWait, finish)));
}

}  // namespace hollimo

/*
 * Builds the match-three page, runs its opening and its end, and hands the play between them to a
 * cycle of checks. init creates the gems and the three companions, whose callbacks lead back into
 * the page. After the intro the gems drop in, and the first handleNormalExchange starts the cycle,
 * which settles when nothing more is marked for removal. m_onAction is the shared lock: touches
 * are refused while it is set. update watches for the moment when the ideas are content, waits for
 * the lock to open, and starts the closing show, whose callback leads to the finish.
 */
#include "game/minigames/p006/P006.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p006/IdeaNode.h"
#include "game/minigames/p006/ProgressBarNode.h"
#include "game/minigames/p006/RoleNode.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P006>(GameNumber::MatchThree);

constexpr char kLayout[] = "game/json/P006_match.json";

}  // namespace

// Building

void P006::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P006::init() {
    constexpr int kFingerZ = 120;
    if (!PBase::init() || !initSceneJson(kLayout)) return false;
    m_boardLayer = YVGet::child<KVLayer>("boardLayer", "matchBoard", getLayout());
    if (!m_boardLayer) return false;
    // Gems start their fall above the top row, so the clip hides them until they enter the board.
    m_boardLayer->setClipArea({{}, m_boardLayer->getContentSize()});
    // The board layer must be set by now, because the functions that create gems for the board add
    // them to it.
    m_board.initMap();
    // Without their skeleton the gems could be neither seen nor touched.
    if (spriteOf(m_board.at({0, 0}))->getTouchRect().size.isEmpty()) return false;

    m_finger = KVSkeletonAnimation::createWithFile(GameUtil::kFingerSkeleton);
    m_finger->setVisible(false);
    getLayout()->addChild(m_finger, kFingerZ, "finger");
    return initCompanions();
}

bool P006::initCompanions() {
    m_ideas = create<IdeaNode>(getLayout()->getSubLayer("ideaLayer"));
    fitPerformer();
    m_performer = create<RoleNode>(getLayout()->getSubLayer("roleLayer"));
    m_scoreBar = create<ProgressBarNode>(getLayout()->getSubLayer("barLayer"));
    if (!m_ideas || !m_performer || !m_scoreBar) return false;

    // From here on the bubbles drive the page: they can lock the touches, restart the performer's
    // check, bring in the hearts once the first requests show, and end the game after the closing
    // show.
    m_ideas->setOnActionCallBack([this](bool onAction) { setOnAction(onAction); });
    m_ideas->setOnCheckCallBack([this] { startCheck(); });
    m_ideas->setStartActionCallBack([this] { starAction(1); });
    m_ideas->setGameOverHandleCallBack([this] { gameOverHandle(); });
    addChild(m_ideas);
    addChild(m_performer);
    addChild(m_scoreBar);
    return true;
}

/// A narrow screen shows less of the ground beside the cart ("room") than the performer's widest cheer needs. There the
/// performer stands further right, and smaller when that is not enough, so that no cheer leaves the screen.
void P006::fitPerformer() {
    // Half the width of the pictures of the widest cheer of any performer, at the layer's scale 1.
    constexpr float kReach = 222;
    constexpr float kMargin = 6;
    KVLayer* performer = getLayout()->getSubLayer("roleLayer");
    const Node* room = getLayout()->getSubNode("room");
    if (!performer || !room || performer->getParent() != room->getParent()) return;
    // The stand grows in from nothing, so the room is measured in its own space, where it ends at scale 1.
    const Node* stand = performer->getParent();
    // Subtracting the stand's position, without converting through the stand itself, gives the
    // screen edge in the stand's space as it will be at scale 1. A conversion through a stand that
    // is still tiny would give a useless number.
    const float screenLeft = stand->getParent()->convertToNodeSpace(getVisibleRect().origin).x - stand->getPositionX();
    const Rect ground = room->getBoundingBox();
    const float left = std::max(ground.minX(), screenLeft) + kMargin;
    if (performer->getPositionX() - kReach * performer->getScaleX() >= left) return;
    // The scale is capped so that the full reach fits between left and the ground's right edge.
    // With left at 46 and the ground ending at 268, the cap is 222 / 444 = 0.5; the performer then
    // stands at 46 + 111 = 157 and spans exactly 46 to 268.
    const float scale = std::min(performer->getScaleX(), (ground.maxX() - left) / (2 * kReach));
    performer->setScale(scale);
    performer->setPositionX(left + kReach * scale);
}

// Rows count upwards from the bottom. Row 1, column 2 gives x = 46 + 2 * 66.3 = 178.6 and y = 55 +
// 66.3 = 121.3.
Vec2 P006::getShapeSpriteDstPosition(Cell cell) {
    constexpr Vec2 kFirstCell{46, 55};
    constexpr float kCellSize = 66.3F;
    return kFirstCell + Vec2{cell.col, cell.row} * kCellSize;
}

// Makes a gem that belongs to the cell but waits above its column, so that fallIntoPlace can bring
// it down. A higher place waits higher and keeps gems of one column apart: place 1 starts 105
// above the top cell, place 2 starts 170 above it.
ShapeSprite* P006::createShapeSprite(Cell cell, int place, int type) {
    constexpr float kHeadroom = 40;
    constexpr float kStackStep = 65;
    ShapeSprite* gem = createShapeSpriteOnSitu(cell, type);
    const Vec2 columnTop = getShapeSpriteDstPosition({GemBoard::kRows - 1, cell.col});
    gem->setPosition(columnTop + Vec2{0, kHeadroom + static_cast<float>(place) * kStackStep});
    gem->setVFactor(place - 1);
    return gem;
}

ShapeSprite* P006::createShapeSpriteOnSitu(Cell cell, int type) {
    auto* gem = create<ShapeSprite>(cell.row, cell.col, type);
    gem->setPosition(getShapeSpriteDstPosition(cell));
    gem->setCustomizeTouchRect(gem->getTouchRect());
    gem->noClickMoveEffect();
    gem->saveCurrentProperties();
    gem->setOnTouchAble(std::bind_front(&P006::onShapeTouchAble, this));
    gem->setOnWillMoveTo(std::bind_front(&P006::onShapeWillMoveTo, this));
    gem->setOnTouchEnded(onShapeTouchEnded);
    m_boardLayer->addChild(gem);
    return gem;
}

// The opening

void P006::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Common::sound.play("P003:itemIn");
    onLastFrame(getLayout()->playAnimationOnly("Intro"), [this] { gameBegin(); });
}

/// The gems pour in as a wave that spreads from one column.
void P006::gameBegin() {
    constexpr float kWaveStepSeconds = 0.1F;
    const int firstColumn = KVUtils::randomInt(GemBoard::kColumns);
    std::vector<TimedAction*> drops;
    for (Gem* gem : m_board.getGems()) {
        // The delay grows with the distance from the first column and with the row, so lower gems
        // fall before those above them. Two columns away in row 3 means five steps, or 0.5
        // seconds.
        const auto steps = static_cast<float>(std::abs(gem->getCol() - firstColumn) + gem->getRow());
        drops.push_back(sequence(delay(steps * kWaveStepSeconds), fallIntoPlace(spriteOf(gem)),
                                 delay(spriteOf(gem)->getLandDuration())));
    }
    // The spawn lasts as long as its slowest drop, and each drop includes its landing, so the
    // first check waits until the whole board lies still.
    runAction(sequence(spawn(drops), call([this] { handleNormalExchange(); })));
    scheduleUpdate();
}

/// Brings in that heart, counted from 1, and the ones after it.
void P006::starAction(int heart) {
    constexpr int kHeartCount = 3;
    constexpr float kPauseSeconds = 0.5F;
    Common::sound.play(format("P006:009_%d", heart));
    onLastFrame(getLayout()->playAnimationOnly(format("heartIn%02d", heart)), [this, heart] {
        // Each heart starts the next from its own last frame, after a pause. The last one opens
        // the board for touches instead.
        if (heart == kHeartCount) return awaitMove();
        runActionDelay(kPauseSeconds, [this, heart] { starAction(heart + 1); });
    });
}

// Play

void P006::awaitMove() {
    setOnAction(false);
    startCheck();
}

void P006::startCheck() {
    m_performer->startCheck();
}

// Until the ideas are content, this only looks after the idle hint. After that it clears the hint
// but lets a running cascade finish, since m_onAction stays set until the board is quiet.
// Unscheduling itself makes sure that ideaEnd is called once.
void P006::update(float seconds) {
    PBase::update(seconds);
    if (!m_ideas->gameOver()) return checkIdleHint();

    stopTipAnimation();
    m_idleHintArmed = false;
    if (m_onAction) return;
    unscheduleUpdate();
    // The lock comes before the release, so that no gem can be picked up again during the closing
    // show.
    setOnAction(true);
    releaseGems();
    m_ideas->ideaEnd(m_scoreBar->getLevel());
}

// The end

void P006::gameOverHandle() {
    constexpr int kConfettiZ = 200;
    constexpr float kConfettiSeconds = 1.2F;
    const auto shootConfetti = [this](const char* particles, const char* marker) {
        YVParticle::add_WPos(particles, getLayout(), kConfettiZ,
                             YVNode::world_pos(getLayout()->getSubNode(marker)) + getDesignOffset());
    };
    shootConfetti("particles/dong_left.plist", "L");
    shootConfetti("particles/dong_right.plist", "R");
    GameCommonFunc::playCheers();
    // The finish waits so that the confetti can be seen before the page ends.
    runActionDelay(kConfettiSeconds, [this] { gameFinish(getGameNumber(), m_scoreBar->getLevel(), 0); });
}

}  // namespace hollimo

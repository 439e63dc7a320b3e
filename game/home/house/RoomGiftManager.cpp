/*
 * Builds a gift box with its glitter and shadow, lets it float while a gift waits, and plays its
 * opening. The nodes are made hidden; showWaitingGift() reveals them, called from init() or, when
 * a car brings the gift, from doCarGiftMoveIn(). open() starts the skeleton's animation, whose
 * "open" event sets off the burst of particles, and openFinish() hides everything again. The
 * glitter follows the box, but the shadow doesn't: the two run separate actions that agree only in
 * their timing.
 */
#include "game/home/house/RoomGiftManager.h"

#include "engine/actions/Actions.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/house/Room.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr Vec2 kBob{0, 70};
// The time for one way, so a full rise and fall takes 2 * 1.33 = 2.66 seconds. The shadow uses it
// too, which keeps it smallest when the box is highest.
constexpr float kBobTime = 1.33F;
/// How far below its origin the box stands, at scale 1.
constexpr float kFoot = 70;
/// The shadow's scale and opacity while the box is at its highest.
constexpr float kFarShadowScale = 0.65F;
// Of 255, so about 55 percent.
constexpr int kFarShadowOpacity = 140;

}  // namespace

bool RoomGiftManager::init(Room* room) {
    if (!initManager(room) || !room->getPosLayer()) return false;
    m_posLayer = room->getPosLayer();
    // Stars that an earlier page left lying count from now on.
    RoleLevelData::getInstance()->getOneHouseData(getHouseIndex())->readNumber();
    addTouchLayer();
    // Made even when no gift waits, because the other methods use m_gift without asking whether it
    // is there.
    addGiftBox();
    setGiftVisible(false);
    if (!isUsefulGift()) return true;

    m_gift->setSkin("giftbox" + to1Number(getGiftData()->getGiftGame(getHouseIndex())));
    // Ends the idle loop that addGiftBox() started; the reset that follows then leaves nothing of
    // its pose on the box.
    m_gift->stopAllAnimation();
    m_gift->setToSetupPose();

    const GameUtil* game = getGameUtil();
    // In that case the box stays hidden until doCarGiftMoveIn() reports the delivery.
    const bool comesByCar =
        game->getGamePersonTag() == getHouseIndex() && GameUtil::isUsefulGameNumber(game->getLastGameIndex());
    if (!comesByCar) showWaitingGift();
    return true;
}

void RoomGiftManager::addGiftBox() {
    const int z = getRoomUtil()->getGiftInPosLayerZoder();
    m_gift = KVSkeletonAnimation::createWithFile(RoomUtil::kGiftSkeleton);
    m_gift->setName("giftBox");
    m_gift->setEventListener([this](int, const skeletal::Event& event) { giftEventListener(event); });
    if (const Node* place = YVGet::node("giftPos", m_posLayer)) m_gift->setPosition(place->getPosition());
    m_gift->setScale(getRoomUtil()->getGiftInSamllRoomScale());
    // Has to follow the placing: runGiftIdleAction() takes this as the point from which the box
    // floats and to which it returns.
    m_gift->saveCurrentPosition();
    m_gift->playAnimation("aniIdle", true);
    m_posLayer->addChild(m_gift, z);

    m_glitter = create<KVSprite>();
    m_glitter->setPosition(m_gift->getPosition());
    m_glitter->followNode(m_gift);
    m_posLayer->addChild(m_glitter, z - 1);
    YVParticle::add(RoomUtil::kGlitterParticle, m_glitter);
    // Comes last because the shadow copies the position and scale that the box has by now.
    addShadow(getRoomUtil()->getRoleInPosLayerZoder() - 1);
}

// Two nodes, because two scalings can run at once: the outer one grows with the box in
// onScaleBigBegin(), the inner one shrinks and grows with the floating. On a single node they
// would overwrite each other.
void RoomGiftManager::addShadow(int z) {
    m_shadow = create<KVSprite>(RoomUtil::kGiftShadow);
    if (!m_shadow) return;
    m_shadow->setName("giftShadow");
    m_shadowPlace = create<Node>();
    m_shadowPlace->setPosition(m_gift->getPosition());
    m_shadowPlace->setScale(m_gift->getScale());
    // Measured inside m_shadowPlace, so its scale applies: at scale 0.5 the shadow lies 35 below
    // the box's resting point.
    m_shadow->setPositionY(-kFoot);
    m_shadowPlace->addChild(m_shadow);
    m_posLayer->addChild(m_shadowPlace, z);
}

bool RoomGiftManager::isUsefulGift() const {
    return GameUtil::isUsefulLevelUpNumber(getGiftData()->getGiftLevel(getHouseIndex()));
}

bool RoomGiftManager::isGiftHasNewPropOrPaper() const {
    return DataUtil::isUsefulGiftTypeNumber(getGiftData()->getGiftType(getHouseIndex()));
}

// Waiting

void RoomGiftManager::doCarGiftMoveIn() {
    if (getGameUtil()->getGamePersonTag() == getHouseIndex()) showWaitingGift();
}

void RoomGiftManager::showWaitingGift() {
    setGiftVisible(true);
    runGiftIdleAction();
}

void RoomGiftManager::setGiftVisible(bool visible) {
    m_gift->setVisible(visible);
    m_glitter->setVisible(visible);
    if (m_shadowPlace) m_shadowPlace->setVisible(visible);
}

void RoomGiftManager::runGiftIdleAction() {
    const Vec2 rest = m_gift->getSavedPosition();
    const auto floatTo = [](Vec2 place) { return eased(Ease::SineInOut, moveTo(kBobTime, place)); };
    m_gift->stopAllActions();
    // Both legs aim at fixed places, so a restart in mid-air has to begin at rest, or the first
    // rise would be shorter than 70.
    m_gift->setPosition(rest);
    m_gift->runAction(repeatForever(sequence(floatTo(rest + kBob), floatTo(rest))));
    if (!m_shadow) return;

    const auto fadeAway = [](float scale, int opacity) {
        return eased(Ease::SineInOut, spawn(scaleTo(kBobTime, scale), fadeTo(kBobTime, opacity)));
    };
    m_shadow->stopAllActions();
    // Full size and opacity belong to the box at rest, where its own loop has just been restarted.
    m_shadow->setScale(1);
    m_shadow->setOpacity(255);
    m_shadow->runAction(repeatForever(sequence(fadeAway(kFarShadowScale, kFarShadowOpacity), fadeAway(1, 255))));
}

// Opening

void RoomGiftManager::onScaleBigBegin(float seconds) {
    // Runs beside the floating, which changes only the position.
    m_gift->runAction(scaleTo(seconds, getRoomUtil()->getGiftInBigRoomScale()));
    if (m_shadowPlace) m_shadowPlace->runAction(scaleTo(seconds, getRoomUtil()->getGiftInBigRoomScale()));
}

bool RoomGiftManager::open() {
    P032Sound::getInstance()->play(UtilSoundKey::m_common002);
    return m_gift->playAnimation(kOpenAnimation) != nullptr;
}

void RoomGiftManager::giftEventListener(const skeletal::Event& event) {
    // The skeleton may send other events; only this one marks the moment for the burst.
    if (event.name != "open") return;
    YVParticle::add_WPos("particles/boom_gift.plist", m_posLayer, getRoomUtil()->getGiftBoomParticleInPosLayerZoder(),
                         getGiftWPos());
}

void RoomGiftManager::openFinish() {
    m_gift->stopAllActions();
    // The box is hidden, not removed, so getGiftWPos() can still be asked for its place.
    setGiftVisible(false);
    m_glitter->followNode(nullptr);
}

}  // namespace hollimo

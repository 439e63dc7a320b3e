/*
 * Brings a gift from the last game to its house: the car drives in, the box flies to the house,
 * the house is told, and the car drives away. The end of one stage starts the next, through the
 * end event of an animation or the last step of an action. Where an animation doesn't play, the
 * next stage starts at once, so that the chain still reaches the point where the page gets its
 * touch back. The box is lent to the action layer for the flight and returned to the car
 * afterwards.
 */
#include "game/home/page/MainSendGiftManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/data/Common.h"
#include "game/home/house/RoomUtil.h"
#include "game/home/page/P032.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/kit/YVRead.h"

namespace hollimo {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

bool MainSendGiftManager::init(P032* page) {
    if (!MainManager::init(page)) return false;
    m_actionLayer = getJson()->getSubLayer("actionLayer");
    m_carLayer = getJson()->getSubLayer("carLayer");

    m_giftBox = KVSkeletonAnimation::createWithFile("game/skeleton/p032/giftbox1-6/giftbox");
    m_sparkle = create<KVSprite>();
    if (const Node* seat = YVGet::node("posNode", m_carLayer)) {
        m_giftBox->setPosition(seat->getPosition());
        // With the seat at 3, the box gets 5 and the sparkle 4, between the two.
        m_carLayer->addChild(m_giftBox, seat->getLocalZOrder() + 2);
        m_carLayer->addChild(m_sparkle, m_giftBox->getLocalZOrder() - 1);
        m_giftBox->saveCurrentProperties();
        YVParticle::add("particles/blink_gift.plist", m_sparkle);
        m_sparkle->followNode(m_giftBox, {}, true, true);
    }
    setLayerVisible(false);
    return true;
}

void MainSendGiftManager::setLayerVisible(bool visible) {
    if (m_carLayer) m_carLayer->setVisible(visible);
}

bool MainSendGiftManager::sendGift() {
    const int game = GameUtil::getInstance()->getLastGameIndex();
    const int house = GameUtil::getInstance()->getGamePersonTag();
    // Nothing has been changed when this fails, so no car comes and the touch isn't given back
    // from here.
    if (!GameUtil::isUsefulGameNumber(game) || !GameUtil::isUsefulHouseNumber(house) ||
        !GameUtil::isUsefulLevelUpNumber(getGiftData()->getGiftLevel(house)))
        return false;

    m_giftBox->setSkin(format("giftbox%d", game));
    m_giftBox->stopAllAnimation();
    m_giftBox->setToSetupPose();
    carLayerMoveInScreen();
    return true;
}

void MainSendGiftManager::carLayerMoveInScreen() {
    setLayerVisible(true);
    KVActionTimeline* play = getJson()->playAnimationOnly("carIn");
    if (!play || !play->isPlaying()) return giftMoveToHouse();

    play->setFrameEventCallback([this](const std::string& name) {
        // Sound keys such as "BGM:BGM_begin" contain a colon, so an animation can name its sounds
        // in its frame events.
        if (name.find(':') != std::string::npos) Common::sound.play(name);
        if (name == UtilSoundKey::m_car_stop) Common::sound.stop(UtilSoundKey::m_car_run);
        if (name == kAniEndEvent) giftMoveToHouse();
    });
}

void MainSendGiftManager::giftMoveToHouse() {
    YVNode::change_parent_without_move(m_giftBox, m_actionLayer);
    // Off stage, in a layout that has no place for it, the box would never arrive.
    if (!m_giftBox->getParent()) return giftMoveToHouseFinish();

    const int house = GameUtil::getInstance()->getGamePersonTag();
    Vec2 scale;
    doIns()->getRoomScale(house, scale.x, scale.y);
    scale = scale * RoomUtil::getInstance()->getGiftInSamllRoomScale();

    m_giftBox->runAction(sequence(spawn(makeFlight(house), scaleTo(kFlightSeconds, scale.x, scale.y)),
                                  call([this] { giftMoveToHouseFinish(); })));
    P032Sound::getInstance()->play(UtilSoundKey::m_common003);
}

TimedAction* MainSendGiftManager::makeFlight(int house) const {
    const std::string file = format("game/P032_main/giftLine/giftline%02d.plist", house);
    // The offset of the box's parent in the world: a box at 500 in the world and 200 in its layer
    // gives 300. This holds for a layer that is neither scaled nor turned.
    const Vec2 origin = m_giftBox->getPositionWorld() - m_giftBox->getPosition();
    const auto readFirstCurve = [&](float segmentSeconds) {
        Vec2 firstPoint;
        const auto curves = YVRead::readBezierLine(file, segmentSeconds, origin, false, firstPoint);
        return curves.empty() ? std::vector<TimedAction*>{} : curves.front();
    };

    // A curve's first step only places the box.
    const auto segments = std::max<std::ptrdiff_t>(1, std::ssize(readFirstCurve(kFlightSeconds)) - 1);
    // The first reading just counts the steps. With 5 of them, 4 are real segments, so the second
    // reading uses 0.25 seconds for each and the curve lasts the full second.
    const auto steps = readFirstCurve(kFlightSeconds / static_cast<float>(segments));
    return steps.empty() ? nullptr : sequence(steps);
}

void MainSendGiftManager::giftMoveToHouseFinish() {
    doIns()->sendMessageToRoom(MainUtilEvent::GiftArrived);
    // Hidden before it changes layers, so its jump back into the car isn't seen.
    m_giftBox->setVisible(false);
    m_sparkle->setVisible(false);

    // The saved values belong to the car layer, so the box has to be back there before they are
    // restored.
    YVNode::change_parent_without_move(m_giftBox, m_carLayer);
    m_giftBox->restoreSavedPosition();
    m_giftBox->restoreSavedScale();
    m_giftBox->restoreSavedRotation();
    m_giftBox->restoreSavedZOrder();

    GameUtil::getInstance()->gameUnFinishClearLastAllIndex();
    carLayerMoveOutScreen();
}

void MainSendGiftManager::carLayerMoveOutScreen() {
    Common::sound.play(UtilSoundKey::m_car_run);
    const auto handOver = [this] {
        doIns()->setTouchOn(true);
        Common::sound.stop(UtilSoundKey::m_car_run);
    };
    KVActionTimeline* play = getJson()->playAnimationOnly("carOut");
    if (!play || !play->isPlaying()) return handOver();

    // The lambda is copied into the callback, since this method returns before the car is gone.
    play->setFrameEventCallback([handOver](const std::string& name) {
        if (name == kAniEndEvent) handOver();
    });
}

}  // namespace hollimo

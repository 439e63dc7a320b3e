#pragma once

#include "engine/actions/Action.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/progress/GiftData.h"
#include "game/home/page/MainManager.h"

namespace hollimo {

/// The delivery after a mini-game: a car brings the gift box, which flies into the performer's house.
class MainSendGiftManager : public MainManager {
public:
    bool init(P032* page);

    /// False when there is nothing to deliver. Otherwise the page's touch comes on when the car has left.
    bool sendGift();
    void setLayerVisible(bool visible);
    static GiftData* getGiftData() { return GiftData::getInstance(); }

private:
    void carLayerMoveInScreen();
    void giftMoveToHouse();
    /// One second along the path to that house; null when there is none.
    TimedAction* makeFlight(int house) const;
    void giftMoveToHouseFinish();
    void carLayerMoveOutScreen();

    RefPtr<KVLayer> m_actionLayer, m_carLayer;
    RefPtr<KVSkeletonAnimation> m_giftBox;
    RefPtr<KVSprite> m_sparkle;
};

}  // namespace hollimo

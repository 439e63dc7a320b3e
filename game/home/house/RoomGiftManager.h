#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/progress/DataUtil.h"
#include "game/data/progress/GiftData.h"
#include "game/home/house/RoomManagerInterface.h"

namespace hollimo {

class KVLayer;
class KVSprite;

/// A house's gift box, and the stars that jump out of it and fly to the performer's level button.
class RoomGiftManager : public Node, public RoomManagerInterface {
public:
    static constexpr const char* kOpenAnimation = "aniOpen";

    bool init(Room* room);
    static GiftData* getGiftData() { return GiftData::getInstance(); }
    static DataUtil* getDataUtil() { return DataUtil::getInstance(); }

    // The box

    /// Whether a gift is waiting, and whether it holds more than stars.
    bool isUsefulGift() const;
    bool isGiftHasNewPropOrPaper() const;
    Vec2 getGiftWPos() const { return m_gift->getPositionWorld(); }
    std::string getSkeletonAnimationName(int track) const { return m_gift->getAnimationName(track); }

    /// The car has delivered, to this house or another.
    void doCarGiftMoveIn();
    void onScaleBigBegin(float seconds);
    /// False when the box can't be shown opening, so that no completion is to be waited for.
    bool open();
    void setGiftCompeleteSelector(skeletal::CompleteListener selector) {
        m_gift->setCompleteListener(std::move(selector));
    }
    /// Takes the opened box away.
    void openFinish();

    // The stars (RoomGiftManagerStars.cpp)

    /// How many the waiting gift holds.
    int getStarNumber() const;
    void showGiftStar();
    /// Called when the last of them has landed.
    void setDropFinishSelector(std::function<void()> selector) { m_dropFinishSelector = std::move(selector); }
    /// From now on they can be touched, or swept up.
    void registerTouch();
    /// Collects those that still lie about.
    void autoGetStar();
    /// Forgets those that have arrived; true when none is left.
    bool leaveRoomFinish();
    void clearAll() override;

private:
    enum class StarState { Lying, Touched, Called, Arrived };
    using Star = KVSkeletonAnimation;

    void addGiftBox();
    /// The shadow on the floor under the box, which stays there while the box floats up and down.
    void addShadow(int z);
    void showWaitingGift();
    void setGiftVisible(bool visible);
    void runGiftIdleAction();
    void giftEventListener(const skeletal::Event& event);

    static bool isIn(StarState state, const Star* star) { return star->getUserTag() == static_cast<float>(state); }
    static void setState(Star* star, StarState state) { star->setUserTag(static_cast<float>(state)); }
    void addTouchLayer();
    Star* addStar();
    void starDropAction(Star* star, int index, bool last);
    bool onLayerTouchAble(const KVTouchEvent* event);
    bool onLayerWillMoveTo(const KVTouchEvent* event);
    void touchLayerTriggerTouchStar(const KVTouchEvent* event);
    bool onStarTouchAble(Star* star);
    static void pickUp(Star* star, StarState state);
    void celebrate(Star* star);
    void onStarComplete(int track, Star* star);
    void flyToHead(Star* star);
    void arriveAtHead(Star* star);

    RefPtr<KVLayer> m_posLayer;
    RefPtr<KVSkeletonAnimation> m_gift;
    RefPtr<KVSprite> m_glitter;
    /// Stands where the box rests and takes its scale; the shadow in it shrinks as the box rises.
    RefPtr<Node> m_shadowPlace;
    RefPtr<KVSprite> m_shadow;
    std::vector<RefPtr<Star>> m_stars;
    std::function<void()> m_dropFinishSelector;
};

}  // namespace hollimo

#pragma once

#include <vector>

#include "game/data/GameUtil.h"
#include "game/data/Singleton.h"
#include "game/home/page/MainUtilEvent.h"
#include "game/shell/pages/PBase.h"

namespace hollimo {

class MainAnimationManager;
class MainSendGiftManager;
class MainTeachManager;
class MainUiManager;
class Room;
class ZVToolbar;

/// The page's tunable values.
struct P032Util : Singleton<P032Util> {
    float zoomDuration = 0.5F;
};

/// The houses page, the game's hub: it shows the five houses, zooms into the one that is tapped and out again, and
/// passes messages between the houses and its four managers.
class P032 : public PBase {
public:
    /// From the edges of the screen to the buttons in its corners.
    static constexpr float kButtonMargin = 20;

    P032();
    ~P032() override;

    static P032* createSceneNode(void* data);
    static void asyncLoadSceneResource();
    bool init();
    GameNumber getGameNumber() const override { return GameNumber::Houses; }

    // Who may be touched

    /// For everything on the page: off during the delivery, the hint and a zoom, and while a house is being left.
    bool getTouchOn() const { return m_touchOn; }
    void setTouchOn(bool on) { m_touchOn = on; }
    /// Whether a house may begin to open or close.
    bool isRoomTouchEnable() const { return m_roomTouchEnable; }
    void enableRoomTouch() { m_roomTouchEnable = true; }
    void disableRoomTouch() { m_roomTouchEnable = false; }

    // The houses. At most one is big.

    bool hasRoomWithStatus(RoomScaleStatus status) const { return getRoomWithStatus(status) != nullptr; }
    /// The first such house, or null; its number, or 0.
    Room* getRoomWithStatus(RoomScaleStatus status) const;
    int getRoomIndexWithStatus(RoomScaleStatus status) const;
    Room* getRoomWithIndex(int house) const;
    /// The house that the first-visit hint shows.
    Room* getTeachRoom() const;
    /// False, and a scale of 1, when there is no such house.
    bool getRoomScale(int house, float& scaleX, float& scaleY) const;

    /// Zooms into the house when that is allowed; without an event, also while the page's touch is off.
    /// Never takes the touch.
    bool onRoomTouchAble(Node* house, KVTouchEvent* event);
    void sendMessageToRoom(MainUtilEvent event);
    /// What the houses tell the page.
    MainUtilBackEvent doEventSelector(Node* sender, MainUtilEvent event);

    // The rest of the page

    /// Lets the car deliver a gift, if there is one, and then the child play.
    void beginGame();
    MainUiManager* doUIManager() const;
    MainAnimationManager* doAnimationManager() const;
    /// Null when its picture is missing.
    KVButton* getForParentsButton() const;
    static GameUtil* getGameUtil() { return GameUtil::getInstance(); }
    static P032Util* getP032Util() { return P032Util::getInstance(); }
    static void globalInit();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;

private:
    void initRoom();
    void initManager();
    template <class Manager>
    Manager* addManager();
    void initToolbar();
    void onToolbarClick(Node* button);
    void onBackKey();

    void setScaleLayerAnchor(Room* room);
    void roomScaleBig(Room* room);
    void roomScaleBigFinish();
    void roomScaleSmall();
    void roomScaleFinish();

    void doBigRoomPrepReady();
    MainUtilBackEvent doRoomClearFinish();
    void doRoomPrepScaleSmallReady();
    void doAddOneLevelNumber();
    void doOnEnterRoomGameCloseSound();

    static inline bool s_firstInit = true;

    bool m_roomTouchEnable = true;
    bool m_touchOn = false;
    RefPtr<ZVToolbar> m_toolbar;
    /// Holds the houses and the town around them; zooming scales it.
    RefPtr<KVLayer> m_scaleLayer;
    std::vector<RefPtr<Room>> m_rooms;

    RefPtr<MainUiManager> m_uiManager;
    RefPtr<MainSendGiftManager> m_sendGiftManager;
    RefPtr<MainTeachManager> m_teachManager;
    RefPtr<MainAnimationManager> m_animationManager;
};

}  // namespace hollimo

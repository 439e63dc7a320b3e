#pragma once

#include "framework/nodes/KVLayer.h"
#include "game/data/progress/PaperData.h"
#include "game/data/progress/PropData.h"
#include "game/home/house/RoomUtil.h"
#include "game/home/page/MainUtilEvent.h"

namespace hollimo {

class DScrollItem;
class DScrollLayer;
class KVLayerJson;
class KVSprite;
class P032;
class PropInterface;
class RoomBgTextureManager;
class RoomGiftManager;
class RoomPropManager;
class RoomRoleManager;
class RoomScrollManager;

/// One house of the houses page. While it is small it shows a snapshot of itself; once the page has zoomed in, it opens
/// its gift, brings in its item bar, and lets the child furnish it or leave it for a game.
class Room : public KVLayer, public ToNumberComplete {
public:
    /// Takes the place of the layer "roomLayer_NN" in the page's layout, which becomes its child.
    /// False for a number that is no house, and for a layout without that layer or without its "posLayer" or
    /// "propLayer".
    bool init(int house, P032* page);
    /// A place for a developer's trials; the game doesn't call it.
    bool initTest() { return true; }

    int getIndex() const { return m_index; }
    void setIndex(int house) { m_index = house; }
    static RoomUtil* getRoomUtil() { return RoomUtil::getInstance(); }
    static GameUtil* getGameUtil() { return GameUtil::getInstance(); }
    static PaperData* getPaperData() { return PaperData::getInstance(); }
    static PropData* getPropData() { return PropData::getInstance(); }
    static std::string to3Nunber(int number) { return to3Number(number); }

    // The page

    P032* doIns() const { return m_page; }
    P032* getInsPtr() const { return m_page; }
    void setInsPtr(P032* page) { m_page = page; }
    KVLayerJson* getJson() const;
    /// Whether the page lets the child touch things.
    bool getTouchOn() const;
    KVLayer* getUILayer() const;
    KVLayer* getLvLayer() const;
    KVSprite* getUIHeadSprite() const;

    const InsSelector& getInsSelector() const { return m_insSelector; }
    void setInsSelector(InsSelector selector) { m_insSelector = std::move(selector); }
    MainUtilBackEvent sendMessageToIns(MainUtilEvent event);
    /// A message from the page.
    MainUtilBackEvent doEventSelector(Node* sender, MainUtilEvent event);

    // The page's zoom, of which it tells every house

    RoomScaleStatus getRoomScaleStatus() const { return m_scaleStatus; }
    void setRoomScaleStatus(RoomScaleStatus status) { m_scaleStatus = status; }
    void setRoomScaleStatus(bool big) { m_scaleStatus = big ? RoomScaleStatus::Big : RoomScaleStatus::Small; }
    bool isBigRoom() const { return m_scaleStatus == RoomScaleStatus::Big; }
    /// The lower left and the upper right corner, in the world or in the space of the page's layout.
    Vec2 getLBPos(bool inLayout) const { return getCorner({}, inLayout); }
    Vec2 getRTPos(bool inLayout) const { return getCorner(getContentSize().toVec2(), inLayout); }

    void onScaleBigBegin(float seconds);
    void onScaleBigEnd();
    void onScaleSmallBegin(float /*seconds*/) {}
    void onScaleSmallEnd() {}
    /// A small house is drawn as a miniature, so that its shrunken pictures don't shimmer.
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

    /// The page for which the house is being left; 0 for none.
    int getChooseGameIndex() const { return m_chooseGameIndex; }
    void setChooseGameIndex(int page) { m_chooseGameIndex = page; }
    /// Whether the house is being left, or the page is zooming.
    bool isLevelRoomStatus() const;

    // For the managers. A layer that the layout lacks is null.

    KVLayer* getRoomLayer() const { return m_roomLayer; }
    KVLayer* getBgLayer() const { return m_bgLayer; }
    KVLayer* getPropLayer() const { return m_propLayer; }
    KVLayer* getPosLayer() const { return m_posLayer; }
    KVLayer* getTopLayer() const { return m_topLayer; }
    void setScrollBarPtr(KVSprite* bar);
    void setScrollLayerPtr(DScrollLayer* row);

    /// The row has done its entry roll.
    void prepareScrollReadyCall(DScrollLayer* row);

    // Fingers on the bar's items (RoomBarTouch.cpp)

    bool onScorllItemTouchAble(Node* item, KVTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* item, KVTouchEvent* event);
    void onScrollItemTouchEnd(Node* item, KVTouchEvent* event);

    // Fingers on the props and the performer (RoomTouch.cpp)

    bool onPropTouchAble(Node* prop, KVTouchEvent* event);
    bool onPropWillMoveTo(Node* prop, KVTouchEvent* event);
    void onPropTouchEnd(Node* prop, KVTouchEvent* event);

    bool onRoleTouchAble(Node* role, KVTouchEvent* event);
    bool onRoleWillMoveTo(Node* role, KVTouchEvent* event);
    void onRoleTouchEnd(Node* role, KVTouchEvent* event);

private:
    enum class Phase { Closed, Opening, Open, Leaving };
    /// Whether a dragged thing may go down over the bar, or stands on it, as the performer does: her feet stay in
    /// sight.
    enum class Floor { Open, Solid };

    // Building (Room.cpp)

    bool initAllLayer();
    void takePlaceOf(KVLayer* layer);
    bool initManager();
    bool initForScrollLayer();
    template <class Manager>
    bool addManager(RefPtr<Manager>& manager);
    void beforeMakeHouseTextureCall();
    void afterMakeHouseTextureCall();
    /// Draws the snapshot of a closed house from the saved progress.
    void redrawTexture();
    /// The snapshot shows exactly while the bar doesn't.
    void setTextureVisible(bool visible);
    Vec2 getCorner(Vec2 corner, bool inLayout) const;

    // Opening (RoomVisit.cpp). The bar and the stars come in side by side; whichever is last tells the page.

    void prepRoom();
    void resetPrepStatus() { m_prepScrollFinish = m_prepStarFinish = false; }
    void prepScrollFinish() { m_prepScrollFinish = true; }
    void prepStarFinish() { m_prepStarFinish = true; }
    bool isPrepScrollFinish() const { return m_prepScrollFinish; }
    bool isPrepStarFinish() const { return m_prepStarFinish; }

    void openGiftBox();
    void onGiftBoxComplete(int track);
    void unpackGift();
    void openGiftWithNewItem();
    void prepareGiftItemReadyCall();
    void showGiftStar();
    void scrollMoveInScreenFinishCall();
    void addNewGiftItemFinishCall() { scrollMoveInScreenFinishCall(); }
    void starDropFinishCall();
    void prepareRoomFinish();
    void doUILayerShowFinish();

    // Leaving (RoomVisit.cpp)

    void prepareLeaveRoom();
    void updateLeaveRoom();
    void tidyAway();
    void gotoChosenPage();

    // The bar's items (RoomBarTouch.cpp)

    void liftItem(DScrollItem* item, KVTouchEvent* event);
    void carryItem(DScrollItem* item, const KVTouchEvent* event);
    void doScrollItemClicked(DScrollItem* item);
    void doGameItemClicked(DScrollItem* item);
    void doPaperAndPropClickedEnd(DScrollItem* item);
    void doScrollItemDragEnd(DScrollItem* item);
    void doPaperItemDragEnd(DScrollItem* item);
    void doPropItemDragEnd(DScrollItem* item);
    void delayResumeScroll(float seconds);

    // Props, and dragging anything (RoomTouch.cpp)

    void toggleSoundBox(PropInterface* prop);
    void doNormalPropDragEnd(PropInterface* prop);
    void doBackToBeginPosPropDragEnd(PropInterface* prop);
    void doInScrollPropDragEnd(PropInterface* prop);
    /// One item or prop at a time may be handled. False while another is, or the house isn't open for play.
    bool takeControlTouch(Node* node);
    bool isOverHouseUi(const KVTouchEvent* event) const;
    /// Puts the node `distance` away from the finger, but not beyond the walls or the ceiling, as far as they are on
    /// the screen.
    void dragInside(Node* node, const KVTouchEvent* event, Vec2 distance, Floor floor) const;
    /// The part of the house on the screen, in its own space.
    Rect getShownArea() const;
    /// The height of the item bar's upper edge, in the house's space; 0 while it is hidden.
    float getBarTop() const;

    int m_index = 0;
    P032* m_page = nullptr;
    InsSelector m_insSelector;

    RefPtr<KVLayer> m_roomLayer, m_bgLayer, m_posLayer, m_propLayer, m_topLayer;
    RefPtr<RoomGiftManager> m_giftManager;
    RefPtr<RoomScrollManager> m_scrollManager;
    RefPtr<RoomBgTextureManager> m_bgTextureManager;
    RefPtr<RoomPropManager> m_propManager;
    RefPtr<RoomRoleManager> m_roleManager;

    /// Null while the house is closed.
    RefPtr<KVSprite> m_scrollBar;
    RefPtr<DScrollLayer> m_scrollLayer;
    /// Runs the wait after which the row scrolls again.
    RefPtr<KVSprite> m_scrollHolder;
    WeakPtr<Node> m_handledNode;

    RoomScaleStatus m_scaleStatus = RoomScaleStatus::Small;
    Phase m_phase = Phase::Closed;
    bool m_prepScrollFinish = false;
    bool m_prepStarFinish = false;
    bool m_leavesOnceOpen = false;
    int m_chooseGameIndex = 0;
};

}  // namespace hollimo

#pragma once

#include "engine/scene/Node.h"
#include "game/data/progress/GiftData.h"
#include "game/home/house/RoomManagerInterface.h"

namespace hollimo {

class DScrollLayer;
class KVSprite;

/// The item bar of an open house: it slides in and out, and takes in what a gift holds.
class RoomScrollManager : public Node, public RoomManagerInterface {
public:
    using Selector = std::function<void()>;

    bool init(Room* room) { return initManager(room); }
    static GiftData* getGiftData() { return GiftData::getInstance(); }

    /// A bar with what the house owns now, hidden behind the snapshot.
    void newBar();
    void setScrollBarVisible(bool visible);
    void beforeMakeHouseTexture() override;
    void afterMakeHouseTexture() override;
    void clearAll() override { deleteBarPtr(); }
    /// Does nothing: the bar lasts until `clearAll`.
    void deleteBar() {}

    // Coming in

    void prepRoll();
    /// Puts the bar below the screen, and in front of the house.
    void moveOutSideScreen();
    void moveInScreen();
    void setMoveInScreenSelector(Selector selector) { m_moveInScreenSelector = std::move(selector); }

    /// Opens the house's gift, whose item flies from that point into the bar as it comes in. False, and nothing
    /// happens, when the item can't be shown.
    bool addNewGiftItem(Vec2 worldPoint);
    /// Called before the gift is cleared, and when its item has landed.
    void setPrepGiftItemReadySelector(Selector selector) { m_prepGiftItemReadySelector = std::move(selector); }
    void setAddGiftItemFinishSelector(Selector selector) { m_addGiftItemFinishSelector = std::move(selector); }

    // Going out

    void prepMoveOutScreen() { m_exit = Exit::NotBegun; }
    /// To be called every frame: sends the bar out once nothing is being dragged, and answers whether it has gone.
    bool autoMoveOutScreen();

private:
    enum class Exit { NotBegun, Moving, Done };

    void deleteBarPtr();
    void addNewGiftItemFinish();

    /// Both null while the house is closed.
    RefPtr<KVSprite> m_scrollBar;
    RefPtr<DScrollLayer> m_scrollLayer;
    Exit m_exit = Exit::NotBegun;
    Selector m_moveInScreenSelector, m_prepGiftItemReadySelector, m_addGiftItemFinishSelector;
};

}  // namespace hollimo

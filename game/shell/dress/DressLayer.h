#pragma once

#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/ToNumberComplete.h"

namespace engine {
class Label;
}

namespace hollimo {

class KVLayerJson;
class Role;
class TipArrowSprite;
class ZVModalDialogEx;

/// The dress-up board: the current performer among twelve garments, which a tap or a drag puts on and a tap takes off.
/// Garments above the performer's level are locked. It plays its intro when it comes on stage.
class DressLayer : public KVLayer, public ToNumberComplete {
public:
    /// One garment and its place on the board.
    struct Item {
        RefPtr<KVLayer> layer;
        RefPtr<KVSprite> icon;
        /// Where the finger holds the icon.
        RefPtr<Node> offset;
        /// Both null once the item is open.
        RefPtr<KVLayer> lock;
        RefPtr<KVSprite> lockIcon;
        /// A `Role::DressKind`, and which of its three items.
        int kind = 0;
        int number = 0;
        int levelNeeded = 0;
        int index = 0;
    };

    /// The part of the body that takes one kind of garment.
    struct SlotRect {
        RefPtr<KVLayer> layer;
        RefPtr<TipArrowSprite> arrow;
        int kind = 0;
    };

    /// Notes every performer's level, so that a board can celebrate the levels gained since.
    static void globalInit();

    /// The board always shows the current performer, whatever the number.
    bool init(int performer);

    /// Asked before a page moves on. False while a garment is in the air; after true, the board takes no more touches.
    bool goNextOrBack() { return std::exchange(m_touchOn, false); }
    bool getTouchOn() const { return m_touchOn; }
    void setTouchOn(bool on) { m_touchOn = on; }

    /// Runs whenever a garment has been put on.
    std::function<void()> getDressUpChangeSelector() const { return m_onChange; }
    void setDressUpChangeSelector(std::function<void()> selector) { m_onChange = std::move(selector); }
    bool getChangedDress() const { return m_changedDress; }
    void setChangedDress(bool changed) { m_changedDress = changed; }

    /// The item whose layer, icon or offset that node is, and the zone of a kind; null when there is none.
    Item* getItem(const Node* node);
    SlotRect* getRect(int kind);

    std::string getIconFilePath(int kind, int number) const;
    std::string getDressLockKey(int index) const;
    static int getDressLevelLockNumber(const std::string& key);

    /// Tells the child which level is needed.
    void showDialog(int level);
    void setDialogTextLevel(int level);
    /// Explains the item's lock; false when it has none.
    bool disposeLockItem(const Item& item);

    void onEnterTransitionDidFinish() override;

private:
    /// Marks the icon of a garment that is being worn.
    static constexpr uint8_t kWornOpacity = 70;

    // Building and the intro
    void placeRole();
    void dressForTheShow();
    void initItems();
    void addItem(int index);
    void initRect();
    void intro();
    void introFinish();
    void unLockLevelAction();
    int& getUnlockedLevel() const;

    // Putting on and taking off (DressLayerTouch.cpp)
    void registerTouch();
    bool onClothesTouchAble(Item& item);
    bool onClothesWillMove(Item& item, KVTouchEvent& event);
    void onClothreTouchEnd(Item& item, const KVTouchEvent& event);
    void itemTouchSetZoder(const Item& held);
    static Vec2 getTouchOffset(const Item& item, const Touch& touch);
    void beginTip(int kind);
    void stopTip();
    void itemClicked(Item& item);
    void itemMoveEnd(Item& item);
    void flyToBody(Item& item, float duration);
    void changeDress(Item& item);
    void wear(int kind, int number);
    bool openOldDressItem(const Item& item);
    void clearDress(const Item& item);
    void spinBack(const Item& item);

    // Locks and their dialog (DressLayerLocks.cpp)
    void initDialog();
    void registerLockTouch(Item& item);
    static bool onLockTouchAble(const Item& item, const KVTouchEvent& event);
    static bool onLockWillMoveTo(Node* /*lock*/, KVTouchEvent* /*event*/) { return false; }
    void onLockTouchEnd(const Item& item, const KVTouchEvent& event);
    bool onDialogButtonTouchAble(Node* button) const;
    static bool onDialogButtonWillMove(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    void onDialogButtonTouchEnd(Node* button, const KVTouchEvent& event);
    void onDialogClose() { m_dialogShowing = false; }

    /// For each performer, the level up to which the board has been unlocked.
    static inline std::vector<int> m_levelArray;

    RefPtr<KVLayerJson> m_layout;
    RefPtr<Role> m_role;
    RefPtr<KVLayer> m_particleLayer;
    RefPtr<ZVModalDialogEx> m_dialog;
    RefPtr<Label> m_dialogText;
    std::vector<Item> m_items;
    std::vector<SlotRect> m_zones;
    /// The item under a finger; there is only one at a time.
    const Item* m_held = nullptr;
    std::function<void()> m_onChange;
    int m_performer = 0;
    int m_level = 0;
    int m_itemZ = 0;
    bool m_touchOn = true;
    bool m_dialogShowing = false;
    bool m_changedDress = false;
};

}  // namespace hollimo

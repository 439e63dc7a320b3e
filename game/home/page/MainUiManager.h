#pragma once

#include "game/home/page/MainManager.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

namespace hollimo {

class KVLayer;
class KVSprite;
struct KVTouchEvent;

/// The buttons over an open house: back, and the level button, whose ring counts the performer's stars as they arrive.
class MainUiManager : public MainManager {
public:
    MainUiManager();
    ~MainUiManager() override;
    bool init(P032* page);

    /// Shows the buttons with the open house's performer and level, and lets the house take touches.
    void showRoomUI();
    /// Takes them away again.
    void prepRoomScaleSmall();
    void setLayerVisible(bool visible);
    void setButtonEnable(bool enabled);
    /// Whether an item dragged to that point would cover a button.
    bool uiContainsPropTouchPoint(Vec2 worldPoint) const;

    /// Stars have arrived. Each is added to the performer's when the ring begins to count it.
    void addNumberCounts(int stars);
    /// False while the ring is still counting. Once it has answered true, stars count no more.
    bool lvIncreaseFinish();

    /// Null when the layout lacks them.
    KVLayer* getUILayer() const;
    KVLayer* getLvLayer() const;
    KVSprite* getUIHeadSprite() const;

private:
    /// The level on show.
    struct LevelInfo {
        int house = 0;  ///< 0 for none.
        int level = 0;
        int need = 0;     ///< The stars that fill the ring; 0 at the top level.
        float shown = 0;  ///< Where the ring is now.
        int target = 0;   ///< Where it is going.
        int pending = 0;  ///< Stars that have arrived and wait their turn.
    };

    void initButtons();
    void initBar();
    void refreshUIPos();

    // Both buttons are pressed alike, and neither can be dragged.

    static bool onBtnBackTouchAble(Node* button, KVTouchEvent* event);
    static bool onBtnBackWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    void onBtnBackTouchEnd(Node* button, KVTouchEvent* event);
    static bool onLayerLvTouchAble(Node* button, KVTouchEvent* event) { return onBtnBackTouchAble(button, event); }
    static bool onLayerLvWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    void onLayerLvTouchEnd(Node* button, KVTouchEvent* event);

    void clearLvInfo() { m_info = {}; }
    void autoSetLvHouseInfo();
    void autoSetHeadSprite();
    void setBarPer(float fraction);
    void setLabelWords();
    bool canCount() const;
    void updateLvIncrease(float seconds);
    void lvUp();
    void hideLvUpParticle();
    void sendMaxLevelForUmeng() const;
    Node* addParticleToHead(const char* file, int z);

    RefPtr<KVLayer> m_uiLayer, m_levelLayer;
    RefPtr<KVSprite> m_backButton, m_headSprite;
    RefPtr<Label> m_levelLabel;
    RefPtr<ProgressTimer> m_bar;
    WeakPtr<Node> m_levelUpParticle;
    LevelInfo m_info;
};

}  // namespace hollimo

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonBounds.h"
#include "game/shell/pages/GNVBaseExtension.h"

namespace engine {
class ParticleSystem;
class ProgressTimer;
class RenderTexture;
}  // namespace engine

namespace hollimo {

class KVCanvas;
class KVScrollLayer;
class KVSprite;
class WhiteFlash;

/// The magic show. The child decorates a tower in a film studio, and the performer then passes three auditions:
/// joining dots, catching fireflies in flight, and shooting light at the flowers that wake the tower from the dark.
///
/// The first two auditions play on the page's own layout, the stage; all else in a second one, the tower scene.
class P005 : public GNVBaseExtension {
public:
    class ControlBoneSkeletonAnimation;

    static P005* createSceneNode(void* data) { return createPage<P005>(data); }
    static void asyncLoadSceneResource();

    P005();
    ~P005() override;
    bool init();

    GameNumber getGameNumber() const override { return GameNumber::MagicShow; }
    void startGame() override;

    static int starsForMisses(int misses);

protected:
    void nextCallback() override;

private:
    enum class Decoration { Windows, Roof };

    /// A place on the tower that takes a decoration.
    struct SlotInfo {
        std::string name;
        Vec2 center;
        std::string file = {};  ///< Empty while it is bare.
    };

    struct Dot {
        RefPtr<Node> node;
        Vec2 position;
    };

    static constexpr int kForegroundZ = 1000;
    static constexpr const char* kShadowSlot = "diying";
    static constexpr float kTipFadeTime = 0.15F;
    /// How long the performer takes to go over into hovering.
    static constexpr float kMixTime = 0.3F;

    // Set-up (P005.cpp)

    bool createStage();
    bool createTowerScene();
    void prepareFlowers();
    bool createDarkCover();
    void prepareLamps();
    void switchLamps();
    std::string getSkeletonFile() const;
    std::string getSkeletonSkin() const;
    const char* getArmBoneName() const;
    void castInRole(KVSkeletonAnimation* performer, KVLayerJson* layout) const;

    // Windows and roof (P005Tower.cpp)

    void raiseTower();
    void initScrollLayer(const char* barName);
    void pushBackSlotInfo(const char* name);
    void bringInBar(const char* timeline);
    void playAtEdge(const char* timeline, std::function<void()> done);
    SlotInfo& getChooseSlot(const std::string& file);
    bool isAllFilled() const;
    bool onScrollItemTouchAble(KVSprite* icon, KVTouchEvent* event);
    bool onScrollItemWillMoveTo(KVSprite* icon, KVTouchEvent* event);
    void onScrollItemTouchEnded(KVSprite* icon, KVTouchEvent* event);
    void sendCopyOf(KVSprite* icon);
    bool dropCopyOf(KVSprite* icon);
    void returnToBar(KVSprite* icon);
    void onScrollItemResponse(KVSprite* sprite, SlotInfo& slot, float duration);
    void beginRoof();

    // The clapperboard and the dots (P005Dots.cpp)

    void switchToStage();
    void awaitAction();
    void movieBoard(KVSkeletonAnimation* board);
    void beginAudition1();
    KVCanvas* addCanvas(int z);
    void showPoints(std::function<void()> then);
    void tipDrawLine();
    bool onTouchScreenBegan1(const Touch& touch);
    void onTouchScreenMoved1(const Touch& touch);
    void onTouchScreenEnded1(const Touch& touch);
    bool isIdleFinger(const Touch& touch) const { return m_drawingFinger && m_drawingFinger != touch.id; }
    const Dot& getReachedDot() const { return m_dots[m_dotIndex - 1]; }
    void pickUpLine(const Touch& touch);
    void joinNextDot();
    void finishPattern();
    void leavePattern();
    void createTouchPar();
    void removeTouchPar();

    // The fireflies (P005Flight.cpp)

    void beginAudition2();
    void createProgressBar();
    void beginFlight();
    void scrollLandscape();
    void createCarrier();
    void createSteerLayer();
    bool onTouchScreenBegan2();
    bool onTouchScreenMoved2(const KVTouchEvent& event);
    void onTouchScreenEnded2() { m_steering = false; }
    void showStar(float delay);
    float createFormation(Vec2 center, float phase);
    void createColumn(Vec2 center, float phase);
    void createStar(Vec2 position, float phase);
    void updateNetBounds();
    bool checkCollideStar(const Rect& box) const;
    void catchFirefly(Node* firefly, const Rect& box);
    void playNextNote();
    void flyOff();

    // The flowers (P005Shooting.cpp)

    void switchToDarkTower();
    void beginAudition3();
    void createArcher();
    void createLightDot();
    bool onTouchScreenBegan3();
    void shoot(KVSkeletonAnimation* dot);
    void retireFirstTip();
    void updateLightDot(float seconds, KVSkeletonAnimation* dot);
    KVSkeletonAnimation* findFlowerAt(Vec2 worldPoint) const;
    void hitFlower(KVSkeletonAnimation* flower);
    void wakeFlower(KVSkeletonAnimation* flower);
    void openFlower(KVSkeletonAnimation* flower);
    void lightWindows();
    void beginFinale();
    /// Whether one hole has grown over the whole cover, which then darkens nothing.
    bool isCoverClear() const;
    void tipTouchScreen();
    void showTipCircle();
    void hideTipCircle();
    void fadeAimingAids(float wait, uint8_t opacity);

    int m_performerNumber = 1;
    /// Whether the step at hand takes input.
    bool m_ready = false;
    RefPtr<KVLayerJson> m_towerScene;
    RefPtr<KVSkeletonAnimation> m_tower;
    RefPtr<KVSkeletonAnimation> m_performer;
    RefPtr<WhiteFlash> m_white;
    bool m_lampsLit = false;

    Decoration m_decoration = Decoration::Windows;
    RefPtr<KVScrollLayer> m_bar;
    std::vector<SlotInfo> m_slots, m_savedWindows;
    int m_itemsFlying = 0;

    std::vector<RefPtr<Node>> m_patterns;
    RefPtr<Node> m_pattern;
    int m_patternsDone = 0;
    std::vector<Dot> m_dots;
    /// The dot that the line has reached, from 1; 0 while there is no pattern to draw.
    size_t m_dotIndex = 0;
    /// None while the line waits to be picked up at that dot.
    std::optional<int> m_drawingFinger;
    RefPtr<KVCanvas> m_linesCanvas, m_dragCanvas;
    RefPtr<ParticleSystem> m_touchParticles;

    skeletal::SkeletonBounds m_flightBounds;
    RefPtr<KVLayer> m_steerLayer;
    bool m_steering = false;
    RefPtr<Node> m_carrier;
    std::vector<RefPtr<Node>> m_fireflies;
    float m_wavePhase = 0;
    int m_waveCount = 0;
    int m_caught = 0;
    size_t m_noteCount = 0;
    RefPtr<ProgressTimer> m_progressBar;

    RefPtr<ControlBoneSkeletonAnimation> m_archer;
    /// Those that have yet to open.
    std::vector<RefPtr<KVSkeletonAnimation>> m_flowers;
    /// The cover's pixels are this many times as large as the screen's. Its holes are soft, and at dawn each of them
    /// is painted over all of it.
    static constexpr float kCoverCoarseness = 2;
    RefPtr<RenderTexture> m_darkCover;
    RefPtr<KVSkeletonAnimation> m_loadedDot;
    RefPtr<Node> m_tipCircle;
    int m_shots = 0, m_hits = 0, m_misses = 0;
};

}  // namespace hollimo

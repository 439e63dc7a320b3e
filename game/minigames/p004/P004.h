#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVCanvas.h"
#include "framework/nodes/KVScrollLayer.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/hints/UIFrameSprite.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/pages/PBase.h"
#include "game/shell/role/Role.h"

namespace hollimo {

/// The poster studio: the child dresses and photographs the performer, makes a poster of the last photo, and lights it
/// with a scanner. The poster then hangs in the loading scene, and the stars tell how much went into it.
class P004 : public PBase {
public:
    static P004* createSceneNode(void* data) { return createPage<P004>(data); }
    static void asyncLoadSceneResource();

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::PosterStudio; }
    void onEnterTransitionDidFinish() override;

    void gameEnd() {}
    void changePosition(KVSprite* /*element*/) {}

    /// The next button leads from each to the next. Dressing comes before the photos, within their step.
    enum class Step { Photos = 1, PlacePhoto, Background, Title, Ornaments, Scan };

    /// Where the middle of an element goes when its icon is tapped: a title at the top, an ornament anywhere inside.
    static Vec2 getMoveToPosition(Step step, Size poster, Size element);

private:
    /// One of the three bars of things to choose from.
    struct Bar {
        Step step;
        const char* name;
        const char* narration;
        RefPtr<KVLayer> layer = {};
        RefPtr<KVScrollLayer> panel = {};
        std::vector<RefPtr<KVSprite>> icons = {};
    };

    /// One play of the layout's timeline.
    struct Cue {
        const char* timeline = nullptr;
        const char* sound = nullptr;
        Vec2 offset = {};
    };

    static constexpr size_t kMostOrnaments = 50;
    /// How long the edit frame takes to come and go.
    static constexpr float kFrameTime = 0.2F;
    static constexpr int kEffectZ = 95;

    // The chain of steps

    bool findParts();
    void nextCallback() override;
    void removeDressLayer();
    void gameStart();
    void leaveStep();
    void enterStep();
    /// Plays the first, then the second if it names a timeline, then runs `then`.
    void switchAnimation(const Cue& first, const Cue& second, std::function<void()> then);
    KVActionTimeline* playTimeline(const char* name);
    /// Above the poster, and so never in a picture of it.
    void playEffect(const char* file, const Node* at);
    int getLevel() const;

    // Taking photos (P004Photos.cpp)

    void initPhotograph();
    void stepOne();
    void initCamera();
    static void registerClickEvent(KVSprite* sprite, KVTouchCallback onClick);
    static void onSwitchLight(KVSprite* lamp);
    void onAnimationComplete();
    void playTeach();
    void stopTeach();
    void showCameraCase(float wait);
    void hideCameraCase();
    bool onCameraTouchAble();
    void onCameraTouchEnded(const KVTouchEvent& event);
    void createPhoto();
    void putPhotoOnPoster(Texture* photo);
    void sendThumbnail(Texture* photo);
    void changePhoto(KVSprite* thumbnail);
    void endPhotos();
    void removeStudio();

    // What lies on the poster (P004Poster.cpp)

    void initPhotoHandle();
    void loadBackground(const std::string& file);
    void initRotAndScaleUI();
    void stepTwo();
    void playDiyTeach(KVSprite* element);
    void stopDiyTeach(KVSprite* element);
    void invalidHandle(bool enabled);
    void registerTargetEvent(KVSprite* element);
    bool onTargetTouchAble(KVSprite* element, const Touch& touch);
    bool isPhotoOpaqueAt(Vec2 worldPoint) const;
    void liftElement(KVSprite* element, const Touch& touch);
    void showUI(KVSprite* element, Vec2 worldPoint);
    bool onTargetWillMoveTo(const KVTouchEvent& event);
    void onTargetMoving(KVSprite* element, const Touch& touch);
    void onTargetTouchEnded(KVSprite* element);
    void afterElementMoved();
    void showNextAndRevotion();
    KVSprite* getTitle() const;

    void showRevocation();
    void hideRevation();
    void onResetClick();
    void resetPhoto();
    void removeTitle();
    void removeOrnaments();

    void addCaptureBtn();
    void onCaptureClick();
    Texture* captureTexture();
    /// The poster with all that is on it; null when there is no memory for it.
    RenderTexture* renderPoster() const;

    // Choosing from the bars (P004Bars.cpp)

    void initScrollLayer(Bar& bar);
    Bar* getBar(Step step);
    void setScrollLayerEnable(Bar& bar, bool on);
    bool onItemTouchAble(Bar& bar, KVSprite* icon, const KVTouchEvent& event);
    bool onItemWillMoveTo(Bar& bar, KVSprite* icon, const KVTouchEvent& event);
    static Vec2 getItemTargetPosition(const Node* icon, const Touch& touch);
    void onItemTouchEnded(Bar& bar, KVSprite* icon, const KVTouchEvent& event);
    bool checkCollision(KVSprite* icon) const;
    void flyToPoster(Bar& bar, KVSprite* icon);
    void flyBack(Bar& bar, KVSprite* icon);
    KVSprite* addSprite(KVSprite* icon, bool dropped);
    void moveEndHandle(KVSprite* icon, KVSprite* element, Bar& bar);
    void resetSprite(KVSprite* icon, KVSprite* element, Bar& bar);
    void setChosenIcon(KVSprite* icon);
    void greyOrnamentIcons(bool grey);

    // Scanning, and the poster on its wall (P004Scan.cpp)

    void initScanisterPhoto();
    void scanisterPhoto();
    void drawUnlitCover();
    void shakeScannerLater();
    void stopScanner();
    bool onScanisterTouchAble(const Touch& touch);
    bool onScanisterWillMoveTo(const Touch& touch);
    void onScanisterMoving(const Touch& touch);
    void onScanisterTouchEnded(const Touch& touch);
    void sparkleAtScanner();
    void switchScannerOff(const Touch& touch);
    void removeExistencePar();
    void finishScan(const Touch& touch);
    void lightScanister();
    void lightParticle();
    void showPhoto();
    void showPar();

    /// The camera's finger comes at once only for a child who has never seen it.
    static inline bool s_firstTeach = true;

    Step m_step = Step::Photos;
    /// Null once the performer is dressed.
    RefPtr<DressLayer> m_dressLayer;
    bool m_changedDress = false;
    RefPtr<KVSkeletonAnimation> m_finger;

    RefPtr<KVLayer> m_studio, m_roleLayer, m_scope;
    /// The camera's user tag counts the photos.
    RefPtr<KVSprite> m_camera, m_cameraCase;
    RefPtr<Role> m_role;
    RefPtr<WhiteFlash> m_flash;
    /// The poses that may come next: all but the one being struck.
    std::vector<std::string> m_poses;
    RefPtr<RenderTexture> m_photoTexture;
    /// The thumbnail that landed last, and the sparkle around it.
    WeakPtr<Node> m_currentPhoto, m_currentPhotoSparkle;

    RefPtr<KVLayer> m_stage, m_posterLayer;
    /// The background, and the parent of all that is placed on it. Its user string is its first picture.
    RefPtr<KVSprite> m_poster;
    RefPtr<KVSprite> m_photo;
    RefPtr<Image> m_photoPixels;
    std::vector<RefPtr<KVSprite>> m_ornaments;
    RefPtr<UIFrameSprite> m_editFrame;
    /// The element that was touched last, and its scale before it swelled.
    WeakPtr<KVSprite> m_touched;
    float m_touchedScale = 1;
    RefPtr<KVSprite> m_undoButton, m_captureButton;

    std::array<Bar, 3> m_bars{{{Step::Background, "flyitemsLayer_posterbg", "P004:aside_diyBack"},
                               {Step::Title, "flyitemsLayer_title", "P004:aside_diyTitle"},
                               {Step::Ornaments, "flyitemsLayer_orn", "P004:aside_diyOrb"}}};
    RefPtr<Node> m_iconCopies;
    RefPtr<KVSprite> m_chosenIcon;
    /// A choice is on its way to the poster, and nothing there may be touched before it has landed.
    bool m_choiceInFlight = false;

    RefPtr<KVLayer> m_scannerLayer;
    RefPtr<KVSprite> m_scanner;
    RefPtr<Node> m_crashPoint, m_gripPoint;
    WeakPtr<ParticleSystem> m_scanParticle;
    Vec2 m_grabOffset;
    RefPtr<KVCanvas> m_canvas;
    /// The finished poster, the same before it is lit, and what is left of that above the first.
    RefPtr<KVSprite> m_posterCopy, m_unlitCopy;
    RefPtr<RenderTexture> m_cover;
    OpaquePixelMap m_scanMask;
    int64_t m_cellsTotal = 0, m_cellsLeft = 0;

    RefPtr<KVLayer> m_wall;
    RefPtr<KVSprite> m_wallPoster;
};

}  // namespace hollimo

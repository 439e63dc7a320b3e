#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/nodes/KVScrollItem.h"
#include "game/shell/pages/GNVBaseExtension.h"

namespace engine {
class Label;
class TimedAction;
}  // namespace engine

namespace hollimo {

class FoamBlend;
class KVActionTimeline;
class KVScrollLayer;
class KVSprite;
class Role;
class WhiteFlash;
class ZVModalDialog;

/// The hair salon: the child washes, rinses, dries, styles and dresses the performer, who then poses for photos on the
/// catwalk. The photos decide the stars.
class P001 : public GNVBaseExtension {
public:
    P001();
    ~P001() override;

    static P001* createSceneNode(void* data) { return createPage<P001>(data); }
    static void asyncLoadSceneResource();
    bool init();

    GameNumber getGameNumber() const override { return GameNumber::HairSalon; }
    void startGame() override;

protected:
    void nextCallback() override;

private:
    class DashedFrame;
    /// What tells the shower and the hair dryer apart.
    struct Tool;
    using Step = void (P001::*)();

    static constexpr const char* kFoamSlot = "paomo";
    static constexpr const char* kShadowSlot = "diying";
    static constexpr const char* kCrownBone = "smp";
    /// On the performer layer, from the first shampoo until it has been rubbed in.
    static constexpr const char* kShampooBlob = "m_smp";
    /// In the layout, above both scenes.
    static constexpr int kForegroundZ = 100;

    // Setting up, and what all steps use (P001.cpp)

    void createPerformer();
    void putPerformerOn(Node* layer);
    void createWaterStains();
    void setWaterStainsOpacity(int opacity);

    /// The node of the layout at the end of a path of names: "01/role_layer".
    template <class T = Node>
    T* part(std::string_view path) const {
        return dynamic_cast<T*>(findPart(path));
    }
    Node* findPart(std::string_view path) const;
    /// Plays a timeline that holds a node to the right edge of the screen, wherever that is.
    KVActionTimeline* playAtEdge(const char* timeline, const char* node, bool framesOnly = false);
    /// Puts the next button away until the step that is beginning has been done.
    void hideNextButton();
    void celebrateStep();

    /// A touch callback that runs one of the page's handlers.
    template <class Result, class Target>
    auto handler(Result (P001::*function)(Target*, KVTouchEvent*)) {
        return [this, function](Node* node, KVTouchEvent* event) {
            return (this->*function)(static_cast<Target*>(node), event);
        };
    }

    // Choosing a shampoo (P001Shampoo.cpp)

    bool hasBottles();
    void beginShampoo();
    void prepareBottles();
    bool onScrollItemTouchAble(KVSkeletonAnimation* bottle, KVTouchEvent* event);
    bool onScrollItemWillMoveTo(KVSkeletonAnimation* bottle, KVTouchEvent* event);
    void onScrollItemTouchEnded(KVSkeletonAnimation* bottle, KVTouchEvent* event);
    void cloneScrollItem(KVSkeletonAnimation* bottle);
    void onScrollItemResponse(KVSkeletonAnimation* bottle, float duration);
    void squeezeBottle(KVSkeletonAnimation* bottle);
    void addShampooBlob(float seconds);
    void removeShampooBlob(float seconds);
    void backToScroll(KVSkeletonAnimation* bottle);

    // Rubbing it in, and the bubbles (P001Foam.cpp)

    void nextCallback1();
    void tipCrash();
    bool onScreenTouchBegan(const Touch& touch);
    void onScreenTouchMoved(const Touch& touch);
    void onScreenTouchEnded();
    void lather();
    void countRub();
    void updateTex(const std::string& from, const std::string& to);
    void updateTexSchedule(float seconds);
    void createBubbles();
    void removeBubble(KVSprite* bubble);
    void nextCallback2();

    // Rinsing and drying (P001Tools.cpp)

    void beginShower();
    bool onShowerTouchAble(KVSprite* shower, KVTouchEvent* event);
    bool onShowerWillMoveTo(KVSprite* shower, KVTouchEvent* event);
    void onShowerTouchEnded(KVSprite* shower, KVTouchEvent* event);
    void checkShower(KVSprite* shower);
    Rect getFoamRect() const;

    void beginHairdryer();
    bool onHairdryerTouchAble(KVSprite* dryer, KVTouchEvent* event);
    void onHairdryerWillMoving(KVSprite* dryer, KVTouchEvent* event);
    void onHairdryerTouchEnded(KVSprite* dryer, KVTouchEvent* event);
    void checkHairdryer(KVSprite* dryer);

    void bringTool(const Tool& tool, std::function<void(KVSprite*)> makeTouchable);
    void startTool(KVSprite* sprite, const Tool& tool, Vec2 finger, std::function<void()> check);
    /// While one of the tool's points lies in the target its work goes on, from 0 to 255 in all.
    void aimTool(KVSprite* sprite, const Tool& tool, const Rect& target, std::function<void(int progress)> showProgress,
                 Step afterwards);
    void stopTool(KVSprite* sprite, const Tool& tool);
    void putToolDown(KVSprite* sprite, const Tool& tool);
    void putToolAway(KVSprite* sprite, const Tool& tool, Step afterwards);

    static const Tool kShower, kHairdryer;

    // The hairstyle and the clothes (P001Hairstyle.cpp)

    void beginChooseHairstyle();
    void prepareHairstyles();
    void prepareUndoButton();
    void setUndoEnabled(bool enabled);
    bool onHairstyleTouchAble(KVSprite* item, KVTouchEvent* event);
    void onHairstyleClicked(KVSprite* item, KVTouchEvent* event);
    void forgetHairstyle();
    void runHood(KVSprite* item);
    void liftHood(KVSprite* item);
    void changeHiarstyle(int index);
    void nextCallback3();

    // The catwalk (P001Catwalk.cpp)

    void nextCallback4();
    void changeToCatwalk();
    void pinToTopLayer(Node* node, float shift);
    void beginShow();
    void walkTo(Vec2 finger);
    void showFrameFirst(DashedFrame* frame);
    void checkTipFinger();
    void showFrame(DashedFrame* frame);
    TimedAction* frameRepeatAction(DashedFrame* frame);
    TimedAction* frameMissedAction(DashedFrame* frame);
    int createActionRequestTag() const;
    void beginCountdown();
    /// Takes one off the label's number.
    static void countdownLabel(Label* label);
    void endCountdown();
    void checkCanEndShow();

    // Poses and photos (P001Photos.cpp)

    void initButton();
    bool frameCollideRole(const DashedFrame* frame) const;
    void checkButtonShow();
    void showButton();
    void hideButton();
    void onButtonClicked(Node* button, KVTouchEvent* event);
    void rolePlayAnimation(int pose, const std::function<void()>& poseCallback);
    void flashAndKeepPhoto(DashedFrame* frame);
    /// Null when there is nothing to take a picture with.
    KVSprite* takePhoto(DashedFrame* frame);
    void ratePhoto(KVSprite* photo, const DashedFrame* frame);
    TimedAction* showFlyPhotoAction(KVSprite* photo);
    void countPhoto();

    // The album and the stage (P001Album.cpp)

    void createAlbumDialog();
    void openAlbum();
    void onAlbumShown();
    void prepareAlbumArrows();
    void checkLeftRightShow(Node* left, Node* right);
    void onClickLeftRight(KVSprite* arrow, KVTouchEvent* event);
    bool onScrollPhotoTouchAble(KVSprite* photo, KVTouchEvent* event);
    void onScrollPhotoTouchEnded(KVSprite* photo, KVTouchEvent* event);
    void showPhoto(KVSprite* photo);
    void finishShow();

    /// What the next button leads to.
    Step m_nextStep = nullptr;
    /// Off while something is under way that must not be interrupted.
    bool m_canNext = false;
    RefPtr<Role> m_role;
    RefPtr<Node> m_roleLayer;
    RefPtr<WhiteFlash> m_white;

    // The salon

    Rect m_headRect;
    /// Off while the hands, a tool or the hood are at work.
    bool m_toolReady = false;
    RefPtr<KVScrollLayer> m_shampooBar;
    int m_shampoo = 0;
    RefPtr<KVSkeletonAnimation> m_hands;
    int m_rubs = 0;
    bool m_frothing = false;
    RefPtr<FoamBlend> m_foam;
    float m_foamTime = 0;
    std::vector<RefPtr<KVSprite>> m_bubbles;
    std::vector<std::string> m_stainSlots;
    float m_toolTime = 0;
    std::span<const int> m_hairTable;
    RefPtr<Node> m_hairstyle;
    RefPtr<KVSprite> m_undoButton;

    // The catwalk

    std::array<std::unique_ptr<DashedFrame>, 2> m_frames;
    /// The one that the performer stands under.
    DashedFrame* m_currentFrame = nullptr;
    int m_framesShown = 0;
    RefPtr<KVLayer> m_poseButtons;
    RefPtr<Label> m_photoCounter, m_countdown;
    /// Poses whose photo has not reached the counter yet.
    int m_photosInProgress = 0;
    int m_photoCount = 0, m_goodPhotos = 0;
    KVScrollItems m_albumItems;
    RefPtr<ZVModalDialog> m_albumDialog;
    RefPtr<KVScrollLayer> m_album;
    float m_pageStep = 0;
};

}  // namespace hollimo

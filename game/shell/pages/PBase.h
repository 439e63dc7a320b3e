#pragma once

#include <string>

#include "framework/nodes/KVLayer.h"
#include "game/data/GameNumber.h"

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
}  // namespace engine

namespace hollimo {

class KVButton;
class KVLayerJson;
class ZVPopupMenu;

/// The frame of every page: its layout, its next and back buttons, the menu, room for the banner, the music, and the
/// end of a mini-game.
///
///     class P004 : public PBase {
///     public:
///         static P004* createSceneNode(void* data) { return createPage<P004>(data); }
///         static void asyncLoadSceneResource();
///         bool init() { return PBase::init() && initSceneJson(kLayout); }
///         GameNumber getGameNumber() const override { return GameNumber::PosterStudio; }
///     };
class PBase : public KVLayer {
public:
    /// Every page calls this first.
    bool init();

    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const;
    /// What was handed to `Loading::gotoScene`.
    void* getUserData() const { return m_userData; }

    /// Builds the page's layout in the middle of the window, once. False when the file can't be read.
    virtual bool initSceneJson(const char* layoutFile);
    /// The last layout that a page couldn't read.
    static const std::string& getUnreadableLayout() { return s_unreadableLayout; }

    // What the page is made of

    KVLayerJson* getLayout() const { return m_layout; }
    /// These two lie above the page and give way to the banner.
    KVLayer* getTopButtonLayer() const { return m_topButtonLayer; }
    KVLayer* getBottomButtonLayer() const { return m_bottomButtonLayer; }
    /// Null until they have been added.
    KVButton* getNextButton() const { return m_nextButton; }
    KVButton* getBackButton() const { return m_backButton; }
    ZVPopupMenu* getPopupMenu() const { return m_popupMenu; }

    Size getWinSize() const { return m_winSize; }
    const Rect& getVisibleRect() const { return m_visibleRect; }
    Vec2 getVisibleOrigin() const { return m_visibleRect.origin; }
    Size getVisibleSize() const { return m_visibleRect.size; }
    /// From the top right corner of the design to that of the visible area: never positive.
    Vec2 getDesignOffset() const { return m_designOffset; }

    // Play

    /// Shows the banner, starts the music and then the game.
    void onEnterTransitionDidFinish() override;
    /// Hides the banner.
    void onExit() override;
    /// Runs when the fade to the page has ended.
    virtual void startGame() {}
    virtual void pauseGame() {}
    virtual void resumeGame() {}
    virtual void playGameBgMusic();

    /// Ends a mini-game, once: records the stars and, after the wait, shows the finish dialog.
    void gameFinish(GameNumber game, int stars, float wait);
    bool isFinished() const { return m_finished; }
    static void writeGameFinishData(GameNumber game, int stars);
    void popupGameFinishDialog(float wait);
    void createFinishDialog();

    // The next and back buttons (PBaseButtons.cpp)

    void addNextBtn(bool showNow);
    /// `animated` lets a hidden button appear with a sparkle.
    void enableNextBtn(bool animated);
    void disableNextBtn(bool hides, bool fades);
    /// Has the button call for attention now and then.
    void repeatDelayTipNextBtn();

    void addBackBtn();
    void disableBackButton(bool fades);

    // The menu and its dialogs (PBaseMenu.cpp)

    virtual void initPopupMenu();
    void hidePopMenu(bool addBack);
    void showPopMenu();
    /// Offers a picture of the page for sharing; or, with a file, that picture.
    virtual void showSnapshot(const char* picture);
    /// Puts the game's icon in the lower right corner, for a picture; the caller removes it. Null without its file.
    Sprite* addWatermark();
    virtual void showInfoDialog();

    // The banner (PBaseAds.cpp)

    virtual void initAdsBanner();
    virtual void showGameAds();
    /// Slides the strip behind the banner, and the buttons beside it, to match whether the banner is showing.
    void refreshAdBanner(float duration);

protected:
    /// The body of every page's `createSceneNode`. Null when the page's `init` fails.
    template <class Page>
    static Page* createPage(void* data) {
        const RefPtr<Page> page(new Page);
        static_cast<PBase*>(page.get())->m_userData = data;
        return page->init() ? autorelease(page) : nullptr;
    }

    /// The next button has been clicked.
    virtual void nextCallback() {}
    virtual bool onNextTouchAble(Node* button, KVTouchEvent* event);
    virtual bool onNextWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    virtual void onNextTouchEnd(Node* button, KVTouchEvent* event);

    virtual bool onBackTouchAble(Node* button, KVTouchEvent* event);
    virtual bool onBackWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    virtual void onBacKTouchEnd(Node* button, KVTouchEvent* event);
    /// Leaves a mini-game without the usual half second.
    virtual void onBackButtonClicked(Node* button, KVTouchEvent* event);

    virtual void onPopupMenuClick(Node* button, KVTouchEvent* event);
    /// Follows `onSnapshotBefore` and the taking of the photo.
    void openSnapshotDialog(Texture* photo);
    virtual void onSnapshotClick(Node* button, KVTouchEvent* event);
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();

    bool isMiniGame() const;

private:
    KVLayer* addButtonLayer();
    KVButton* addCornerButton(const char* picture, bool onTheRight);
    /// What the back button and the back key do.
    void leaveForHouses();

    static inline std::string s_unreadableLayout;

    void* m_userData = nullptr;
    Size m_winSize;
    Rect m_visibleRect;
    Vec2 m_designOffset;

    RefPtr<KVLayerJson> m_layout;
    RefPtr<KVLayer> m_topButtonLayer, m_bottomButtonLayer;
    RefPtr<KVButton> m_nextButton, m_backButton;
    RefPtr<ZVPopupMenu> m_popupMenu;
    RefPtr<ColorLayer> m_adStrip;
    bool m_adStripShown = false;
    bool m_adStripAtTop = true;

    bool m_finished = false;
    GameNumber m_finishedGame = GameNumber::HairSalon;
    int m_finishedStars = 0;
};

}  // namespace hollimo

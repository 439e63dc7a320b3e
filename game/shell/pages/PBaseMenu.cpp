/*
 * Builds the page's popup menu and takes a photo of the page from the camera button to sharing,
 * mailing or saving. showSnapshot first has onSnapshotBefore hide the menu and the ads, then
 * captures the page and hands the picture to the dialog. The dialog's buttons come back by name
 * through onSnapshotClick, and closing it runs onSnapshotClosed, which shows again what was
 * hidden. hidePopMenu and showPopMenu are a separate pair that also moves the menu.
 */
#include "BuildSettings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "framework/dialogs/ZVPopupMenu.h"
#include "framework/dialogs/ZVSnapshotLayerJson.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/DebugSwitches.h"
#include "game/data/config/CommonTemplate.h"
#include "game/data/config/MessageTemplate.h"
#include "game/data/sound/UtilSound.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/dialogs/InfoDialog.h"
#include "game/shell/dialogs/TestGameMenu.h"
#include "game/shell/kit/ScreenScale.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PBase.h"

namespace hollimo {
namespace {

// onPopupMenuClick tells the buttons apart by these tags alone, so they must differ from each
// other and from the toolbar's own.
constexpr int kCameraTag = 109;
constexpr int kRateTag = 111;
constexpr int kMoreGamesTag = 125;

/// The milliseconds within which a second photo is taken for a slip of the finger.
constexpr int kPhotoInterval = 2000;
constexpr int kSnapshotZ = 9000;

void setUpMenuButton(KVButton* button, const char* name) {
    if (!button) return;
    button->setName(name);
    button->setClickAniType(KVButton::ClickAniType::PressAndRelease);
    button->noClickMoveEffect();
}

bool storeAllowsRating() {
    const std::string store = KVUtils::getPlatformStoreName();
    return store != "Ostrel_InTouch" && store != "AUDIT";
}

void showMoreGames() {
    Common::sound.play(UtilSoundKey::m_popup);
    // A debug build opens the test menu here and never gets to the dialog with other games.
    if (DEBUG_APP) return TestGameMenu::show();
    KVUtils::showMoreGameDialog(CommonTemplate::valueOf("Google:THIS_APP_ID"), settings::kStoreSearchUrl);
}

/// Null without a file that can be read.
Sprite* addCover(PBase& page, const char* picture) {
    Sprite* cover = picture ? create<Sprite>(picture) : nullptr;
    if (!cover) return nullptr;
    // Only the width is fitted, and the height follows in proportion: a picture 2048 wide on a
    // visible width of 1024 is scaled by 0.5.
    cover->setScale(page.getVisibleSize().width / cover->getContentSize().width);
    cover->setAnchorPoint({0, 0});
    cover->setPosition(page.getVisibleOrigin());
    page.addChild(cover, kSnapshotZ);
    return cover;
}

Texture* takePhoto(PBase& page, const char* picture) {
    Sprite* cover = addCover(page, picture);
    Sprite* icon = page.addWatermark();
    // The cover and the watermark are on the page just for this call. They must be added before
    // it, and they go right after it so that the child doesn't keep seeing them.
    Texture* photo = KVUtils::captureScreen(&page, true);
    if (icon) icon->removeFromParent();
    if (cover) {
        cover->removeFromParent();
        TextureCache::instance().removeTexture(cover->getTexture());
    }
    return photo;
}

void sharePhoto() {
    const std::string path = KVUtils::saveLastScreenShot(true, false);
    // An empty path means that there is no saved picture to pass on, so nothing is shared.
    if (!path.empty()) KVUtils::sharePhoto(path, "", settings::kSocialAppId);
}

void mailPhoto() {
    std::string mail = CommonTemplate::valueOf("Google:EMAIL_SHARE");
    // The store's address goes into the template's placeholder first. The saved picture's path is
    // then joined to the very end with nothing in between, so the template's ending decides what
    // separates them.
    KVUtils::replace(mail, "%s", CommonTemplate::valueOf("Google:THIS_APP_STORE_URL_LONG"));
    KVUtils::callaction_void(PlatformAction::SendEMail, mail + KVUtils::saveLastScreenShot(true, false));
}

}  // namespace

// The menu

void PBase::initPopupMenu() {
    constexpr float kInset = 60;
    constexpr int kMainButtonZ = 100;
    constexpr int kMenuZ = 1000;
    if (m_popupMenu) return;

    m_popupMenu = create<ZVPopupMenu>(std::bind_front(&PBase::onPopupMenuClick, this));
    ZVPopupMenu& menu = *m_popupMenu;
    menu.setAutoCloseMenu(true);
    setUpMenuButton(menu.setMainButton("button/menu.png", m_visibleRect.minX() + kInset, m_visibleRect.maxY() - kInset,
                                       ZVToolbar::kMainTag, {}, kMainButtonZ),
                    "menu");
    setUpMenuButton(menu.addVerticalButton("button/music_on.png", ZVToolbar::kMusicTag), "music");
    setUpMenuButton(menu.addVerticalButton("button/camera.png", kCameraTag), "camera");
    if (storeAllowsRating()) setUpMenuButton(menu.addVerticalButton("button/rate.png", kRateTag), "rate");
    if (KVUtils::isMoreGameEnabled()) {
        setUpMenuButton(menu.addFixedVerticalButton("button/moregame.png", kMoreGamesTag), "moregame");
    }
    menu.setMusicButtonFile("button/music_on.png", "button/music_off.png");
    // This is the place that hidePopMenu counts from and showPopMenu returns to, so it has to be
    // saved before either runs.
    menu.saveCurrentPosition();
    m_topButtonLayer->addChild(&menu, kMenuZ);
}

void PBase::hidePopMenu(bool addBack) {
    // A snapshot shows the menu again when it closes, so hiding alone would not do.
    constexpr float kOffScreen = 1500;
    if (m_popupMenu) {
        m_popupMenu->setVisible(false);
        // Counted from the saved position, so hiding twice does no harm: a saved x of 0 gives
        // -1500 both times.
        m_popupMenu->setPositionX(m_popupMenu->getSavedPosition().x - kOffScreen);
    }
    if (addBack) addBackBtn();
}

void PBase::showPopMenu() {
    if (!m_popupMenu) return;
    // hidePopMenu changes both the place and the visibility, and both have to be undone for the
    // menu to be seen.
    m_popupMenu->restoreSavedPosition();
    m_popupMenu->setVisible(true);
}

void PBase::onPopupMenuClick(Node* button, KVTouchEvent* /*event*/) {
    switch (const int tag = button->getTag()) {
        case ZVToolbar::kMainTag:
            Common::sound.play(UtilSoundKey::m_button);
            UtilSound::play(UtilSoundKey::m_button);
            break;
        case kCameraTag:
            if (KVUtils::canClick("camera", kPhotoInterval)) showSnapshot(nullptr);
            break;
        case kRateTag: showInfoDialog(); break;
        case kMoreGamesTag: showMoreGames(); break;
        case ZVToolbar::kBackTag:
        case ZVToolbar::kSecondBackTag:
            Common::sound.play(UtilSoundKey::m_button);
            // The two back buttons share the sound and differ only in where they lead.
            Loading::gotoScene(tag == ZVToolbar::kBackTag ? GameNumber::ScooterRace : GameNumber::HairSalon);
            break;
        default: break;
    }
}

void PBase::showInfoDialog() {
    Common::sound.play(UtilSoundKey::m_popup);
    InfoDialog::open();
}

// The snapshot

void PBase::showSnapshot(const char* picture) {
    // Has to come before the capture, or the menu and the ad strip would be in the photo.
    onSnapshotBefore();
    Common::sound.play(UtilSoundKey::m_camera);
    // The photo is an argument, so it is complete before the dialog opens and the dialog can't be
    // in it.
    openSnapshotDialog(takePhoto(*this, picture));
}

Sprite* PBase::addWatermark() {
    constexpr float kMargin = 20;
    auto* icon = create<Sprite>("appIcon.png");
    // Without the icon file the photo is taken all the same, only without a watermark; takePhoto
    // allows for null.
    if (!icon) return nullptr;
    icon->setScale(TO_SCALE_HEIGHT);
    // The anchor is the lower right corner, which ends up 20 inside that corner of the visible
    // area at any scale.
    icon->setAnchorPoint({1, 0});
    icon->setPosition({m_visibleRect.maxX() - kMargin, m_visibleRect.minY() + kMargin});
    addChild(icon, kSnapshotZ);
    return icon;
}

void PBase::openSnapshotDialog(Texture* photo) {
    auto* dialog = ZVSnapshotLayerJson::snapShow("game/json/snapshot.json", photo, nullptr, 0);
    onSnapshotAfter();
    // With no dialog there will be no close button to press, so the menu and the ads are brought
    // back at once.
    if (!dialog) return onSnapshotClosed();

    dialog->setOnButtonClick(std::bind_front(&PBase::onSnapshotClick, this));
    dialog->setButtonLabelString("text1", MessageTemplate::textOf("snapshot:share"));
    dialog->setButtonLabelString("text2", MessageTemplate::textOf("snapshot:email"));
    dialog->setButtonLabelString("text3", MessageTemplate::textOf("snapshot:photos"));
}

void PBase::onSnapshotBefore() {
    if (m_popupMenu) m_popupMenu->setVisible(false);
    if (m_adStrip) m_adStrip->setVisible(false);
    KVUtils::hideAds();
    // A duration of zero puts the strip and the buttons in place without a slide. If the ads
    // already count as gone, the photo shows the buttons at rest and not halfway.
    refreshAdBanner(0);
}

void PBase::onSnapshotClick(Node* button, KVTouchEvent* /*event*/) {
    const std::string& name = button->getName();
    if (name == "button1") {
        Common::sound.play(UtilSoundKey::m_button);
        sharePhoto();
    } else if (name == "button2") {
        Common::sound.play(UtilSoundKey::m_button);
        mailPhoto();
    } else if (name == "button3" && KVUtils::canClick("photos", kPhotoInterval)) {
        Common::sound.play(UtilSoundKey::m_button);
        KVUtils::saveLastScreenShotToSystemAlbum("Hollimo", true, false);
    } else if (name == "close") {
        Common::sound.play(UtilSoundKey::m_close);
        onSnapshotClosed();
    }
}

void PBase::onSnapshotClosed() {
    if (m_popupMenu) m_popupMenu->setVisible(true);
    if (m_adStrip) m_adStrip->setVisible(true);
    // This only asks for the ads. The strip slides in later, when the page's polling finds them
    // visible.
    showGameAds();
    Common::showChartBoost(KVChartboostLocation::AfterSnapshot, true, false);
}

}  // namespace hollimo

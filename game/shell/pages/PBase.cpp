/*
 * Builds the parts that pages share and runs a page from its arrival to the end of its game. A
 * page calls init and then initSceneJson; the banner, music and game start once the fade has
 * ended. gameFinish takes the result once, keeps it in members and records it, and the finish
 * dialog reads it from there after the wait. If that dialog can't be made, the page leaves for the
 * houses by itself.
 */
#include "game/shell/pages/PBase.h"

#include "engine/scene/View.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/Umeng.h"
#include "game/data/progress/DataManager.h"
#include "game/shell/dialogs/GameFinishDialog.h"
#include "game/shell/kit/YVCreate.h"
#include "game/shell/kit/YVDelay.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/pages/Loading.h"

namespace hollimo {
namespace {

const char* musicOf(GameNumber game) {
    switch (game) {
        case GameNumber::ScooterRace: return "BGM:BGM_02";
        case GameNumber::HairSalon:
        case GameNumber::PhotoShow:
        case GameNumber::PosterStudio:
        case GameNumber::MatchThree: return "BGM:BGM_03";
        case GameNumber::MagicShow: return "BGM:BGM_05";
        default: return "BGM:BGM_01";
    }
}

}  // namespace

// Building

bool PBase::init() {
    if (!KVLayer::init()) return false;
    m_winSize = View::instance().getDesignSize();
    m_visibleRect = View::instance().getVisibleRect();
    // This is the visible top right corner less that of the design. With a design of 1000 by 600
    // and a visible area of 900 by 600 from x = 50, it is (950 - 1000, 600 - 600) = (-50, 0).
    m_designOffset = getVisibleOrigin() + getVisibleSize().toVec2() - YVNode::kDesignSize.toVec2();

    m_topButtonLayer = addButtonLayer();
    m_bottomButtonLayer = addButtonLayer();
    // Other pages, the houses among them, get no back key node here.
    if (isMiniGame() || getGameNumber() == GameNumber::Dress) {
        addChild(ZVToolbar::createBackKey([this] { leaveForHouses(); }));
    }
    initPopupMenu();
    initAdsBanner();
    // The menu has to be built before it can be hidden, so this follows initPopupMenu.
    if (isMiniGame()) hidePopMenu(true);
    return true;
}

KVLayer* PBase::addButtonLayer() {
    constexpr int kButtonLayerZ = 1000;
    auto* layer = create<KVLayer>();
    layer->saveCurrentPosition();
    addChild(layer, kButtonLayerZ);
    return layer;
}

bool PBase::initSceneJson(const char* layoutFile) {
    // The first layout stays: a later call succeeds without looking at its file name.
    if (m_layout) return true;
    m_layout = KVLayerJson::create(layoutFile);
    if (!m_layout) {
        // Loading names this file in its message when the houses can't be built.
        s_unreadableLayout = layoutFile;
        return false;
    }
    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint(kAnchorMiddle);
    m_layout->setPosition(m_winSize.center());
    addChild(m_layout, 0);
    return true;
}

std::string PBase::getGameName() const {
    return Common::getGameName(getGameNumber());
}

bool PBase::isMiniGame() const {
    return GameUtil::isUsefulGameNumber(toInt(getGameNumber()));
}

// On stage

void PBase::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    showGameAds();
    playGameBgMusic();
    startGame();
    // By then the scene before this one has let go of its pictures.
    runActionDelay(0.1F, Loading::purgeCaches);
    Umeng::gameIn(getGameNumber());
}

void PBase::playGameBgMusic() {
    Common::sound.playBackgroundMusic(musicOf(getGameNumber()));
}

void PBase::onExit() {
    KVLayer::onExit();
    KVUtils::hideAds();
}

// The end of a mini-game

void PBase::gameFinish(GameNumber game, int stars, float wait) {
    // A second call is ignored even if it brings other stars, so the result is recorded once and
    // one dialog is asked for.
    if (std::exchange(m_finished, true)) return;
    // Kept in members because the dialog may be created only after the wait, when the arguments
    // are gone.
    m_finishedGame = game;
    m_finishedStars = stars;

    disableNextBtn(true, true);
    disableBackButton(true);
    Umeng::gameFinish(game, stars);
    writeGameFinishData(game, stars);
    popupGameFinishDialog(wait);
}

void PBase::writeGameFinishData(GameNumber game, int stars) {
    const int performer = GameUtil::getInstance()->getGamePersonTag();
    // Without a performer, or with a game or star number out of use, nothing is written; the
    // finish dialog still comes.
    if (performer != 0 && GameUtil::isUsefulGameNumber(toInt(game)) && GameUtil::isUsefulLevelUpNumber(stars)) {
        DataManager::gameFinsih(performer, toInt(game), stars);
    }
}

void PBase::popupGameFinishDialog(float wait) {
    // A wait of zero or less shows the dialog within this call.
    if (wait <= 0) return createFinishDialog();
    // The wait hangs on a node made for this page and ends with it, so the callback doesn't reach
    // a page that has gone.
    YVDelay::callback(YVCreate::nullNode(this), wait, [this] { createFinishDialog(); });
}

void PBase::createFinishDialog() {
    constexpr int kDialogZ = 9999;
    constexpr uint8_t kMaskOpacity = 150;

    // The music plays on through the wait and stops only now, as the dialog is about to come.
    KVUtils::stopBackgroundMusic();
    auto* dialog = GameFinishDialog::create(m_finishedStars, m_finishedGame);
    // The page's own buttons are gone, so without the dialog there would be no way on.
    if (!dialog) return Loading::gotoSceneSoon(this, GameNumber::Houses);
    // At 9999 the dialog lies above the two button layers, which are at 1000.
    addChild(dialog, kDialogZ);
    dialog->setMaskOpacity(kMaskOpacity);
    dialog->show(ZVModalDialogAnimationTypeEx::Overshoot);
}

}  // namespace hollimo

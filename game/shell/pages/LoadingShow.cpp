/*
 * Stages what is seen and heard while a page is on its way. A mini-game gets a timeline with a
 * sign, a poster and narration; other pages get a board that closes and then a star. The layout is
 * prepared during init, but nothing of the main show starts until the fade to the loading scene
 * has ended. Both versions finish in endShow, which starts the actual loading. The completion
 * listeners drive the second version from one animation to the next.
 */
#include "engine/scene/View.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSoundNode.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/pages/Loading.h"

namespace hollimo {
namespace {

constexpr const char* kDressNarration = "P021:aside_dress";
constexpr const char* kBoardClosing = "aniClose";
constexpr const char* kStarAppearing = "aniAppear";

}  // namespace

// Setting the scene

void Loading::initLayout() {
    m_layout = KVLayerJson::create(isNormalGame() ? "game/json/P033_loading01.json" : "game/json/p034_loading02.json");
    // Without a layout m_layout, m_board and m_goldStar stay null, and the later steps test for
    // that and go straight to the end.
    if (!m_layout) return;
    m_layout->setIgnoreAnchorPointForPosition(false);
    // The anchor is the middle of the bottom edge, so half the design width centres the layout: in
    // a design 1000 wide it stands at x = 500.
    m_layout->setAnchorPoint({0.5F, 0});
    m_layout->setPosition({View::instance().getDesignSize().width / 2, 0});
    m_layout->playAnimationOnly("aniLoading", false, true);
    addChild(m_layout);

    // Both are called only after the test for null above, so they use m_layout without one of
    // their own.
    isNormalGame() ? initJson01() : initJson02();
    if (Node* notice = m_layout->getSubNode("HealthNotice")) {
        // The flag is used up only when the store name matches, because the right side of && isn't
        // evaluated otherwise. So the notice is seen once in a run at most.
        notice->setVisible(KVUtils::getPlatformStoreName() == "AUDIT" && std::exchange(s_healthNoticeDue, false));
    }
}

void Loading::initJson01() {
    if (KVSkeletonAnimation* role = m_layout->getSubSkeleton("role")) {
        role->setSkin("pifu" + to2Number(GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag())));
    }
    if (KVSprite* sign = m_layout->getSubSprite("sign")) {
        sign->loadSpriteTexture("game/loading/sign/loading_sign" + to3Number(toInt(m_game)) + ".png", false);
    }
    showPoster();
}

void Loading::showPoster() {
    KVSprite* picture = m_layout->getSubSprite("pic");
    KVSprite* poster =
        picture && GameUtil::loadingAdsExist() ? create<KVSprite>(GameUtil::getLoadingAdsFile()) : nullptr;
    // Without the picture node, the ad file or a sprite made from it, the layout's own picture
    // stays as it is.
    if (!poster) return;

    const Size size = picture->getContentSize();
    poster->setName("poster");
    poster->setRotation(picture->getRotation());
    poster->setPosition(picture->getPosition());
    // Each axis is scaled on its own to fill the picture's place: for 300 by 200, a poster of 600
    // by 200 gets 0.5 and 1, and so is squeezed in width.
    poster->setScale(size.width / poster->getContentSize().width, size.height / poster->getContentSize().height);
    picture->getParent()->addChild(poster, picture->getLocalZOrder());
    // The picture goes last, since its size, rotation, position, parent and order are all read
    // from it above.
    picture->removeFromParent();
}

void Loading::initJson02() {
    m_board = m_layout->getSubSkeleton("loadboard");
    m_goldStar = m_layout->getSubSkeleton("goldstar");
    if (m_board) m_board->setCompleteListener(std::bind_front(&Loading::onBoardComplete, this));
    if (m_goldStar) {
        m_goldStar->setVisible(false);
        m_goldStar->setCompleteListener(std::bind_front(&Loading::onGoldStarComplete, this));
    }
}

// The show. Whatever is missing from it is skipped, so that the page comes all the same.

void Loading::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    // Another change of page may have begun during the fade; this one must then stay silent.
    if (m_abandoned) return;
    m_sound->setOpen(true);
    if (isNormalGame()) {
        m_sound->play("P033:aside_P" + to3Number(toInt(m_game)) + "In");
        playJsonAniamtion();
    } else {
        if (m_game == GameNumber::Dress) m_sound->play(kDressNarration);
        closeBoard();
    }
}

void Loading::playJsonAniamtion() {
    const auto end = [this] {
        YVSound::stop(UtilSoundKey::m_common007);
        endShow();
    };
    m_sound->play(UtilSoundKey::m_common007);
    KVActionTimeline* play = m_layout ? m_layout->playAnimationOnly("loading") : nullptr;
    // The end is handed to both calls and may come by either; endShow acts only the first time.
    onLastFrame(followFrameEvents(play, end, m_sound), end);
}

void Loading::closeBoard() {
    // If there is no board, or it can't play its closing, no completion would come to carry the
    // show on.
    if (!m_board || !m_board->playAnimation(kBoardClosing)) return endShow();
    runActionDelay(0.2F, [this] { m_sound->play(UtilSoundKey::m_common008); });
}

void Loading::onBoardComplete(int track, int /*loops*/) {
    // The name is read before the next line starts another animation. That one reports here too
    // when it completes, and the test keeps it from bringing on the star again.
    const bool hasClosed = m_board->getAnimationName(track) == kBoardClosing;
    m_board->playAnimation("aniIdleclose");
    if (!hasClosed) return;

    if (!m_goldStar) return endShow();
    m_goldStar->setToSetupPose();
    m_goldStar->setVisible(true);
    if (!m_goldStar->playAnimation(kStarAppearing)) return endShow();
    m_goldStar->update(0);
}

void Loading::onGoldStarComplete(int track, int /*loops*/) {
    // As with the board, only the end of the appearing counts, not that of the animation started
    // below.
    const bool hasAppeared = m_goldStar->getAnimationName(track) == kStarAppearing;
    m_goldStar->playAnimation("aniRoot");
    if (!hasAppeared) return;

    // The timer comes before the direct call, which removes it again if there is nothing to wait
    // for.
    schedule(kWaitTimer, [this](float seconds) { updateWaitSound(seconds); });
    updateWaitSound(0);
}

/// Loading stops every sound, so the narrator has to finish first.
void Loading::updateWaitSound(float /*seconds*/) {
    if (m_game == GameNumber::Dress && YVSound::isPlaying(kDressNarration)) return;
    // The loading uses the same timer name for its own wait, so this one has to be gone by then.
    unschedule(kWaitTimer);
    endShow();
}

void Loading::endShow() {
    // The exchange lets doLoading start once, however many animations or timers report the end;
    // m_ready is also what the wait for the built page looks at.
    if (!m_abandoned && !std::exchange(m_ready, true)) doLoading();
}

}  // namespace hollimo

/*
 * Makes a page's next and back buttons in the upper corners and runs them from the first
 * appearance to the change of scene. The next button is made disabled, and enableNextBtn and
 * disableNextBtn then switch it, with the enabled flag and the opacity telling how far it has
 * come. Its hints are endless actions, so enabling clears the old ones before starting new ones. A
 * finished click goes to nextCallback, or for the back button, in a mini game, to the houses.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/DebugSwitches.h"
#include "game/data/Umeng.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PBase.h"

namespace hollimo {
namespace {

// The sparkle and the appearance have tags of their own, so that disableNextBtn can stop them by
// name and leave the pulse alone.
constexpr int kSparkleTag = 1549;
constexpr int kAppearTag = 1550;
constexpr float kFadeOutSeconds = 0.1F;

void sparkle(Node* button) {
    KVUtils::playParticle("particles/next.plist", button);
}

}  // namespace

KVButton* PBase::addCornerButton(const char* picture, bool onTheRight) {
    constexpr float kMargin = 20;
    constexpr int kButtonZ = 50;

    auto* button = create<KVButton>(picture);
    if (!button) {
        // Unseen, but where it is expected: the child can still go on.
        button = create<KVButton>();
        button->setContentSize({100, 100});
    }
    // The anchor is the middle, so half the size goes on top of the margin: a button of 100 by 100
    // has its middle 70 from both edges.
    const Vec2 inset = button->getContentSize().center() + Vec2{kMargin, kMargin};
    button->setName(onTheRight ? "next" : "back");
    button->setAnchorPoint(kAnchorMiddle);
    button->setPosition(
        {onTheRight ? m_visibleRect.maxX() - inset.x : m_visibleRect.minX() + inset.x, m_visibleRect.maxY() - inset.y});
    button->saveCurrentPosition();
    button->saveCurrentScale();
    button->setTouchSwallowsTouches(true);
    button->noClickMoveEffect();
    m_topButtonLayer->addChild(button, kButtonZ);
    return button;
}

// Next

void PBase::addNextBtn(bool showNow) {
    if (m_nextButton) return;
    m_nextButton = addCornerButton("game/common/next.png", true);
    m_nextButton->setOnTouchAble(std::bind_front(&PBase::onNextTouchAble, this));
    m_nextButton->setOnWillMoveTo(std::bind_front(&PBase::onNextWillMoveTo, this));
    m_nextButton->setOnTouchEnded(std::bind_front(&PBase::onNextTouchEnd, this));
    // It has to start disabled, since enableNextBtn returns at once for a button that is enabled.
    m_nextButton->setEnabled(false);
    m_nextButton->setOpacity(showNow ? 255 : 0);
    if (showNow) enableNextBtn(true);
}

void PBase::enableNextBtn(bool animated) {
    constexpr uint8_t kLeastShownOpacity = 200;
    if (!m_nextButton || m_nextButton->isEnabled()) return;
    // This also ends a fade-out left by disableNextBtn, which would otherwise go on hiding the
    // button, and the old pulse, which would run beside the new one.
    m_nextButton->stopAllActions();
    repeatDelayTipNextBtn();

    // A button that is nearly opaque skips the entrance. That is also the way of addNextBtn(true),
    // which has set 255 just before.
    if (!animated || m_nextButton->getOpacity() >= kLeastShownOpacity) {
        m_nextButton->setOpacity(255);
        m_nextButton->setEnabled(true);
        return;
    }
    const auto announce = [this] {
        Common::sound.play(UtilSoundKey::m_common011);
        sparkle(m_nextButton);
    };
    // Touches count only from the last step on. The tag matters: if disableNextBtn could not stop
    // this sequence, that step would enable the button again afterwards.
    m_nextButton->runAction(
        sequence(after(0.2F, announce), fadeIn(0.01F), call([this] { m_nextButton->setEnabled(true); })), kAppearTag);
}

void PBase::repeatDelayTipNextBtn() {
    if (!m_nextButton) return;
    const float scale = m_nextButton->getSavedScale();
    // One beat swells to a multiple of the saved scale and returns to it. With a saved scale of
    // 0.8 and a factor of 1.2 it goes to 0.96 and back to 0.8.
    const auto beat = [scale](float seconds, float factor) {
        return sequence(scaleTo(seconds, factor * scale), scaleTo(0.1F, scale));
    };
    // A pulse stopped halfway leaves the button at an odd size, so the new one starts from the
    // saved scale.
    m_nextButton->setScale(scale);
    m_nextButton->runAction(
        repeatForever(sequence(delay(0.2F), beat(0.07F, 1.2F), beat(0.08F, 1.1F), beat(0.09F, 1.05F), delay(2))));
    m_nextButton->runAction(repeatForever(sequence(delay(15), callWithTarget(sparkle))), kSparkleTag);
}

void PBase::disableNextBtn(bool hides, bool fades) {
    if (!m_nextButton) return;
    m_nextButton->stopAllActionsByTag(kSparkleTag);
    m_nextButton->stopActionByTag(kAppearTag);
    m_nextButton->setEnabled(false);
    if (hides && fades) {
        m_nextButton->runAction(fadeOut(kFadeOutSeconds));
    } else if (hides) {
        m_nextButton->setOpacity(0);
    }
}

bool PBase::onNextTouchAble(Node* button, KVTouchEvent* /*event*/) {
    pressButton(button);
    return true;
}

void PBase::onNextTouchEnd(Node* button, KVTouchEvent* event) {
    releaseButton(button);
    // The page may have taken the button away while the finger was on it.
    if (!m_nextButton->isEnabled()) return disableNextBtn(m_nextButton->getOpacity() < 255, true);
    // A touch that was no click, such as a drag, leads nowhere and only starts the hints anew.
    event->isClick() ? nextCallback() : repeatDelayTipNextBtn();
}

// Back

void PBase::addBackBtn() {
    if (m_backButton) return;
    m_backButton = addCornerButton("game/common/back.png", false);
    m_backButton->setOnTouchAble(std::bind_front(&PBase::onBackTouchAble, this));
    m_backButton->setOnWillMoveTo(std::bind_front(&PBase::onBackWillMoveTo, this));
    m_backButton->setOnTouchEnded(std::bind_front(&PBase::onBacKTouchEnd, this));
}

void PBase::disableBackButton(bool fades) {
    if (!m_backButton) return;
    m_backButton->setEnabled(false);
    if (fades) m_backButton->runAction(fadeOut(kFadeOutSeconds));
}

bool PBase::onBackTouchAble(Node* button, KVTouchEvent* /*event*/) {
    pressButton(button);
    return true;
}

void PBase::onBacKTouchEnd(Node* button, KVTouchEvent* event) {
    releaseButton(button);
    if (!event->isClick() || !isMiniGame()) return;
    if (DEBUG_APP) logDebug("%s: %s", __func__, "PBase back button clicked --->");
    leaveForHouses();
}

void PBase::leaveForHouses() {
    // Disabled before the change of scene is asked for, so that the button is already off while
    // the change is pending.
    disableBackButton(true);
    Umeng::gameBack(getGameNumber());
    Loading::gotoSceneSoon(this, GameNumber::Houses);
}

void PBase::onBackButtonClicked(Node* /*button*/, KVTouchEvent* /*event*/) {
    // The sound comes outside mini games too; only the way to the houses is kept to them.
    Common::sound.play(UtilSoundKey::m_button);
    if (!isMiniGame()) return;
    Umeng::gameBack(getGameNumber());
    disableBackButton(true);
    Loading::gotoScene(GameNumber::Houses);
}

}  // namespace hollimo

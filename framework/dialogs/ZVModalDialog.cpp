/*
 * Takes a modal dialog from hidden to shown to closed. Showing enables the content, stretches the
 * mask over the window and starts the animation; closing disables the content, fades the mask,
 * tells the owner, schedules the hiding and animates the content away. The content's enabled state
 * bars a second close, and its saved scale is the size it returns to on each showing.
 */
#include "framework/dialogs/ZVModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr int kBackKeyZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;

Rect windowRect() {
    return {{}, View::instance().getDesignSize()};
}

void catchTouchesQuietly(KVBase* node) {
    node->setClickAble(true);
    node->setTouchSwallowsTouches(true);
    node->noClickMoveEffect();
}

}  // namespace

bool ZVModalDialog::init(KVBase* content, bool removeOnClose) {
    if (!content || !KVLayer::init()) return false;
    m_removeOnClose = removeOnClose;
    setVisible(false);
    catchTouchesQuietly(this);
    setCustomizeTouchRect(windowRect(), false);

    m_mask = create<ColorLayer>(withAlpha(kBlack, 0));
    addChild(m_mask, kMaskZ);
    adoptContent(content);
    setKeyEscapeClose(true);
    return true;
}

void ZVModalDialog::adoptContent(KVBase* content) {
    // Saved before any animation alters it, because later animations multiply this scale.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    catchTouchesQuietly(content);
    // Must come before the disabling, or `show` would restore a disabled content.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    m_content = content->nodeInstance();
    addChild(m_content, kContentZ);
}

// Showing

void ZVModalDialog::show(int type) {
    // A closing dialog stays visible until its delayed hiding, so it can't be shown again before
    // that.
    if (isVisible()) return;
    m_shownType = type;
    m_shown = false;
    m_content->setVisible(false);
    getContentBase()->restoreSavedEnabled(true);
    setVisible(true);
    coverWindowWithMask();
    doShowMaskLayer();
    doShowAnimation(type);
}

void ZVModalDialog::coverWindowWithMask() {
    // The window is converted to the dialog's own coordinates, so the mask fits even if the dialog
    // is moved or scaled.
    const Rect cover = transformRect(getWorldToNodeTransform(), windowRect());
    m_mask->setPosition(cover.origin);
    m_mask->setContentSize(cover.size);
}

void ZVModalDialog::doShowMaskLayer() {
    fadeMaskTo(m_maskOpacity);
}

void ZVModalDialog::doShowAnimation(int type) {
    KVBase* content = getContentBase();
    const float scale = content->getSavedScale();
    m_content->stopAllActions();
    m_content->setScale(0.5F * scale);

    TimedAction* grow = nullptr;
    switch (ZVModalDialogAnimationType{type}) {
        case ZVModalDialogAnimationType::Pop:
            // With a saved scale of 0.8 the content goes from 0.4 to 0.96, 0.64 and 0.8.
            grow = sequence(scaleTo(0.2F, 1.2F * scale), scaleTo(0.1F, 0.8F * scale), scaleTo(0.1F, scale));
            break;
        case ZVModalDialogAnimationType::EaseBack: grow = eased(Ease::BackOut, scaleTo(0.5F, scale)); break;
        // For any other type the content is left hidden at half size, so an override has to make
        // it visible and call `onDialogShown` itself.
        default: return;
    }
    content->runActionFadeInSavedOpacity(0.3F, 0, true);
    // Qualified, because plain `show` would find the dialog's own method.
    m_content->runAction(sequence(engine::show(), grow, call([this] { onDialogShown(); })));
}

void ZVModalDialog::onDialogShown() {
    m_shown = true;
    notify(m_onShown, this);
}

// While it shows

bool ZVModalDialog::touchBegan(const Touch& touch) {
    // A touch on the content is declined here, so it never counts as a click outside.
    if (!isVisible() || !isEnabled() || getContentBase()->containsTouchLocation(touch)) return false;
    return KVLayer::touchBegan(touch);
}

void ZVModalDialog::setClickOutsideClose(bool on) {
    setOnClick(on ? KVTouchCallback([this](Node*, KVTouchEvent*) { invokeOrClose(); }) : nullptr);
}

void ZVModalDialog::setKeyEscapeClose(bool on) {
    if (on && !m_backKey) {
        m_backKey = ZVToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(m_backKey, kBackKeyZ);
    } else if (!on && m_backKey) {
        m_backKey->removeFromParent();
        m_backKey = nullptr;
    }
}

void ZVModalDialog::invokeOrClose() {
    // The back button goes before the close button.
    Node* node = KVUtils::findChildByTag(m_content, ZVToolbar::kBackTag);
    if (!node) node = KVUtils::findChildByTag(m_content, ZVToolbar::kCloseTag);
    const KVBase* button = convertToKVBase(node);
    if (!button || !button->getOnClick()) return close();

    // A button that is disabled or hidden blocks the request: nothing is clicked and the dialog
    // stays open.
    if (button->isEnabled() && KVUtils::isVisibleInParent(node)) notify(button->getOnClick(), node, nullptr);
}

// Closing

void ZVModalDialog::close(int type) {
    if (!m_content || !getContentBase()->isEnabled()) return;
    // Disabled before the callbacks run, so that a `close` from inside one returns at once.
    getContentBase()->setEnabled(false, true);
    // Has to precede `doCloseHide`, whose actions run on the dialog itself and would be stopped
    // too.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == kAsShown ? m_shownType : type);
}

void ZVModalDialog::doHideMaskLayer() {
    fadeMaskTo(0);
}

void ZVModalDialog::doEventClosed() {
    notify(m_onClose, this);
}

void ZVModalDialog::doCloseHide() {
    // Outlasts both closing animations, of 0.4 and 0.5 seconds, and the default mask fade; a mask
    // duration above 0.6 is cut short. Removal follows the hiding.
    runAction(sequence(delay(0.6F), hide()));
    if (m_removeOnClose) runActionDelayRemoveSelf(0.7F);
}

void ZVModalDialog::doCloseAnimation(int type) {
    KVBase* content = getContentBase();
    const float scale = content->getSavedScale();
    // Closing during the show animation also drops its last action, so the shown callback doesn't
    // run.
    m_content->stopAllActions();

    switch (ZVModalDialogAnimationType{type}) {
        case ZVModalDialogAnimationType::Pop:
            content->runActionFadeOut(0.2F, 0.2F);
            m_content->runAction(sequence(scaleTo(0.2F, 1.3F * scale), scaleTo(0.2F, 0.1F * scale), hide()));
            break;
        case ZVModalDialogAnimationType::EaseBack:
            content->runActionFadeOut(0.2F, 0.3F);
            m_content->runAction(sequence(spawn(fadeOut(0.5F), eased(Ease::BackIn, scaleTo(0.5F, 0.5F))), hide()));
            break;
    }
}

void ZVModalDialog::fadeMaskTo(uint8_t opacity) {
    // Ends a fade still under way, so that the new one starts from the opacity reached and doesn't
    // compete with it.
    m_mask->stopAllActions();
    m_mask->runAction(fadeTo(m_maskDuration, opacity));
}

}  // namespace hollimo

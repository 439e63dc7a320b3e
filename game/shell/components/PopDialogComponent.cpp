/*
 * Wraps a layout in a modal dialog, centres it in the parent and passes the dialog's events to
 * virtual hooks. The layout and dialog pointers are the shared state: newPopDialog refuses while
 * either is set, and popDialogExit clears both once closing is done, which makes room for the
 * next.
 */
#include "game/shell/components/PopDialogComponent.h"

#include "game/shell/kit/YVNode.h"

namespace hollimo {

void PopDialogComponent::newPopDialog(const std::string& layoutFile, Node* parent, int tag, int maskOpacity,
                                      ZVModalDialogAnimationTypeEx showType) {
    if (m_dialog || m_layout || !parent) return;
    m_layout = KVLayerJson::create(layoutFile);
    if (!m_layout) return;
    m_tag = tag;
    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint(kAnchorMiddle);

    m_dialog = create<ZVModalDialogEx>(m_layout.get(), true);
    m_dialog->setMaskOpacity(static_cast<uint8_t>(maskOpacity));
    parent->addChild(m_dialog);
    YVNode::in_parent_percentage(m_dialog, 0.5F, true);
    YVNode::in_parent_percentage(m_dialog, 0.5F, false);
    // Both pointers are set by now, so an override may call initBtnClose; it runs before show, so
    // the content is ready when the dialog appears.
    loadDialog();

    m_dialog->setOnDialogShown([this](ZVModalDialog* dialog) { popDialogShow(dialog); });
    m_dialog->setOnDialogClose([this](ZVModalDialog* dialog) { popDialogClose(dialog); });
    m_dialog->setOnDialogCloseDone([this](ZVModalDialog*) { popDialogExit(); });
    m_dialog->setKeyEscapeClose(true);
    m_dialog->show(showType);
}

void PopDialogComponent::initBtnClose(const std::string& name) {
    KVBase* button = isSafeDialog() ? m_layout->getSubBase(name) : nullptr;
    if (!button) return;
    button->setOnClick([this, button](Node*, KVTouchEvent*) {
        if (!m_dialog) return;
        // Disabled at once, so that a second click cannot ask for another close while the dialog
        // is closing.
        button->setEnabled(false);
        m_loaded = false;
        m_dialog->close();
    });
}

void PopDialogComponent::enableBtnClose(bool enabled, const std::string& name) {
    if (KVBase* button = isSafeDialog() ? m_layout->getSubBase(name) : nullptr) button->setEnabled(enabled);
}

void PopDialogComponent::popDialogExit() {
    m_layout = nullptr;
    m_dialog = nullptr;
    m_tag = 0;
}

}  // namespace hollimo

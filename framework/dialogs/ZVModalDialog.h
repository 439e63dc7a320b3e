#pragma once

#include "framework/nodes/KVLayer.h"

namespace hollimo {

class ZVModalDialog;

using ZVDialogCallback = std::function<void(ZVModalDialog*)>;

/// The animations of the plain dialog. Derived dialogs go on counting, so types travel as integers.
enum class ZVModalDialogAnimationType { Pop = 1, EaseBack = 2 };

/// Shows one framework node above a dimming mask and takes every touch beside it. The back key closes it.
class ZVModalDialog : public KVLayer {
public:
    /// For `close`: the type that the dialog was shown with.
    static constexpr int kAsShown = -1;

    /// The dialog begins hidden, with everything in the content disabled until it is shown.
    bool init(KVBase* content, bool removeOnClose);

    /// Ignored while the dialog is visible.
    virtual void show(int type);
    void show(ZVModalDialogAnimationType type) { show(static_cast<int>(type)); }
    /// Ignored while the content is disabled, as it is from the first `close` on.
    virtual void close(int type = kAsShown);
    bool isShowing() const { return isVisible(); }
    /// Visible, and done with its show animation.
    bool isShown() const { return isVisible() && m_shown; }

    Node* getContentNode() const { return m_content; }
    KVBase* getContentBase() const { return convertToKVBase(m_content); }

    void setMaskOpacity(uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskDuration = seconds; }

    void setOnDialogShown(ZVDialogCallback callback) { m_onShown = std::move(callback); }
    /// Runs as the closing begins.
    void setOnDialogClose(ZVDialogCallback callback) { m_onClose = std::move(callback); }
    void setOnClickOutside(KVTouchCallback callback) { setOnClick(std::move(callback)); }
    /// Off also lets touches beside the content through to what lies under the dialog.
    void setClickOutsideClose(bool on);
    void setKeyEscapeClose(bool on);

    bool touchBegan(const Touch& touch) override;

protected:
    /// Clicks the content's back or close button; without one that has a callback, closes.
    virtual void invokeOrClose();

    virtual void doShowMaskLayer();
    virtual void doShowAnimation(int type);
    virtual void onDialogShown();

    virtual void doHideMaskLayer();
    virtual void doEventClosed();
    virtual void doCloseHide();
    virtual void doCloseAnimation(int type);

    bool isRemoveOnClose() const { return m_removeOnClose; }

private:
    void adoptContent(KVBase* content);
    void coverWindowWithMask();
    void fadeMaskTo(uint8_t opacity);

    RefPtr<Node> m_content, m_mask, m_backKey;
    bool m_removeOnClose = false;
    bool m_shown = false;
    int m_shownType = 0;
    uint8_t m_maskOpacity = 150;
    float m_maskDuration = 0.5F;
    ZVDialogCallback m_onShown, m_onClose;
};

}  // namespace hollimo

#pragma once

#include "framework/layout/KVLayerJson.h"
#include "game/shell/dialogs/ZVModalDialogEx.h"

namespace hollimo {

/// Shows one layout at a time as a pop-up dialog. A derived component fills it, and must outlive it.
class PopDialogComponent {
public:
    virtual ~PopDialogComponent() = default;

    /// Ignored while a dialog is held.
    virtual void newPopDialog(const std::string& layoutFile, Node* parent, int tag, int maskOpacity,
                              ZVModalDialogAnimationTypeEx showType);
    virtual bool isSafeDialog() const { return m_dialog && m_layout; }

    /// Makes the layout's part of that name close the dialog.
    virtual void initBtnClose(const std::string& name);
    virtual void enableBtnClose(bool enabled, const std::string& name);

protected:
    /// The dialog has been made, and is about to show.
    virtual void loadDialog() { m_loaded = false; }
    virtual void popDialogShow(ZVModalDialog* /*dialog*/) {}
    virtual void popDialogClose(ZVModalDialog* /*dialog*/) {}
    /// The dialog has gone.
    virtual void popDialogExit();

    WeakPtr<KVLayerJson> m_layout;
    WeakPtr<ZVModalDialogEx> m_dialog;
    bool m_loaded = false;
    int m_tag = 0;
};

}  // namespace hollimo

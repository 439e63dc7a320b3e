#pragma once

#include "framework/dialogs/ZVModalDialog.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

/// How a dialog comes; it goes the same way backwards. The first two are those of the plain dialog.
enum class ZVModalDialogAnimationTypeEx {
    Pop = 1,
    EaseBack,
    Overshoot,
    Grow,
    Shrink,
    FromAbove,
    FromBelow,
    Squash,
    Instant
};

/// A modal dialog with more ways to come and go, sounds, and buttons that pop in one after another.
class ZVModalDialogEx : public ZVModalDialog {
public:
    using ZVModalDialog::show;
    void show(ZVModalDialogAnimationTypeEx type) { show(static_cast<int>(type)); }

    /// Runs when the close animation has ended.
    void setOnDialogCloseDone(ZVDialogCallback callback) { m_onCloseDone = std::move(callback); }

    /// A sprite of the content, which is a layout, that pops in with every show.
    void addAniButton(std::string name) { m_animatedButtons.push_back(std::move(name)); }
    void setAddButtonInterval(float seconds) { m_buttonInterval = seconds; }
    void playButtonShowAni();

protected:
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    virtual void onDialogClosedDone();

private:
    /// Each puts the content where its animation begins and gives that animation; null for a type that has none.
    TimedAction* prepareShow(ZVModalDialogAnimationTypeEx type);
    TimedAction* prepareClose(ZVModalDialogAnimationTypeEx type);
    void fadeContentIn(float seconds);
    Vec2 getPlaceOffScreen(bool above) const;

    std::vector<std::string> m_animatedButtons;
    ZVDialogCallback m_onCloseDone;
    float m_buttonInterval = 0.2F;
};

}  // namespace hollimo

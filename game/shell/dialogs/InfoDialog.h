#pragma once

#include "framework/dialogs/ZVModalDialog.h"

namespace hollimo {

/// The dialog for parents: write to us, or rate the game.
class InfoDialog : public ZVModalDialog {
public:
    /// Shows one on the running scene; nothing when its layout can't be read.
    static void open();
    bool init();

private:
    void dismiss();
    static void sendFeedback();
    static void askForRating();
};

}  // namespace hollimo

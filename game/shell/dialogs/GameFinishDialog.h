#pragma once

#include "game/data/GameNumber.h"
#include "game/data/ToNumberComplete.h"
#include "game/shell/dialogs/ZVModalDialogEx.h"

namespace hollimo {

class KVLayerJson;
class KVSprite;

/// Ends a mini-game: the performer stands beside a heart for each star, or invites the child to try again.
class GameFinishDialog : public ZVModalDialogEx, public ToNumberComplete {
public:
    /// Any score but 1 to 3 is a failure. Null when the layout can't be read or lacks its button.
    static GameFinishDialog* create(int stars, GameNumber game);
    bool init(KVBase* content, int stars, GameNumber game, bool removeOnClose);

    void onEnterTransitionDidFinish() override;

private:
    static KVLayerJson* createFinishJson();
    void placePerformer();
    KVSprite* captionButton(const char* name, const char* message) const;

    /// Lights the next heart; after the last, congratulates.
    void succeedWay();
    void faildWay();

    void registerTouch(KVBase* button, bool home);
    void setBtnEnable(bool enabled);
    // The handlers of the button that leads home, and of the one that starts the game again.
    static bool onBtnOkTouchAble(Node* button, KVTouchEvent* event);
    static bool onBtnOkWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    void onBtnOkTouchEnded(Node* button, KVTouchEvent* event) { leaveOnClick(button, event, GameNumber::Houses); }
    static bool onBtnRetryTouchAble(Node* button, KVTouchEvent* event) { return onBtnOkTouchAble(button, event); }
    static bool onBtnRetryWillMoveTo(Node* /*button*/, KVTouchEvent* /*event*/) { return false; }
    void onBtnRetryTouchEnded(Node* button, KVTouchEvent* event) { leaveOnClick(button, event, m_game); }
    void leaveOnClick(Node* button, const KVTouchEvent* event, GameNumber target);

    RefPtr<KVLayerJson> m_layout;
    RefPtr<KVSprite> m_firstButton, m_secondButton;
    int m_stars = 0;
    GameNumber m_game = GameNumber::Houses;
    bool m_success = false;
    int m_heartsPlayed = 0;
    bool m_leaving = false;
};

}  // namespace hollimo

/*
 * Shows how a game ended and leads away from it. init turns the stars into success or failure and
 * picks the buttons and words to match. After the page transition and a short wait, either the
 * hearts play one by one or the retry animation runs. The buttons get their touch handlers only in
 * the callbacks given to followFrameEvents, and m_leaving lets one click at most start the change
 * of scene.
 */
#include "game/shell/dialogs/GameFinishDialog.h"

#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/GameUtil.h"
#include "game/data/config/MessageTemplate.h"
#include "game/data/sound/UtilSound.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/data/sound/YVSoundNode.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/kit/YVCreate.h"
#include "game/shell/kit/YVDelay.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/role/Role.h"

namespace hollimo {

// Building

GameFinishDialog* GameFinishDialog::create(int stars, GameNumber game) {
    // A layout that failed to load reaches init as null, where the check after the cast turns it
    // down.
    return engine::create<GameFinishDialog>(createFinishJson(), stars, game, true);
}

KVLayerJson* GameFinishDialog::createFinishJson() {
    KVLayerJson* layout = KVLayerJson::create("game/json/P036_finish.json");
    if (!layout) return nullptr;
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(kAnchorMiddle);
    layout->setPosition(View::instance().getDesignSize().center());
    return layout;
}

bool GameFinishDialog::init(KVBase* content, int stars, GameNumber game, bool removeOnClose) {
    m_layout = dynamic_cast<KVLayerJson*>(content);
    if (!m_layout || !ZVModalDialogEx::init(content, removeOnClose)) return false;
    // Escape is switched off so that the player leaves by a button, which also chooses the next
    // scene.
    setKeyEscapeClose(false);
    setOpacity(255);
    m_stars = stars;
    m_game = game;
    m_success = GameUtil::isUsefulLevelUpNumber(stars);

    placePerformer();
    // Success uses "button_next" alone. Failure uses "button_ok" to retry, under the same caption
    // message, and "button_back" to go home.
    m_firstButton = captionButton(m_success ? "button_next" : "button_ok", "P036:button_next");
    if (!m_success) m_secondButton = captionButton("button_back", "P036:button_back");
    if (Node* otherWords = m_layout->getSubNode(m_success ? "word_02" : "word_01")) otherWords->setVisible(false);
    // Only the first button is required; registerTouch and setBtnEnable both pass over a missing
    // second one.
    return m_firstButton != nullptr;
}

void GameFinishDialog::placePerformer() {
    Node* placeholder = m_layout->getSubNode("role");
    Node* layer = m_layout->getSubNode("roleLayer");
    // The performer is optional: without both nodes the dialog goes on and leaves the layout as it
    // is.
    if (!placeholder || !layer) return;

    const int number = GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag());
    if (Role* performer = engine::create<Role>(number, true)) {
        performer->setPosition(placeholder->getPosition());
        performer->setScaleXY(placeholder->getScaleXY());
        layer->addChild(performer, placeholder->getLocalZOrder());
        performer->setFinishDialogLoop(m_success);
    }
    // Removed last, because the performer takes its position, scale and order from it. It goes
    // even when no performer could be made.
    placeholder->removeFromParent();
}

KVSprite* GameFinishDialog::captionButton(const char* name, const char* message) const {
    KVSprite* button = m_layout->getSubSprite(name);
    if (Label* caption = button ? button->getChildByName<Label>("text") : nullptr) {
        caption->setString(MessageTemplate::textOf(message));
    }
    return button;
}

// The verdict

void GameFinishDialog::onEnterTransitionDidFinish() {
    ZVModalDialogEx::onEnterTransitionDidFinish();
    YVDelay::callback(YVCreate::nullNode(this), 1, [this] { m_success ? succeedWay() : faildWay(); });
    if (m_success) {
        UtilSound::play(UtilSoundKey::m_hail);
        UtilSound::play(UtilSoundKey::m_Effect001);
        UtilSound::play(UtilSoundKey::m_Effect005);
    } else {
        UtilSound::play(UtilSoundKey::m_Effect002);
    }
}

// Plays one heart per call and hands itself on as the callback. With 2 stars, the first two calls
// play hearts 1 and 2; the third finds the counts equal, plays "congrats" and ends the chain.
void GameFinishDialog::succeedWay() {
    constexpr int kSparkleLift = 100;
    if (m_heartsPlayed == m_stars) {
        // Whatever sounds this animation names stay silent.
        auto* closedGate = engine::create<YVSoundNode>();
        // After a success the first button leads home, hence true; after a failure the same field
        // holds the retry button.
        const auto offerButton = [this] { registerTouch(m_firstButton, true); };
        followFrameEvents(m_layout->playAnimationOnly("congrats"), offerButton, closedGate);
        return;
    }

    const std::string number = to2Number(++m_heartsPlayed);
    // A missing heart sprite costs only the sparkle; the sounds and the chain go on.
    if (const KVSprite* heart = m_layout->getSubSprite("heart_" + number)) {
        YVParticle::add_by_node("particles/oke.plist", heart, heart->getLocalZOrder() + kSparkleLift);
    }
    UtilSound::play(UtilSoundKey::m_Effect003);
    UtilSound::play(UtilSoundKey::m_Effect004);
    followFrameEvents(m_layout->playAnimationOnly("heart" + number), [this] { succeedWay(); });
}

void GameFinishDialog::faildWay() {
    followFrameEvents(m_layout->playAnimationOnly("retry"), [this] {
        registerTouch(m_firstButton, false);
        registerTouch(m_secondButton, true);
    });
}

// Leaving

void GameFinishDialog::registerTouch(KVBase* button, bool home) {
    using Self = GameFinishDialog;
    if (!button) return;
    button->noClickMoveEffect();
    // The flag picks all three handlers from the same set, so a button never mixes going home with
    // trying again.
    button->setOnTouchAble(home ? onBtnOkTouchAble : onBtnRetryTouchAble);
    button->setOnWillMoveTo(home ? onBtnOkWillMoveTo : onBtnRetryWillMoveTo);
    button->setOnTouchEnded(std::bind_front(home ? &Self::onBtnOkTouchEnded : &Self::onBtnRetryTouchEnded, this));
}

bool GameFinishDialog::onBtnOkTouchAble(Node* button, KVTouchEvent* /*event*/) {
    pressButton(button);
    return true;
}

void GameFinishDialog::leaveOnClick(Node* button, const KVTouchEvent* event, GameNumber target) {
    // The order of the tests matters: a touch that is no click must not set m_leaving, or the next
    // real click would be ignored. The exchange sets the mark and returns its former value, so a
    // later click on either button asks for no second scene.
    if (event->isClick() && !std::exchange(m_leaving, true)) {
        setBtnEnable(false);
        Loading::gotoSceneSoon(this, target);
    }
    // Released whether or not the touch was a click, so the button does not stay pressed after a
    // drag.
    releaseButton(button);
}

void GameFinishDialog::setBtnEnable(bool enabled) {
    m_firstButton->setEnabled(enabled);
    if (m_secondButton) m_secondButton->setEnabled(enabled);
}

}  // namespace hollimo

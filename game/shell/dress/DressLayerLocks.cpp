// Locked garments, and the dialog that names the level which opens them.

#include "engine/text/Label.h"
#include "game/data/config/MessageTemplate.h"
#include "game/data/sound/UtilSound.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/dialogs/ZVModalDialogEx.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVSet.h"

namespace hollimo {
namespace {

constexpr int kDialogZ = 9999;
constexpr float kTextWidth = 250;

/// A touch on the garment itself belongs to its icon.
bool isBesideIcon(const DressLayer::Item& item, const KVTouchEvent& event) {
    return !item.icon->getContentRectInWorld().contains(event.touch.location);
}

}  // namespace

void DressLayer::initDialog() {
    KVLayerJson* layout = KVLayerJson::create("game/json/P037_popup.json");
    // Without the layout or its button m_dialog stays null, and showDialog() then does nothing.
    KVSprite* button = layout ? layout->getSubSprite("button") : nullptr;
    if (!button) return;
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(kAnchorMiddle);
    // One dialog serves all the locks: it is kept in m_dialog, and showDialog() gives it the level
    // each time.
    m_dialog = create<ZVModalDialogEx>(layout, false);
    m_dialog->setOnDialogClose([this](ZVModalDialog*) { onDialogClose(); });
    m_layout->addChild(m_dialog, kDialogZ);
    layout->setPosition(m_dialog->getContentSize().center());

    button->noClickMoveEffect();
    // Keeps a press on the button from reaching the garments beneath.
    button->setTouchSwallowsTouches(true);
    button->setOnTouchAble([this](Node* node, KVTouchEvent*) { return onDialogButtonTouchAble(node); });
    button->setOnWillMoveTo(onDialogButtonWillMove);
    button->setOnTouchEnded([this](Node* node, KVTouchEvent* event) { onDialogButtonTouchEnd(node, *event); });
    if (Label* title = YVGet::label("ok", button)) {
        title->setString(MessageTemplate::textOf("P036:button_next"));
        YVSet::labelSize(title, YVGet::kv_layer("text_limited", button));
    }

    m_dialogText = layout->getSubLabel("Text");
    if (!m_dialogText) return;
    m_dialogText->setDimensions({kTextWidth, m_dialogText->getContentSize().height});
    m_dialogText->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    YVSet::labelSize(m_dialogText, YVGet::child<KVLayer>("text_limited", "back", layout));
}

// The lock

void DressLayer::registerLockTouch(Item& item) {
    // The item must still have its lock icon here, and must keep its address afterwards: the
    // handlers hold a reference to it, not a copy.
    item.lockIcon->noClickMoveEffect();
    // The lock may overlap the garment's icon, so the touch is passed on for the icon to judge.
    item.lockIcon->setTouchSwallowsTouches(false);
    item.lockIcon->setOnTouchAble([&](Node*, KVTouchEvent* event) { return onLockTouchAble(item, *event); });
    item.lockIcon->setOnWillMoveTo(onLockWillMoveTo);
    item.lockIcon->setOnTouchEnded([&](Node*, KVTouchEvent* event) { onLockTouchEnd(item, *event); });
}

bool DressLayer::onLockTouchAble(const Item& item, const KVTouchEvent& event) {
    // The icon is tested each time because unlocking clears it, which the handler sees through its
    // reference to the item.
    return item.lockIcon && item.lockIcon->isVisible() && isBesideIcon(item, event);
}

void DressLayer::onLockTouchEnd(const Item& item, const KVTouchEvent& event) {
    // The place is tested again at the end: a touch that begins beside the icon but is lifted over
    // it shows nothing.
    if (isBesideIcon(item, event) && event.isClick()) disposeLockItem(item);
}

bool DressLayer::disposeLockItem(const Item& item) {
    if (item.lock) showDialog(item.levelNeeded);
    // True means that the item is locked, even if showDialog() did nothing because the dialog was
    // showing already.
    return item.lock != nullptr;
}

// The dialog

void DressLayer::showDialog(int level) {
    // A dialog that is still fading away would not come back, and so never report its close.
    if (!m_dialog || m_dialog->isShowing()) return;
    // This flag lets the dialog's button respond until the close is reported; isShowing() can stay
    // true longer, while the dialog fades.
    m_dialogShowing = true;
    setDialogTextLevel(level);
    m_dialog->show(ZVModalDialogAnimationTypeEx::Overshoot);
    UtilSound::play(UtilSoundKey::m_popup);
}

/// The message is a translator's, so it never reaches printf: each "%" and the character behind it become the level.
void DressLayer::setDialogTextLevel(int level) {
    if (!m_dialogText) return;
    std::string text;
    char previous = 0;
    for (const char character : MessageTemplate::textOf("P037:tiplevelup")) {
        // With level 5, "Reach level %d!" becomes "Reach level 5!": the level goes in at the "%",
        // and the "d" is dropped because previous is "%".
        if (character == '%') {
            text += to1Number(level);
        } else if (previous != '%') {
            text += character;
        }
        previous = character;
    }
    m_dialogText->setString(text);
}

bool DressLayer::onDialogButtonTouchAble(Node* button) const {
    if (m_dialogShowing) pressButton(button);
    return m_dialogShowing;
}

void DressLayer::onDialogButtonTouchEnd(Node* button, const KVTouchEvent& event) {
    if (event.isClick() && m_dialog->isShowing()) {
        m_dialog->close();
        UtilSound::play(UtilSoundKey::m_close);
    }
    // Runs whether or not the dialog was closed, because accepting the touch has already shown the
    // button pressed.
    releaseButton(button);
}

}  // namespace hollimo

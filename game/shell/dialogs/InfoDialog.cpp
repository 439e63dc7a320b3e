/*
 * Builds the dialog from a JSON layout, captions its buttons and gives three of them their
 * actions, while a fourth is taken out of use. open() attaches the dialog to the running scene
 * before showing it, and a failed init() leaves the scene untouched. Each button handler plays its
 * sound first, then closes the dialog or hands the request to the platform.
 */
#include "game/shell/dialogs/InfoDialog.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/config/CommonTemplate.h"
#include "game/data/config/MessageTemplate.h"
#include "game/data/sound/UtilSoundKey.h"

namespace hollimo {
namespace {

// Works on the size as drawn, and returns early so that text that fits is never enlarged.
// Otherwise the tighter side decides: 300 by 40 in a limit of 200 by 50 gives the factors 0.67 and
// 1.25, so the scale is multiplied by 0.67.
void shrinkToFit(Node& text, Size limit) {
    const Size size = text.getContentSize() * text.getScale();
    if (size.width <= limit.width && size.height <= limit.height) return;
    text.setScale(text.getScale() * std::min(limit.width / size.width, limit.height / size.height));
}

void writeCaptions(const KVLayerJson& layout) {
    const KVLayer* limit = layout.getSubLayer("text_limited");
    for (const std::string name : {"contact_us", "like_us", "rate_us"}) {
        const Node* button = layout.getSubNode(name);
        Label* caption = button ? button->getChildByName<Label>("text") : nullptr;
        if (!caption) continue;
        // The node's name is also the message key, as in "info:rate_us", so the two must be
        // renamed together.
        caption->setString(MessageTemplate::textOf("info:" + name));
        if (limit) shrinkToFit(*caption, limit->getContentSize());
    }
}

// Disabling alone would leave the button in sight, so its caption and icon are hidden with it; a
// part that the layout lacks is passed over.
void withdraw(KVBase* button) {
    if (!button) return;
    button->setEnabled(false);
    Node* node = button->nodeInstance();
    for (Node* part : {node, node->getChildByName("text"), node->getChildByName("icon")}) {
        if (part) part->setVisible(false);
    }
}

}  // namespace

void InfoDialog::open() {
    Scene* scene = Director::instance().getRunningScene();
    auto* dialog = scene ? create<InfoDialog>() : nullptr;
    if (!dialog) return;
    scene->addChild(dialog);
    dialog->show(ZVModalDialogAnimationType::Pop);
}

bool InfoDialog::init() {
    KVLayerJson* layout = KVLayerJson::create("game/json/infoDialog.json");
    if (!layout) return false;
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(kAnchorMiddle);
    layout->setPosition(View::instance().getDesignSize().center());
    writeCaptions(*layout);

    if (KVBase* button = layout->setSubNodeOnClick("close", [this](Node*, KVTouchEvent*) { dismiss(); })) {
        button->nodeInstance()->setTag(ZVToolbar::kBackTag);
    }
    layout->setSubNodeOnClick("contact_us", [](Node*, KVTouchEvent*) { sendFeedback(); });
    layout->setSubNodeOnClick("rate_us", [](Node*, KVTouchEvent*) { askForRating(); });
    withdraw(layout->getSubBase("like_us"));
    return ZVModalDialog::init(layout, true);
}

void InfoDialog::dismiss() {
    Common::sound.play(UtilSoundKey::m_close);
    close();
}

void InfoDialog::sendFeedback() {
    Common::sound.play(UtilSoundKey::m_button);
    // The details are joined straight to the configured value, so any separator has to be in one
    // of the two.
    const std::string details = KVUtils::callaction_retstr(PlatformAction::FeedbackDetails);
    KVUtils::callaction_void(PlatformAction::SendEMail, CommonTemplate::valueOf("Google:EMAIL_FEEDBACK") + details);
}

void InfoDialog::askForRating() {
    Common::sound.play(UtilSoundKey::m_button);
    KVUtils::promptForRating({}, {}, CommonTemplate::valueOf("Google:THIS_APP_STORE_URL"), false);
}

}  // namespace hollimo

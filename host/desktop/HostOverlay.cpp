/*
 * Puts a title picture and a notice panel over the game as named children, so that later calls can
 * find them again. The notice has the higher order and lies above the title. The title stays until
 * hideTitle is called, while a notice times its own removal; both fade out and then remove
 * themselves.
 */
#include "host/desktop/HostOverlay.h"

#include "engine/actions/Actions.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace host {
namespace {

using namespace engine;

constexpr char kTitlePicture[] = "host/title.png";
constexpr char kTitleName[] = "title";
constexpr float kTitleFadeSeconds = 0.4F;

constexpr char kNoticeName[] = "notice";
constexpr float kNoticeFontSize = 30;
constexpr Vec2 kNoticeMargin{36, 18};
constexpr float kNoticeHeightAboveBottom = 60;
constexpr Color4B kNoticeColor{58, 40, 84, 235};
constexpr float kNoticeSeconds = 3;
constexpr float kNoticeFadeSeconds = 0.3F;

}  // namespace

void HostOverlay::showTitle() {
    Sprite* title = FileUtils::instance().isFileExist(kTitlePicture) ? create<Sprite>(kTitlePicture) : nullptr;
    if (!title) return;

    const Rect view = View::instance().getVisibleRect();
    const Size picture = title->getContentSize();
    // The larger ratio covers the whole view and lets the rest hang over. A picture of 1000 by 500
    // in a view of 800 by 600 is scaled by 1.2 to 1200 by 600.
    title->setScale(std::max(view.size.width / picture.width, view.size.height / picture.height));
    title->setPosition(view.center());
    addChild(title, 0, kTitleName);
    // It is never shown again, so its texture may go when the sprite does.
    TextureCache::instance().removeTexture(title->getTexture());
}

void HostOverlay::hideTitle() {
    if (Node* title = getChildByName(kTitleName)) title->runAction(sequence(fadeOut(kTitleFadeSeconds), removeSelf()));
}

void HostOverlay::showNotice(const std::string& text) {
    // The old panel goes at once, with its own timing, so it can't cut the new notice short. If no
    // label can be made, no notice is left.
    removeChildByName(kNoticeName);
    auto* label = create<Label>(text, kNoticeFontSize);
    if (!label) return;
    label->setAlignment(TextHAlignment::Center);

    // The margin counts on both sides: a label of 200 by 30 gets a panel of 272 by 66.
    const Vec2 extent = label->getContentSize().toVec2() + kNoticeMargin * 2;
    const Rect view = View::instance().getVisibleRect();
    auto* panel = create<ColorLayer>(kNoticeColor, Size(extent.x, extent.y));
    panel->setPosition({view.midX() - extent.x / 2, view.minY() + kNoticeHeightAboveBottom});
    // Without this the fade would change the panel alone and leave the label at full strength.
    panel->setCascadeOpacityEnabled(true);
    label->setPosition(extent / 2);
    panel->addChild(label);
    addChild(panel, 1, kNoticeName);
    panel->runAction(sequence(delay(kNoticeSeconds), fadeOut(kNoticeFadeSeconds), removeSelf()));
}

}  // namespace host

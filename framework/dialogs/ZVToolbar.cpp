/*
 * Gives a layer buttons that share one click handler, and lets the device's keys act on them.
 * Touches and the back key both end in the virtual onMenuButtonClick, so a subclass that overrides
 * it sees either kind of click; a click from a key carries no event. The music switch is worked
 * there before the handler is told. Key presses are debounced through times that all toolbars
 * share.
 */
#include "framework/dialogs/ZVToolbar.h"

#include "engine/input/EventDispatcher.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

/// Whether a key press counts; one that does starts the wait for the next.
bool acceptPress(int64_t& lastPressTime) {
    constexpr int64_t kDebounce = 800;
    const int64_t now = KVUtils::millisecond();
    // After a press counted at 1000, one at 1800 is refused and one at 1801 counts. A refused
    // press leaves the time alone, so it doesn't lengthen the wait.
    if (now - lastPressTime <= kDebounce) return false;
    lastPressTime = now;
    return true;
}

}  // namespace

bool ZVToolbar::init(KVTouchCallback onClick) {
    if (!KVLayer::init()) return false;
    m_onButtonClick = std::move(onClick);
    auto* keys = create<KeyListener>();
    keys->onReleased = [this](Key key) { onKeyReleased(key); };
    EventDispatcher::instance().addListener(keys, this);
    return true;
}

ZVToolbar* ZVToolbar::createBackKey(std::function<void()> onBack) {
    auto* toolbar = create<ZVToolbar>(KVTouchCallback{});
    toolbar->setOnBackKey(std::move(onBack));
    return toolbar;
}

void ZVToolbar::onEnter() {
    KVLayer::onEnter();
    musicButtonStatus();
}

// Buttons

KVButton* ZVToolbar::addButton(const std::string& file, float x, float y, int tag, const ZVButtonOptions& options,
                               int z) {
    auto* button = create<KVButton>(file);
    if (!button) return nullptr;
    button->setPosition({x, y});
    button->setScale(options.scale);
    button->setSelectedSpriteSuffix(options.suffix, options.suffixFile);
    button->setTouchPriority(options.priority);
    // The weak pointer turns a click into nothing once the toolbar is gone.
    button->setOnClick([toolbar = WeakPtr<ZVToolbar>(this)](Node* node, KVTouchEvent* event) {
        if (toolbar) toolbar->onMenuButtonClick(node, event);
    });
    addChild(button, z, tag);
    return button;
}

KVButton* ZVToolbar::getButtonByTag(int tag) const {
    return getChildByTag<KVButton>(tag);
}

void ZVToolbar::onMenuButtonClick(Node* button, KVTouchEvent* event) {
    if (button->getTag() == kMusicTag) {
        // Both channels take the opposite of the music's state, so they agree afterwards even if
        // they differed before.
        const bool mute = !KVUtils::getIsBGMusicMute();
        KVUtils::setIsBGMusicMute(mute);
        KVUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    notify(m_onButtonClick, button, event);
}

void ZVToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    m_musicOnFile = onFile;
    m_musicOffFile = offFile;
}

void ZVToolbar::musicButtonStatus() {
    KVButton* button = getButtonByTag(kMusicTag);
    if (!button) return;
    const bool muted = KVUtils::getIsBGMusicMute();
    const std::string& file = muted ? m_musicOffFile : m_musicOnFile;
    const char* defaultFile = muted ? "button/music_def_off.png" : "button/music_def_on.png";
    button->loadSpriteTexture(file.empty() ? defaultFile : file, false);
}

// Keys

void ZVToolbar::onKeyReleased(Key key) {
    if (key == Key::Back) onBackKey();
    if (key == Key::Menu) onMenuKey();
}

void ZVToolbar::onBackKey() {
    if (!s_backKeyEnabled || !KVUtils::isVisibleInParent(this)) return;
    KVButton* button = findBackButton();
    if (!button && !m_onBackKey) return;
    // Has to be the last test, since it uses up the press for all toolbars: one that is hidden or
    // has nothing to do must leave it to another.
    if (!acceptPress(s_keyBackClickedTime)) return;

    // A disabled or hidden button loses its click, but the press stays used up and the callback
    // below still runs.
    if (button && button->isEnabled() && (m_invisibleBackKey || button->isVisible())) {
        onMenuButtonClick(button, nullptr);
    }
    notify(m_onBackKey);
}

KVButton* ZVToolbar::findBackButton() const {
    // The first tag that has a button wins, even if that button is hidden or disabled; later tags
    // aren't tried then.
    for (int tag : {kBackTag, kSecondBackTag, kCloseTag}) {
        if (KVButton* button = getButtonByTag(tag)) return button;
    }
    return nullptr;
}

void ZVToolbar::onMenuKey() {
    if (isVisible() && acceptPress(s_keyMenuClickedTime)) KVUtils::callaction_void(PlatformAction::Exit);
}

}  // namespace hollimo

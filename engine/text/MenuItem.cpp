#include "engine/text/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

bool MenuItem::init(const std::string& text, std::function<void()> onClick) {
    m_onClick = std::move(onClick);
    auto* listener = create<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) {
        if (m_pressed || !isShown()) return false;
        setPressed(isUnder(touch.location));
        return m_pressed;
    };
    listener->onMoved = [this](const Touch& touch) { setPressed(isUnder(touch.location)); };
    listener->onCancelled = [this](const Touch&) { setPressed(false); };
    listener->onEnded = [this](const Touch& touch) {
        setPressed(false);
        if (isUnder(touch.location) && m_onClick) m_onClick();
    };
    EventDispatcher::instance().addListener(listener, this);
    return Label::init(text, kFontSize);
}

bool MenuItem::isShown() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool MenuItem::isUnder(Vec2 worldPoint) const {
    return Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(worldPoint));
}

void MenuItem::setPressed(bool pressed) {
    constexpr int kSwellTag = 1;
    constexpr float kSwellSeconds = 0.1F, kSwollenScale = 1.2F;
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    stopActionByTag(kSwellTag);
    runAction(scaleTo(kSwellSeconds, pressed ? kSwollenScale : 1), kSwellTag);
}

}  // namespace engine

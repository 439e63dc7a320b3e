#pragma once

#include <functional>

#include "engine/text/Label.h"

namespace engine {

/// A line of text that can be clicked. It swells while a finger is on it.
class MenuItem : public Label {
public:
    static constexpr float kFontSize = 32;

    bool init(const std::string& text, std::function<void()> onClick);

private:
    bool isShown() const;
    bool isUnder(Vec2 worldPoint) const;
    void setPressed(bool pressed);

    std::function<void()> m_onClick;
    bool m_pressed = false;
};

}  // namespace engine

#pragma once

#include "framework/nodes/KVSpriteImageView.h"

namespace engine {
class Label;
class TimedAction;
}  // namespace engine

namespace hollimo {

/// An image view that answers a click with a sound and an animation, idles between clicks, and may have a title.
/// Its animations work from the scale that it has when it enters the scene.
class KVButton : public KVSpriteImageView {
public:
    enum class ClickAniType { None, ScalePop, PressAndRelease };
    enum class NormalAniType { None, Pop, Breathe, Squash };

    static constexpr int kClickPopTag = 6387;
    static constexpr int kIdleTag = 6388;
    static constexpr int kJumpTag = 6389;
    static constexpr int kPressTag = 6390;
    static constexpr int kReleaseTag = 6391;

    KVButton();

    /// For the buttons made from now on.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }

    void setClickAniType(ClickAniType type);
    ClickAniType getClickAniType() const { return m_clickAniType; }
    void setNormalAniType(NormalAniType type);
    NormalAniType getNormalAniType() const { return m_normalAniType; }
    /// A key of the sound manager; empty for silence.
    void setClickSoundName(const std::string& name) { m_clickSoundName = name; }
    const std::string& getClickSoundName() const { return m_clickSoundName; }

    /// Restarts the idle animation.
    void playNormalAni();
    /// False, and nothing happens, while an earlier pop is still running.
    bool playClickAniScale();
    void playJumpAni();

    /// An empty text hides the title.
    void setTitle(const std::string& text);
    /// These two do nothing when the button has a title already.
    void setTitle(const std::string& text, const std::string& fontFile, float size, Color3B color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3B color);
    void setTitleFont(const std::string& fontFile);
    void setTitleColor(Color3B color);
    void setTitleFontSize(float size);
    /// Null until a title has been set.
    Label* getTitleControl() const { return m_title; }

    void onEnterTransitionDidFinish() override;

protected:
    bool doEventTouchAble(Node* node, KVTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KVTouchEvent* event) override;
    void doEventClick(Node* node, KVTouchEvent* event) override;
    void doEventTouchEnded(Node* node, KVTouchEvent* event) override;

private:
    TimedAction* toScale(float seconds, float factor) const;
    TimedAction* pop() const;
    TimedAction* idleCycle() const;
    void press();
    void letGo(TimedAction* bounce);
    bool isPressAndRelease() const { return m_clickAniType == ClickAniType::PressAndRelease; }

    Label* ensureTitle();
    void adoptTitle(Label* label);

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    ClickAniType m_clickAniType = s_defaultClickAniType;
    NormalAniType m_normalAniType = s_defaultNormalAniType;
    std::string m_clickSoundName = s_defaultClickSoundName;
    RefPtr<Label> m_title;
    bool m_pressed = false;
};

}  // namespace hollimo

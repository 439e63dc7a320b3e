/*
 * Drives a button's look and sound from the touch hooks of its base class. Entering the scene
 * saves the current scale and starts the idle animation; the scaling animations all work in
 * multiples of that saved scale. Each kind of animation runs under its own tag, by which it can be
 * found or stopped. In the press-and-release style the button squeezes under the finger and
 * bounces when let go; in the scale-pop style a click plays a pop, after which idling resumes.
 */
#include "framework/nodes/KVButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

KVButton::KVButton() {
    keepContentSize(true);
}

void KVButton::onEnterTransitionDidFinish() {
    KVSpriteImageView::onEnterTransitionDidFinish();
    // Has to come before the animations, which read the saved scale.
    saveCurrentScale();
    playNormalAni();
    if (isPressAndRelease()) setMoveAble(true);
}

void KVButton::setClickAniType(ClickAniType type) {
    m_clickAniType = type;
    // Only a move-able node hears of the finger's steps, and so of its sliding off.
    if (isPressAndRelease() && isRunning()) setMoveAble(true);
}

void KVButton::setNormalAniType(NormalAniType type) {
    m_normalAniType = type;
    if (isRunning()) playNormalAni();
}

// Touches

bool KVButton::doEventTouchAble(Node* node, KVTouchEvent* event) {
    if (isPressAndRelease()) {
        stopActionByTag(kIdleTag);
        press();
    }
    return KVSpriteImageView::doEventTouchAble(node, event);
}

bool KVButton::doEventWillMoveTo(Node* node, KVTouchEvent* event) {
    if (!isPressAndRelease()) return KVSpriteImageView::doEventWillMoveTo(node, event);

    const bool isOver = containsTouchLocation(event->touch);
    if (isOver && !m_pressed) {
        press();
    } else if (!isOver && m_pressed) {
        letGo(sequence(toScale(0.1F, 1.2F), toScale(0.1F, 1), toScale(0.1F, 1.12F), toScale(0.1F, 1),
                       toScale(0.1F, 1.05F), toScale(0.1F, 1)));
    }
    // The base's answer is dropped: returning false keeps drag from moving the button, which stays
    // put while it still hears the finger's steps.
    KVSpriteImageView::doEventWillMoveTo(node, event);
    return false;
}

void KVButton::doEventClick(Node* node, KVTouchEvent* event) {
    // A click during a running pop is swallowed whole, with no sound and no click handler. The pop
    // lasts 0.6 seconds.
    if (m_clickAniType == ClickAniType::ScalePop && !playClickAniScale()) return;
    if (!m_clickSoundName.empty()) KVUtils::playEffect(m_clickSoundName, false, 1);
    KVSpriteImageView::doEventClick(node, event);
}

void KVButton::doEventTouchEnded(Node* node, KVTouchEvent* event) {
    if (isPressAndRelease() && m_pressed) {
        letGo(sequence(toScale(0.07F, 1.2F), toScale(0.1F, 1), toScale(0.08F, 1.1F), toScale(0.1F, 1),
                       toScale(0.09F, 1.05F), toScale(0.1F, 1), call([this] { playNormalAni(); })));
    }
    KVSpriteImageView::doEventTouchEnded(node, event);
}

// Animations

void KVButton::press() {
    m_pressed = true;
    stopActionByTag(kReleaseTag);
    // Wider and flatter: a saved scale of 2 goes to 2.2 by 1.6.
    runAction(scaleTo(0.1F, 1.1F * getSavedScale(), 0.8F * getSavedScale()), kPressTag);
}

void KVButton::letGo(TimedAction* bounce) {
    m_pressed = false;
    stopActionByTag(kReleaseTag);
    runAction(bounce, kReleaseTag);
}

bool KVButton::playClickAniScale() {
    if (getActionByTag(kClickPopTag)) return false;
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    runAction(sequence(pop(), call([this] { playNormalAni(); })), kClickPopTag);
    return true;
}

void KVButton::playNormalAni() {
    // With the None type there is no cycle to start, so the call just stops the idling.
    stopActionByTag(kIdleTag);
    if (TimedAction* cycle = idleCycle()) runAction(repeatForever(cycle), kIdleTag);
}

void KVButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    const auto rise = [](float height) { return moveBy(0.3F, {0, height}); };
    // The button passes through 5, 0, -5 and 0, so each round ends where it began. Three rounds
    // take 3.6 seconds, then it rests for 3.
    runAction(repeatForever(sequence(repeat(sequence(rise(5), rise(-5), rise(-5), rise(5)), 3), delay(3))), kJumpTag);
}

TimedAction* KVButton::idleCycle() const {
    const float scale = getSavedScale();
    switch (m_normalAniType) {
        case NormalAniType::Pop: return sequence(delay(5), pop());
        case NormalAniType::Breathe: return sequence(toScale(1, 0.8F), toScale(1, 1));
        case NormalAniType::Squash: return sequence(scaleTo(1, 0.95F * scale, scale), scaleTo(1, scale, 0.95F * scale));
        default: return nullptr;
    }
}

TimedAction* KVButton::pop() const {
    return sequence(toScale(0.1F, 1.2F), toScale(0.1F, 1), toScale(0.1F, 1.15F), toScale(0.1F, 1), toScale(0.1F, 1.1F),
                    toScale(0.1F, 1));
}

/// Scales to a multiple of the saved scale.
TimedAction* KVButton::toScale(float seconds, float factor) const {
    return scaleTo(seconds, factor * getSavedScale());
}

// The title

void KVButton::setTitle(const std::string& text) {
    ensureTitle()->setString(text);
    m_title->setVisible(!text.empty());
}

void KVButton::setTitle(const std::string& text, const std::string& fontFile, float size, Color3B color) {
    // Needed here as well as in setTitleSystemFont, or an existing title would still have its font
    // file changed below.
    if (m_title) return;
    // A font file that can't be read leaves the title in the default font.
    setTitleSystemFont(text, {}, size, color);
    m_title->setFontFile(fontFile);
}

void KVButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3B color) {
    if (m_title) return;
    adoptTitle(create<Label>(text, size, fontName));
    m_title->setTextColor(withAlpha(color));
}

void KVButton::setTitleFont(const std::string& fontFile) {
    ensureTitle()->setFontFile(fontFile);
}

void KVButton::setTitleColor(Color3B color) {
    ensureTitle()->setColor(color);
}

void KVButton::setTitleFontSize(float size) {
    Label* title = ensureTitle();
    // A title with a font file gets whole sizes: 24.7 becomes 24.
    title->setFontSize(title->getFontFile().empty() ? size : std::trunc(size));
}

// Lets the font, colour and size be set before there is a text; the title stays hidden until
// setTitle gives it one.
Label* KVButton::ensureTitle() {
    if (!m_title) {
        adoptTitle(create<Label>());
        m_title->setVisible(false);
    }
    return m_title;
}

void KVButton::adoptTitle(Label* label) {
    m_title = label;
    label->setPosition(getContentSize().center());
    getProtectedNode()->addChild(label, 1);
}

}  // namespace hollimo

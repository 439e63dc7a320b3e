// A framework node's saved properties and ready-made actions.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/nodes/KVActions.h"
#include "framework/nodes/KVBase.h"

namespace hollimo {
namespace {

// Each negative opacity starts the fade from 0, whatever the node shows now. The target is read
// before that reset: a node at 180 asked for its current opacity through a negative
// kCurrentOpacity would otherwise fade from 0 to 0. The caller passes savedOpacity in, since a
// plain node has no saved value of its own.
void fadeOneNodeTo(Node* node, float duration, int opacity, uint8_t savedOpacity, float wait, bool shows, bool stops) {
    if (stops) node->stopAllActions();
    const uint8_t target = opacity == KVBase::kCurrentOpacity ? node->getOpacity()
                           : opacity == KVBase::kSavedOpacity ? savedOpacity
                                                              : static_cast<uint8_t>(opacity);
    if (opacity < 0) node->setOpacity(0);
    // Showing comes after the wait, so a hidden node stays hidden until its fade begins.
    node->runAction(sequence(delay(wait), shows ? show() : nullptr, fadeTo(duration, target)));
}

// Hiding comes last, so the node stays visible until it is fully transparent. Its opacity is then
// still 0, and showing it again takes a new opacity as well.
void fadeOneNodeOut(Node* node, float duration, float wait, bool hides, bool stops) {
    if (stops) node->stopAllActions();
    node->runAction(sequence(delay(wait), fadeOut(duration), hides ? hide() : nullptr));
}

}  // namespace

// Saving

void KVBase::saveCurrentProperties() {
    // There is one slot for each property, so saving again replaces the earlier value and later
    // restores go to the newer one.
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

void KVBase::saveCurrentPosition() {
    m_saved.position = m_node.getPosition();
}

void KVBase::saveCurrentScale() {
    m_saved.scale = m_node.getScaleXY();
}

void KVBase::saveCurrentRotation() {
    m_saved.rotation = m_node.getRotationSkewX();
}

void KVBase::saveCurrentZOrder() {
    m_saved.zOrder = m_node.getLocalZOrder();
}

void KVBase::saveCurrentGlobalZOrder() {
    m_saved.globalZOrder = static_cast<int>(m_node.getGlobalZOrder());
}

void KVBase::saveCurrentVisible() {
    m_saved.visible = m_node.isVisible();
}

void KVBase::saveCurrentOpacity() {
    m_saved.opacity = m_node.getOpacity();
}

void KVBase::saveCurrentEnabled(bool recursive) {
    m_saved.enabled = m_enabled;
    if (!recursive) return;
    for (KVBase* child : getKVChildren()) child->saveCurrentEnabled(true);
}

// Changes the saved value only; m_enabled stays as it is until restoreSavedEnabled applies it.
void KVBase::setSavedEnabled(bool enabled, bool andChildren) {
    m_saved.enabled = enabled;
    if (!andChildren) return;
    for (KVBase* child : getKVChildren()) child->setSavedEnabled(enabled);
}

// Restoring

void KVBase::restoreSavedPosition(float duration) {
    // A duration of zero or less sets the value before the call returns and starts no action. A
    // longer one runs beside the actions the node already has, as nothing is stopped here. The
    // restores of scale, rotation and opacity follow the same rule.
    if (duration <= 0) return m_node.setPosition(m_saved.position);
    m_node.runAction(moveTo(duration, m_saved.position));
}

void KVBase::restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive, float wait,
                                  std::function<void()> done) {
    // The enabled state changes inside the sequence: enabledBefore holds through the wait and the
    // move, for 1.5 seconds with a wait of 1 and a duration of 0.5. The callback runs last and so
    // already sees enabledAfter. If the node's actions are stopped midway, neither of these last
    // two steps happens.
    m_node.runAction(sequence(create<KVActionSetEnabled>(enabledBefore, recursive), delay(wait),
                              moveTo(duration, m_saved.position), create<KVActionSetEnabled>(enabledAfter, recursive),
                              call(std::move(done))));
}

void KVBase::restoreSavedScale(float duration) {
    if (duration <= 0) return m_node.setScaleXY(m_saved.scale);
    m_node.runAction(scaleTo(duration, m_saved.scale.x, m_saved.scale.y));
}

void KVBase::restoreSavedRotation(float duration) {
    if (duration <= 0) return m_node.setRotation(m_saved.rotation);
    m_node.runAction(rotateTo(duration, m_saved.rotation));
}

void KVBase::restoreSavedOpacity(float duration) {
    if (duration <= 0) return m_node.setOpacity(m_saved.opacity);
    m_node.runAction(fadeTo(duration, m_saved.opacity));
}

void KVBase::restoreSavedZOrder() {
    m_node.setLocalZOrder(m_saved.zOrder);
}

void KVBase::restoreSavedGlobalZOrder() {
    m_node.setGlobalZOrder(static_cast<float>(m_saved.globalZOrder));
}

void KVBase::restoreSavedVisible() {
    m_node.setVisible(m_saved.visible);
}

void KVBase::restoreSavedEnabled(bool recursive) {
    setEnabled(m_saved.enabled);
    if (!recursive) return;
    // Each child gets back its own saved value, so a recursive restore needs a recursive save
    // before it; otherwise a child returns to whatever its slot last held.
    for (KVBase* child : getKVChildren()) child->restoreSavedEnabled(true);
}

// Moving and waiting

void KVBase::runActionMoveTo(float duration, Vec2 position, float wait) {
    m_node.runAction(sequence(delay(wait), moveTo(duration, position)));
}

void KVBase::runActionMoveIn(float duration, Vec2 offset, float wait) {
    // The node must be at rest where it should end up, for its present position becomes the goal.
    // From (100, 50) with an offset of (0, 200) it jumps to (100, 250), hidden, and after the wait
    // slides back to (100, 50).
    const Vec2 home = m_node.getPosition();
    m_node.setPosition(home + offset);
    m_node.setVisible(false);
    m_node.runAction(sequence(delay(wait), show(), moveTo(duration, home)));
}

void KVBase::runActionMoveOut(float duration, Vec2 offset, float wait) {
    const Vec2 home = m_node.getPosition();
    // Hiding before the jump home keeps the jump from being seen. The node ends hidden at its
    // starting place, ready for runActionMoveIn.
    m_node.runAction(sequence(delay(wait), moveTo(duration, home + offset), hide(), place(home)));
}

void KVBase::runActionDelay(float wait, std::function<void()> function) {
    m_node.runAction(after(wait, std::move(function)));
}

void KVBase::runActionDelayRemoveSelf(float wait) {
    m_node.runAction(sequence(delay(wait), removeSelf()));
}

void KVBase::runActionRepeat(float interval, int times, std::function<void()> function) {
    // The interval comes before each call, the first included: an interval of 2 with 3 times calls
    // at about 2, 4 and 6 seconds.
    m_node.runAction(repeat(after(interval, std::move(function)), times));
}

void KVBase::runActionRepeatForever(float interval, std::function<void()> function) {
    // This goes on until the node's actions are stopped, which a fade with stopActions set also
    // does.
    m_node.runAction(repeatForever(after(interval, std::move(function))));
}

// Fading

/// A layer draws nothing of its own, so its opacity means something only when it cascades.
bool KVBase::fadesItself() const {
    return getKVInstanceType() != KVInstanceType::Layer || m_node.isCascadeOpacityEnabled();
}

// Where opacity cascades, fading this node carries its children along, so the walk ends there;
// otherwise each child gets a fade of its own. showDepth falls by one per level: with 1, this node
// and its children are shown, but grandchildren only fade.
void KVBase::runActionFadeTo(float duration, int opacity, float wait, bool shows, int showDepth, bool stopActions) {
    if (fadesItself()) {
        fadeOneNodeTo(&m_node, duration, opacity, m_saved.opacity, wait, shows, stopActions);
    } else if (shows && !m_node.isVisible()) {
        // There is nothing to fade on such a layer, but it must become visible when the children
        // start, or their fade would not be seen.
        m_node.runAction(sequence(delay(wait), show()));
    }
    if (m_node.isCascadeOpacityEnabled()) return;

    const bool showsChildren = shows && showDepth > 0;
    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) {
            base->runActionFadeTo(duration, opacity, wait, showsChildren, showDepth - 1, stopActions);
        } else {
            // A plain node has no saved opacity, so 255 takes its place. Its own children are not
            // walked.
            fadeOneNodeTo(child, duration, opacity, 255, wait, showsChildren, stopActions);
        }
    }
}

void KVBase::runActionFadeIn(float duration, float wait, bool shows, int showDepth, bool stopActions) {
    // The reset is needed because 255 is not negative, so fadeOneNodeTo would start from the
    // present opacity. It takes effect at once, before the wait.
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, wait, shows, showDepth, stopActions);
}

void KVBase::runActionFadeInCurrentOpacity(float duration, float wait, bool shows, int showDepth, bool stopActions) {
    runActionFadeTo(duration, kCurrentOpacity, wait, shows, showDepth, stopActions);
}

void KVBase::runActionFadeInSavedOpacity(float duration, float wait, bool shows, int showDepth, bool stopActions) {
    runActionFadeTo(duration, kSavedOpacity, wait, shows, showDepth, stopActions);
}

void KVBase::runActionFadeOut(float duration, float wait, bool hides, int hideDepth, bool stopActions) {
    if (fadesItself()) {
        fadeOneNodeOut(&m_node, duration, wait, hides, stopActions);
    } else if (hides) {
        // The layer hides only when its children have finished: with a wait of 0.5 and a duration
        // of 0.3, after 0.8 seconds. Hiding it sooner would cut their fade short.
        m_node.runAction(sequence(delay(wait + duration), hide()));
    }
    if (m_node.isCascadeOpacityEnabled()) return;

    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) {
            base->runActionFadeOut(duration, wait, hides && hideDepth > 0, hideDepth - 1, stopActions);
        } else if (child->isVisible()) {
            fadeOneNodeOut(child, duration, wait, hides, stopActions);
        }
    }
}

}  // namespace hollimo

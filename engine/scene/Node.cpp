#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

int s_aliveCount = 0;

uint8_t modulate(uint8_t own, uint8_t inherited) {
    return static_cast<uint8_t>(own * inherited / 255);
}

}  // namespace

Node::Node() {
    ++s_aliveCount;
}

Node::~Node() {
    stopAllActions();
    Scheduler::instance().unscheduleAll(this);
    if (m_hasListeners) EventDispatcher::instance().removeListenersOf(this);
    for (Node* child : m_children) child->m_parent = nullptr;
    --s_aliveCount;
}

int Node::getAliveCount() {
    return s_aliveCount;
}

// Look

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (std::exchange(m_cascadeOpacity, enabled) == enabled) return;
    if (enabled) return setOpacity(m_opacity);
    for (Node* child : m_children) child->updateDisplayedOpacity(255);
}

void Node::updateDisplayedOpacity(uint8_t inherited) {
    m_displayedOpacity = modulate(m_opacity, inherited);
    onDisplayedColorChanged();
    if (!m_cascadeOpacity) return;
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(Color3B color) {
    m_color = color;
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (std::exchange(m_cascadeColor, enabled) == enabled) return;
    if (enabled) return setColor(m_color);
    for (Node* child : m_children) child->updateDisplayedColor(kWhite);
}

void Node::updateDisplayedColor(Color3B inherited) {
    m_displayedColor = {modulate(m_color.r, inherited.r), modulate(m_color.g, inherited.g),
                        modulate(m_color.b, inherited.b)};
    onDisplayedColorChanged();
    if (!m_cascadeColor) return;
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::inheritLook() {
    updateDisplayedOpacity(m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
    updateDisplayedColor(m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite);
}

void Node::setCameraMask(uint16_t mask, bool applyToChildren) {
    m_cameraMask = mask;
    if (!applyToChildren) return;
    for (Node* child : m_children) child->setCameraMask(mask, true);
}

// Actions

Action* Node::runAction(Action* action) {
    if (action) ActionRunner::instance().run(*this, action);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto found = std::find(m_actions.begin(), m_actions.end(), action);
    if (found == m_actions.end()) return;
    autorelease(action);
    m_actions.erase(found);
    action->stop();
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag)) stopAction(action);
}

void Node::stopAllActions() {
    for (Action* action : std::exchange(m_actions, {})) autorelease(action)->stop();
}

Action* Node::getActionByTag(int tag) const {
    const auto found =
        std::find_if(m_actions.begin(), m_actions.end(), [tag](Action* action) { return action->getTag() == tag; });
    return found == m_actions.end() ? nullptr : found->get();
}

// Timers

void Node::scheduleUpdate(int priority) {
    Scheduler::instance().scheduleUpdate(
        this, [this](float seconds) { update(seconds); }, priority);
    Scheduler::instance().setPaused(this, m_paused);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, Scheduler::Callback callback, Timing timing) {
    Scheduler::instance().schedule(this, key, std::move(callback), timing);
    Scheduler::instance().setPaused(this, m_paused);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
    Scheduler::instance().setPaused(this, m_paused);
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::pause() {
    m_paused = true;
    Scheduler::instance().setPaused(this, true);
}

void Node::resume() {
    m_paused = false;
    Scheduler::instance().setPaused(this, false);
}

// Drawing

void Node::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (m_visible) visitContent(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Mat4& toWorld) {
    sortAllChildren();
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_localZ < 0; ++next)
        m_children[next]->visit(renderer, toWorld);
    if (isSeenByCamera()) draw(renderer, toWorld);
    for (; next < m_children.size(); ++next) m_children[next]->visit(renderer, toWorld);
}

}  // namespace engine

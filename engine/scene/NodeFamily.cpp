// A node's children, their order, and the news of the stage that it passes on to them.

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

uint64_t s_lastArrival = 0;

}  // namespace

/// Visits those who are children now and still are when their turn comes.
template <class Function>
void Node::forEachChild(Function function) {
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) function(*child);
    }
}

void Node::setParent(Node* parent) {
    m_parent = parent;
    if (!parent) return;
    m_arrival = ++s_lastArrival;
    followParentSize();
    inheritLook();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_localZ);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    if (child->m_parent || child == this) return logError("node \"%s\" has a parent already", child->m_name.c_str());

    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    child->m_localZ = z;
    child->setParent(this);

    const bool transitionFinished = m_transitionFinished;
    if (m_running) child->onEnter();
    if (transitionFinished && child->m_running) child->onEnterTransitionDidFinish();
    onChildAdded(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    autorelease(child);
    if (child->m_running) child->onExitTransitionDidStart();
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();

    // Its hooks may have moved it elsewhere.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [tag](Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
    const auto found =
        std::find_if(m_children.begin(), m_children.end(), [name](Node* child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

// Order

void Node::setLocalZOrder(int z) {
    if (std::exchange(m_localZ, z) == z || !m_parent) return;
    m_arrival = ++s_lastArrival;
    m_parent->m_childrenUnsorted = true;
}

void Node::sortAllChildren() {
    if (!std::exchange(m_childrenUnsorted, false)) return;
    std::sort(m_children.begin(), m_children.end(), [](Node* first, Node* second) {
        return std::pair(first->m_localZ, first->m_arrival) < std::pair(second->m_localZ, second->m_arrival);
    });
}

bool Node::isDrawnBefore(const Node& other) const {
    if (m_globalZ != other.m_globalZ) return m_globalZ < other.m_globalZ;

    // The turns taken from the root down. A node's own drawing counts as its earliest child of z 0.
    const auto wayTo = [](const Node* node) {
        std::vector<std::pair<int, uint64_t>> turns{{0, 0}};
        for (; node; node = node->m_parent) turns.emplace_back(node->m_localZ, node->m_arrival);
        std::reverse(turns.begin(), turns.end());
        return turns;
    };
    return wayTo(this) < wayTo(&other);
}

// Life on stage. The flags change first, so that a child that a hook adds or removes hears each piece of news once.

void Node::onEnter() {
    m_running = true;
    resume();
    forEachChild([this](Node& child) {
        if (m_running && !child.m_running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    forEachChild([](Node& child) {
        if (child.m_running && !child.m_transitionFinished) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    m_running = false;
    m_transitionFinished = false;
    pause();
    forEachChild([](Node& child) {
        if (child.m_running) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node& child) { child.cleanup(); });
}

}  // namespace engine

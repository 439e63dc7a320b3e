/*
 * Keeps a list of the nodes that have actions and steps what was running when an update began. A
 * node joins with its first action and drops out in a later update that finds it without any. The
 * flag on the node mirrors its place in the list, so none is listed twice.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::instance() {
    static auto& runner = *new ActionRunner;
    return runner;
}

void ActionRunner::run(Node& node, Action* action) {
    if (action->getTarget()) return logError("an action for node \"%s\" is running already", node.getName().c_str());
    node.m_actions.emplace_back(action);
    if (!std::exchange(node.m_knownToActionRunner, true)) m_nodes.emplace_back(&node);
    action->plan();
    action->start(&node);
}

void ActionRunner::update(float seconds) {
    std::erase_if(m_nodes, [](Node* node) {
        if (node) node->m_knownToActionRunner = !node->m_actions.empty();
        return !node || !node->m_knownToActionRunner;
    });

    // Gathered first: what a step starts waits for the next frame, and what it stops or removes stays in memory.
    std::vector<std::pair<RefPtr<Node>, RefPtr<Action>>> due;
    for (Node* node : m_nodes) {
        for (Action* action : node->m_actions) due.emplace_back(node, action);
    }
    for (const auto& [node, action] : due) {
        // An earlier step may have paused this node or stopped this action, which clears its
        // target.
        if (node->isPaused() || action->getTarget() != node) continue;
        action->step(seconds);
        if (action->isDone()) node->stopAction(action);
    }
}

}  // namespace engine

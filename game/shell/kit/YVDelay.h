#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Has a node wait and then act. Each gives the running sequence; null without a node.
class YVDelay {
public:
    YVDelay() = delete;

    static Action* play_action(Node* node, float seconds, TimedAction* action) {
        return node ? node->runAction(sequence(delay(seconds), action)) : nullptr;
    }
    static Action* callback(Node* node, float seconds, std::function<void()> function) {
        return play_action(node, seconds, call(std::move(function)));
    }
    static Action* callback_n(Node* node, float seconds, std::function<void(Node*)> function) {
        return play_action(node, seconds, callWithTarget(std::move(function)));
    }
};

}  // namespace hollimo

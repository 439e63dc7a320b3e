#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

/// Steps the actions of every node that is not paused. The nodes own their actions; this only knows who has any.
class ActionRunner {
public:
    static ActionRunner& instance();

    void run(Node& node, Action* action);
    void update(float seconds);

private:
    std::vector<WeakPtr<Node>> m_nodes;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Namespace.h"

namespace engine {
class Action;
class Json;
class Node;
}  // namespace engine

namespace hollimo {

/// One named animation of a 1.x layout: an ordinary action for each node that takes part.
class KVJsonAnimation {
public:
    using NodeFinder = std::function<Node*(const std::string& name)>;

    /// From an item of the file's "actionlist". Nodes that can't be found are left out.
    KVJsonAnimation(const Json& json, const NodeFinder& findNode);

    /// With `stopAll` each node first stops all its actions, else only the one that has the same tag.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    /// In seconds.
    float getDuration() const { return m_duration; }
    bool isLoop() const { return m_loop; }

private:
    struct Part {
        WeakPtr<Node> node;
        RefPtr<Action> action;
    };

    Action* readJsonNodeAnimation(const Node& node, const Json& json, float unitTime);

    std::vector<Part> m_parts;
    float m_duration = 0;
    bool m_loop = false;
};

}  // namespace hollimo

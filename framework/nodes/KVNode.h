#pragma once

#include <utility>

#include "framework/nodes/KVBase.h"

namespace hollimo {

/// An engine node class joined with `KVBase`, which listens for touches while the node is in the running scene.
template <class EngineNode>
class KVNode : public EngineNode, public KVBase {
public:
    template <class... Args>
    explicit KVNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), KVBase(static_cast<Node&>(*this)) {}

    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override {
        doOnExit();
        EngineNode::onExit();
    }
};

}  // namespace hollimo

#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Keeps its children smooth when they are shown far smaller than their pictures, as the icons of a bar are.
class Miniature : public Node {
public:
    /// Slips one in between the node and its parent; the node stays where it is.
    static void wrap(Node* node);

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
};

}  // namespace hollimo

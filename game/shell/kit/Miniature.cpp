/*
 * Slips a node into a wrapper that brackets the drawing of its children with the renderer's
 * miniature mode.
 */
#include "game/shell/kit/Miniature.h"

#include "engine/render/Renderer.h"

namespace hollimo {

void Miniature::wrap(Node* node) {
    // Holds the node while it has no parent, which could otherwise free it.
    const RefPtr<Node> kept = node;
    auto* miniature = create<Miniature>();
    node->getParent()->addChild(miniature, node->getLocalZOrder());
    node->removeFromParent(false);
    miniature->addChild(node);
}

void Miniature::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!isVisible() || getChildren().empty()) return;
    renderer.beginMiniature(getGlobalZOrder());
    Node::visit(renderer, parentToWorld);
    renderer.endMiniature();
}

}  // namespace hollimo

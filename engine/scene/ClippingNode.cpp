/*
 * Draws a node's content through the shape of another node, the stencil. As the stencil is not a
 * child, this code passes on the entering and leaving of the stage itself, and draws both with the
 * same transform.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must leave before the member changes, since the helper looks at the current
    // one.
    if (Node* old = getStencilOnStage()) old->onExit();
    m_stencil = stencil;
    if (Node* fresh = getStencilOnStage()) fresh->onEnter();
}

Node* ClippingNode::getStencilOnStage() const {
    // A stencil that is some node's child enters and leaves the stage with that node.
    return isRunning() && m_stencil && !m_stencil->getParent() ? m_stencil.get() : nullptr;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The check keeps a stencil that is already running from entering twice.
    if (Node* stencil = getStencilOnStage(); stencil && !stencil->isRunning()) stencil->onEnter();
}

void ClippingNode::onExit() {
    // Asked before the base class leaves, because the helper answers only while this node is
    // running.
    if (Node* stencil = getStencilOnStage()) stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!isVisible() || !m_stencil) return;
    const Mat4 toWorld = parentToWorld * getNodeToParentTransform();
    renderer.drawClipped([&] { m_stencil->visit(renderer, toWorld); }, m_alphaThreshold,
                         [&] { visitContent(renderer, toWorld); }, getGlobalZOrder());
}

}  // namespace engine

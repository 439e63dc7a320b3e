#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node that is itself not shown, would be drawn.
///
/// Inside a render texture this needs the texture's stencil buffer.
class ClippingNode : public Node {
public:
    bool init(Node* stencil = nullptr);

    /// The stencil is placed like a child, but is none. Without a visible stencil nothing is shown.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }

    /// Only the stencil's pixels of greater alpha count. With 1, the default, its whole outline does.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

private:
    Node* getStencilOnStage() const;

    RefPtr<Node> m_stencil;
    float m_alphaThreshold = 1;
};

}  // namespace engine

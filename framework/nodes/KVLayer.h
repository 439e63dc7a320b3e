#pragma once

#include "engine/scene/Layer.h"
#include "framework/nodes/KVNode.h"
#include "framework/nodes/WithProtectedNode.h"

namespace hollimo {

/// The framework's container: touched where its framework children are, and able to clip all that it draws.
class KVLayer : public WithProtectedNode<KVNode<Layer>> {
public:
    KVInstanceType getKVInstanceType() const override { return KVInstanceType::Layer; }

    /// Turns clipping on. An area in the parent's space stays put when the layer moves.
    void setClipArea(const Rect& area, bool inParentSpace = false);
    void setClipEnabled(bool on) { m_clipEnabled = on; }
    bool isClipAreaEnabled() const { return m_clipEnabled; }

    /// The layer's own content size, whatever its children cover.
    virtual Rect getSelfRectInNode();
    virtual Rect getSelfRectInWorld();
    /// What the framework children cover together; without any, the layer's own rectangle.
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    Size getContentScaleSize() override;

    /// Shows the layer and loads the pictures below it.
    void loadSpriteTexture(bool async) override;
    /// Hides the layer and drops the pictures below it.
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;

    KVLayer* clone(bool copyBehaviour, bool clonePlainChildren) override;

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

protected:
    /// Lets a derived layer choose the edges from which its children widen the content rectangle.
    virtual void initContentRectInWorldEdge(float* /*minX*/, float* /*minY*/, float* /*maxX*/, float* /*maxY*/) {}

private:
    bool m_clipEnabled = false;
    bool m_clipInParentSpace = false;
    Rect m_clipArea;
};

}  // namespace hollimo

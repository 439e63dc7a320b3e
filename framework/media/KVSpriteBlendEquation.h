#pragma once

#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// A sprite that, with its children, can be subtracted from what lies behind it, or that from it.
class KVSpriteBlendEquation : public KVSprite {
public:
    void setBlendGlFuncAdd() { m_equation = BlendEquation::Add; }
    /// The sprite minus what lies behind it.
    void setBlendGlFuncSubtract() { m_equation = BlendEquation::Subtract; }
    /// What lies behind minus the sprite.
    void setBlendGlFuncReverseSutract() { m_equation = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

protected:
    /// The renderer runs these before and after it paints the sprite and its children.
    virtual void onBeforeVisitScissor();
    virtual void onAfterVisitScissor();

private:
    BlendEquation m_equation = BlendEquation::Add;
};

}  // namespace hollimo

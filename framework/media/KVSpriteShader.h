#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Program.h"
#include "engine/render/Uniforms.h"
#include "framework/media/KVSpriteBlendEquation.h"

namespace hollimo {

/// The base of the sprites that draw through an effect's fragment shader, and the cache of those programs.
class KVSpriteShader : public KVSpriteBlendEquation {
public:
    /// The program of that name, compiled from the source the first time. Null when it doesn't compile.
    static Program* addShader(const std::string& name, std::string_view fragmentSource);
    /// Null for a name that has not been added.
    static Program* getShader(const std::string& name);

    using KVSpriteBlendEquation::initWithTexture;
    /// Also installs the effect.
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override;

    /// The second picture of the effects that mix two. Without one they mix the sprite with itself.
    void setMaskTexture(Texture* texture) { m_mask = texture; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

protected:
    virtual std::string_view getShaderFrag() const = 0;
    virtual std::string getShaderName() const = 0;

    /// The sprite has its picture, and the effect is about to be installed.
    virtual void onInit() {}
    /// The effect's program has just been installed.
    virtual void onInitShaderEnded() {}
    /// Sets the effect's own uniforms. The sprite has a texture.
    virtual void onDrawBindParameters(Uniforms& /*uniforms*/) {}
    /// Prepares the uniforms for this frame's drawing.
    virtual void onDraw();

    /// The width and height of one of the texture's pixels, in texture coordinates.
    Vec2 getTexelSize() const;

private:
    using ProgramCache = std::unordered_map<std::string, RefPtr<Program>>;

    static ProgramCache& getProgramCache();

    RefPtr<Texture> m_mask;
    bool m_usesMask = false;
};

}  // namespace hollimo

#pragma once

#include "framework/media/KVShaderSources.h"
#include "framework/media/KVSpriteShader.h"

/// The effects that mix a sprite with its mask texture. They differ in nothing but their shader.
namespace hollimo {

/// The mask's hue with the sprite's saturation and lightness.
class KVSpriteShaderHue : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_hue_frag; }
    std::string getShaderName() const override { return "hue"; }
};

/// The mask's saturation with the sprite's hue and lightness.
class KVSpriteShaderSaturation : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_saturation_frag; }
    std::string getShaderName() const override { return "saturation"; }
};

/// The mask's lightness with the sprite's hue and saturation.
class KVSpriteShaderLuminosity : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_luminosity_frag; }
    std::string getShaderName() const override { return "luminosity"; }
};

/// The mask's hue and saturation with the sprite's lightness.
class KVSpriteShaderColor : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_color_frag; }
    std::string getShaderName() const override { return "color"; }
};

/// The product of sprite and mask, alpha included.
class KVSpriteShaderScreen : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_screen_frag; }
    std::string getShaderName() const override { return "screen"; }
};

/// The inverse of the product of their inverses, which lightens.
class KVSpriteShaderMultiply : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_multiply_frag; }
    std::string getShaderName() const override { return "multiply"; }
};

/// The mask darkens the sprite's dark channels and lightens its light ones.
class KVSpriteShaderOverlay : public KVSpriteShader {
protected:
    std::string_view getShaderFrag() const override { return kvshader_sprite_overlay_frag; }
    std::string getShaderName() const override { return "overlay"; }
};

}  // namespace hollimo

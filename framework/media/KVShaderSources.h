/*
 * Gives other code the shader texts by name. They are built during static initialisation, in no
 * fixed order against other source files, so another file's static initialisers mustn't read them.
 */
#pragma once

#include <string>

namespace hollimo {

/// The fragment shaders of the sprite effects.
extern const std::string kvshader_sprite_hue_frag;
extern const std::string kvshader_sprite_saturation_frag;
extern const std::string kvshader_sprite_luminosity_frag;
extern const std::string kvshader_sprite_color_frag;
extern const std::string kvshader_sprite_screen_frag;
extern const std::string kvshader_sprite_multiply_frag;
extern const std::string kvshader_sprite_overlay_frag;
extern const std::string kvshader_sprite_color_hsl_frag;
extern const std::string kvshader_sprite_blur_frag;
extern const std::string kvshader_sprite_blurquick_frag;
extern const std::string kvshader_sprite_mosaic_frag;
extern const std::string kvshader_sprite_gray_frag;

}  // namespace hollimo

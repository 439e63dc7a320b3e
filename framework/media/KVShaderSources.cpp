/*
 * Builds the texts of the sprite effects' fragment shaders. Those that use a mask come from two
 * templates, one that swaps parts of the colour in hue, saturation and lightness, and one that
 * wraps a single expression; the rest are written out or taken from the engine. The texts written
 * here read u_texture and v_texCoord without declaring them, so whatever compiles them must supply
 * both.
 */
#include "framework/media/KVShaderSources.h"

#include "engine/render/StandardPrograms.h"

namespace hollimo {
namespace {

/// Hue, saturation and lightness are x, y and z, each from 0 to 1.
constexpr const char* kHslFunctions = R"(
vec3 toHsl(vec3 color) {
    float high = max(color.r, max(color.g, color.b));
    float low = min(color.r, min(color.g, color.b));
    float delta = high - low;
    float lightness = (high + low) / 2.0;
    if (delta == 0.0) return vec3(0.0, 0.0, lightness);

    float saturation = delta / (lightness < 0.5 ? high + low : 2.0 - high - low);
    vec3 d = ((high - color) / 6.0 + delta / 2.0) / delta;
    float hue = color.r == high ? d.b - d.g : color.g == high ? 1.0 / 3.0 + d.r - d.b : 2.0 / 3.0 + d.g - d.r;
    return vec3(fract(hue), saturation, lightness);
}

float toChannel(float low, float high, float hue) {
    hue = fract(hue);
    if (6.0 * hue < 1.0) return mix(low, high, 6.0 * hue);
    if (2.0 * hue < 1.0) return high;
    if (3.0 * hue < 2.0) return mix(low, high, (2.0 / 3.0 - hue) * 6.0);
    return low;
}

vec3 toRgb(vec3 hsl) {
    float high = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.y * hsl.z;
    float low = 2.0 * hsl.z - high;
    return vec3(toChannel(low, high, hsl.x + 1.0 / 3.0), toChannel(low, high, hsl.x),
                toChannel(low, high, hsl.x - 1.0 / 3.0));
}
)";

/// An effect that takes from the mask those of hue, saturation and lightness for which `shares` has a 1.
std::string takeFromMask(const std::string& shares) {
    // The brackets turn the first sum into a std::string, as two plain C strings can't be added.
    // With shares of (1, 1, 0), a texture of (0.2, 0.5, 0.4) and a mask of (0.7, 0.9, 0.6) give
    // (0.7, 0.9, 0.4). Where either is fully transparent, the texture's colour stays.
    return kHslFunctions + ("const vec3 shares = " + shares) + R"(;
uniform sampler2D u_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    if (t.a > 0.0 && m.a > 0.0) t.rgb = toRgb(mix(toHsl(t.rgb), toHsl(m.rgb), shares));
    gl_FragColor = t * v_color;
})";
}

/// An effect that is one expression of the texture's colour `t` and the mask's colour `m`.
std::string mixWithMask(const std::string& expression) {
    // The expression must yield a vec4; the brackets around it let v_color tint the whole of it.
    return R"(
precision lowp float;
uniform sampler2D u_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * ()" +
           expression + ");\n}";
}

}  // namespace

const std::string kvshader_sprite_hue_frag = takeFromMask("vec3(1, 0, 0)");
const std::string kvshader_sprite_saturation_frag = takeFromMask("vec3(0, 1, 0)");
const std::string kvshader_sprite_luminosity_frag = takeFromMask("vec3(0, 0, 1)");
const std::string kvshader_sprite_color_frag = takeFromMask("vec3(1, 1, 0)");

// Painting programs call these two the other way round.
const std::string kvshader_sprite_screen_frag = mixWithMask("t * m");
// Two halves give 1 - 0.5 * 0.5 = 0.75. The alpha stays the texture's own.
const std::string kvshader_sprite_multiply_frag = mixWithMask("vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)");

// Each channel picks its side by the texture: with a mask of 0.5, 0.25 stays 0.25 and 0.75 stays
// 0.75. At 0.5 both formulas give the mask's value, so there is no jump.
const std::string kvshader_sprite_overlay_frag =
    mixWithMask("vec4(mix(2.0 * t.rgb * m.rgb, 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - m.rgb), step(0.5, t.rgb)), t.a)");

// The hue is the mask colour's; its saturation and lightness multiply the texture's. A mask
// lightness of 0.5, an own one of 0.8 and an l_scale of 2 give 0.8.
const std::string kvshader_sprite_color_hsl_frag = std::string(kHslFunctions) + R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 own = toHsl(t.rgb);
    vec3 hsl = toHsl(c_mask) * vec3(1.0, own.y * s_scale, own.z * l_scale);
    gl_FragColor = vec4(toRgb(hsl), t.a) * v_color;
})";

// Weights fall off linearly to 0 at blurRadius: a radius of 2 and a step of 1 weigh 1, 2, 1 along
// each axis. The step must be above 0 and below twice the radius, or the loop doesn't end or takes
// no sample. `resolution` multiplies the offset, so it is the size of a texel.
const std::string kvshader_sprite_blur_frag = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleStep;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float x = sampleStep - blurRadius; x < blurRadius; x += sampleStep) {
        for (float y = sampleStep - blurRadius; y < blurRadius; y += sampleStep) {
            float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) * resolution) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total * v_color;
})";

// The weights along an axis add up to 9, and 9 * 9 * 25 / 9 makes the 225 of the last line; change
// one and the other must follow.
const std::string kvshader_sprite_blurquick_frag = R"(
uniform vec2 resolution;
void main() {
    vec4 sum = vec4(0.0);
    for (float x = -2.0; x <= 2.0; x += 1.0) {
        for (float y = -2.0; y <= 2.0; y += 1.0) {
            float weight = 25.0 / 9.0 * (3.0 - abs(x)) * (3.0 - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) * (5.0 / 3.0) * resolution) * weight;
        }
    }
    gl_FragColor = sum / 225.0 * v_color;
})";

// Taking off the offset leads the fragments of a block back to a common start, so they average the
// same samples. `mosaic` must be a whole number for the divisor to match the sample count. Unlike
// in the blurs, `resolution` divides here, so it is a size in pixels.
const std::string kvshader_sprite_mosaic_frag = R"(
uniform vec2 resolution;
uniform float mosaic;
void main() {
    vec2 offset = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    for (float x = 0.0; x < mosaic; x += 1.0) {
        for (float y = 0.0; y < mosaic; y += 1.0) {
            sum += texture2D(u_texture, v_texCoord - (offset + vec2(x, y)) / resolution);
        }
    }
    gl_FragColor = sum / (mosaic * mosaic);
})";

const std::string kvshader_sprite_gray_frag(engine::getStandardSource(engine::StandardProgram::Gray));

}  // namespace hollimo

/*
 * Gathers static helpers for the game's pages: creating the role, wiping a covered picture clear,
 * recolouring sprites, and playing hints. For the wiping, convertPixel turns image bytes into a
 * map of opaque cells with their count, convertPosToPerInNode turns a touch into fractions of the
 * picture, and clearCollisionPixel clears the cells around it and lowers the count. The finger
 * hint is a start and stop pair that works on the caller's node.
 */
#include "game/shell/kit/GameCommonFunc.h"

#include "engine/actions/Actions.h"
#include "engine/io/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/media/KVCanvas.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/media/KVSpriteShader.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

constexpr char kOpaque = '1';
constexpr char kClear = '0';

/// With hue and value kept, each channel's distance from the largest one is proportional to the saturation.
constexpr const char* fragShader = R"(
uniform float u_saturation;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float value = max(color.r, max(color.g, color.b));
    gl_FragColor = vec4(mix(vec3(value), color.rgb, u_saturation), color.a);
})";

// Saturation 1 keeps the colour and 0 leaves a grey of its largest channel; at 0.5, (1, 0.5, 0)
// becomes (1, 0.75, 0.5). Null passes through, so callers needn't check whether their sprite was
// created.
KVSprite* withSaturation(KVSprite* sprite, float saturation) {
    if (!sprite) return nullptr;
    sprite->setProgram(KVSpriteShader::addShader("saturation", fragShader));
    sprite->getUniforms().set("u_saturation", saturation);
    return sprite;
}

}  // namespace

Role* GameCommonFunc::createRole(Node* layer) {
    auto* role = layer ? create<Role>(GameUtil::getInstance()->getGamePersonTag(), true) : nullptr;
    if (!role) return nullptr;
    // The role takes over the placeholder's position and z order. Without a placeholder it is
    // still added, at its default place.
    if (Node* placeholder = YVGet::kv_skeleton("role", layer)) {
        role->setLocalZOrder(placeholder->getLocalZOrder());
        role->setPosition(placeholder->getPosition());
        placeholder->removeFromParent();
    }
    layer->addChild(role);
    return role;
}

// Covering a picture

KVCanvas* GameCommonFunc::createCanvas(const std::string& penFile, Size size, float penSize, Vec2 drawOffset) {
    auto* canvas = create<KVCanvas>(size.width, size.height);
    if (!canvas) return nullptr;
    if (auto* pen = create<KVPen>(penFile)) {
        const auto channel = [] { return static_cast<uint8_t>(KVUtils::randomInt(255)); };
        pen->setPenColor({channel(), channel(), channel()});
        pen->setPenSize(penSize);
        canvas->setPen(pen);
    }
    // The canvas starts empty, hidden and deaf to touches; the caller has to switch on what it
    // needs.
    canvas->setTouchDrawEnabled(false);
    canvas->setTouchDrawOutside(false);
    canvas->setTouchDrawOffset(drawOffset, true);
    canvas->clear(0, 0, 0, 0);
    canvas->setIgnoreAnchorPointForPosition(false);
    canvas->setAnchorPoint(kAnchorMiddle);
    canvas->setVisible(false);
    return canvas;
}

Vec2 GameCommonFunc::convertPosToPerInNode(const Node* node, Vec2 worldPoint) {
    if (!node || node->getContentSize().isEmpty()) return {};
    const Vec2 point = node->convertToNodeSpace(worldPoint);
    // y is counted from the top, like the rows of the pixel map: in a node of 200 by 100, the
    // point (50, 25) gives (0.25, 0.75).
    return {point.x / node->getContentSize().width, 1 - point.y / node->getContentSize().height};
}

// Adds to `count` without resetting it, so the caller must start it at 0. An empty size leaves it
// unchanged and the map empty.
void GameCommonFunc::convertPixel(OpaquePixelMap& map, std::span<const uint8_t> pixels, Size size, int64_t& count) {
    map.clear();
    if (size.isEmpty()) return;
    map.assign(static_cast<size_t>(size.height), std::string(static_cast<size_t>(size.width), kClear));
    // Points at the last byte of the first pixel, its alpha, and moves on a pixel at a time across
    // row ends. Rows must therefore follow one another without padding, and `size` must be the
    // image's size in pixels.
    size_t alpha = Image::kBytesPerPixel - 1;
    for (std::string& row : map) {
        for (char& cell : row) {
            // Cells for which there are no bytes stay clear.
            if (alpha < pixels.size() && pixels[alpha] != 0) cell = kOpaque;
            alpha += Image::kBytesPerPixel;
        }
        count += std::count(row.begin(), row.end(), kOpaque);
    }
}

bool GameCommonFunc::clearCollisionPixel(OpaquePixelMap& map, Size size, Vec2 fractions, int64_t& count, int halfHeight,
                                         int halfWidth) {
    if (!Rect(0, 0, 1, 1).contains(fractions)) return false;
    const int middleX = static_cast<int>(size.width * fractions.x);
    const int middleY = static_cast<int>(size.height * fractions.y);
    const int64_t before = count;
    // The far edges are exclusive: in a map of 100 by 100, fractions (0.5, 0.25) and half sizes of
    // 5 clear rows 20 to 29 and columns 45 to 54. At the border the area is cut off.
    for (int y = std::max(middleY - halfHeight, 0); y < middleY + halfHeight && y < std::ssize(map); ++y) {
        for (int x = std::max(middleX - halfWidth, 0); x < middleX + halfWidth && x < std::ssize(map[y]); ++x) {
            // A cell that was already clear is not counted again, so `count` remains the number of
            // opaque cells.
            if (std::exchange(map[y][x], kClear) == kOpaque) --count;
        }
    }
    return count != before;
}

// Pictures

Texture* GameCommonFunc::getTextureByRenderTexture(const RenderTexture* renderTexture) {
    return renderTexture ? create<Texture>(renderTexture->newImage().get()) : nullptr;
}

KVSprite* GameCommonFunc::createSpriteByRenderTexture(const RenderTexture* renderTexture) {
    Texture* texture = getTextureByRenderTexture(renderTexture);
    return texture ? KVSprite::createWithTexture(texture) : nullptr;
}

KVSprite* GameCommonFunc::createSpriteWithHSLChange(const std::string& file, float saturation) {
    return withSaturation(create<KVSprite>(file), saturation);
}

KVSprite* GameCommonFunc::createSpriteWithHSLChange(Texture* texture, float saturation) {
    return withSaturation(KVSprite::createWithTexture(texture), saturation);
}

KVSprite* GameCommonFunc::createSpriteWithHSLChange(const RenderTexture* renderTexture, float saturation) {
    return withSaturation(createSpriteByRenderTexture(renderTexture), saturation);
}

// Hints and motion

void GameCommonFunc::startFingerTip(KVSkeletonAnimation* finger, Vec2 from, Vec2 to, float pause, bool forever) {
    // A hint that is already running is left as it is, even if the new positions differ; call
    // stopFingerTip first to change them.
    if (!finger || finger->getNumberOfRunningActions() > 0) return;
    const auto play = [finger](const char* animation) {
        return sequence(call([=] { finger->playAnimation(animation, true); }), delay(0.5F));
    };
    finger->setPosition(from);
    // The finger returns to its start while hidden, so a repeated hint begins there without a
    // visible jump.
    TimedAction* hint =
        sequence(show(), play("aniTap01"), play("aniTap03"), moveTo(0.5F, to), hide(), place(from), delay(pause));
    finger->runAction(forever ? repeatForever(hint) : hint);
}

void GameCommonFunc::stopFingerTip(KVSkeletonAnimation* finger) {
    if (!finger) return;
    finger->stopAllActions();
    finger->stopAllAnimation();
    finger->setToSetupPose();
    finger->setVisible(false);
}

void GameCommonFunc::shakeScanister(Node* node) {
    if (!node) return;
    // The angles are absolute, measured from the rotation at the time of the call, so the swing
    // doesn't drift. One round takes four times 0.5 seconds.
    const auto leanBy = [upright = node->getRotation()](float degrees) { return rotateTo(0.5F, upright + degrees); };
    node->runAction(repeatForever(sequence(leanBy(-15), leanBy(0), leanBy(15), leanBy(0))));
}

void GameCommonFunc::showTimeLeft(Label* clock, int seconds) {
    constexpr int kLastSeconds = 9;
    constexpr Color3B kRed{255, 0, 0};
    constexpr float kBeatSeconds = 0.15F, kBeat = 1.1F;
    clock->setString(std::to_string(seconds));
    // At 10 the clock is still white and silent; from 9 downwards it is red, beats and sounds at
    // each call.
    clock->setColor(seconds > kLastSeconds ? kWhite : kRed);
    if (seconds > kLastSeconds) return;
    // The second factor undoes the first, so the clock is back at its size after 0.3 seconds.
    clock->runAction(sequence(scaleBy(kBeatSeconds, kBeat), scaleBy(kBeatSeconds, 1 / kBeat)));
    Common::sound.play("common:013");
}

void GameCommonFunc::playCheers() {
    Common::sound.play("common:010");
    Common::sound.play("common:012");
}

void GameCommonFunc::setElementEnable(const std::string& name, const Node* parent, bool enabled) {
    // A name that the parent lacks is passed over silently.
    if (KVSprite* sprite = YVGet::kv_sprite(name, parent)) sprite->setEnabled(enabled, true);
}

}  // namespace hollimo

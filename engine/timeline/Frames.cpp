/*
 * Writes the value of each kind of key to its node. The templates in the header call these
 * functions with the key's own value when it comes into force and, for the tweened kinds, with a
 * mixed value on the way to the next key.
 */
#include "engine/timeline/Frames.h"

#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

void PositionFrame::apply(Node& node, Vec2 position) {
    node.setPosition(position);
}

void ScaleFrame::apply(Node& node, Vec2 scale) {
    node.setScaleXY(scale);
}

void RotationSkewFrame::apply(Node& node, Vec2 degrees) {
    node.setRotationSkew(degrees);
}

void AnchorPointFrame::apply(Node& node, Vec2 anchor) {
    node.setAnchorPoint(anchor);
}

void ColorFrame::apply(Node& node, Color3B color) {
    node.setColor(color);
}

void AlphaFrame::apply(Node& node, uint8_t opacity) {
    node.setOpacity(opacity);
}

void VisibleFrame::apply(Node& node, bool visible) {
    node.setVisible(visible);
}

void ZOrderFrame::apply(Node& node, int z) {
    node.setLocalZOrder(z);
}

void TextureFrame::apply(Node& node, const std::string& name) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || name.empty()) return;
    // A file wins over a sprite frame of the same name. When neither exists, the sprite keeps its
    // picture.
    if (FileUtils::instance().isFileExist(name)) {
        sprite->initWithFile(name);
    } else if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name)) {
        sprite->initWithSpriteFrame(frame);
    }
}

}  // namespace engine

/*
 * Turns the "options" of one widget into a configured node. readJsonNodeOptions picks the reader
 * by type: most readers get an empty node and cast it to the class they need, while scroll layers
 * and skeletons are created inside their readers, because creation needs the direction or the
 * files. readGeneral then applies what all widgets have in common, after the reader and before the
 * children are read. The readers of paths and skeleton properties also serve the preloader's scan,
 * so a change to them affects both building and preloading.
 */
#include "engine/text/Label.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {
namespace {

using namespace jsonValues;

// Used for button titles and labels whose options give no "fontSize".
constexpr int kDefaultFontSize = 20;

Size readWidgetSize(const Json& options) {
    return {options.getFloat("width"), options.getFloat("height")};
}

// Only an explicit false in "ignoreSize" makes "width" and "height" count; when the option is
// absent the node keeps the size it has.
bool hasOwnSize(const Json& options) {
    return !options.getBool("ignoreSize", true);
}

// Call it after the picture or text is set, so that a size from the options replaces the one that
// came with the content.
void readTintAndSize(const Json& options, Node& node) {
    node.setColor(readColor(options, "color"));
    node.setOpacity(readByte(options["opacity"]));
    if (hasOwnSize(options)) node.setContentSize(readWidgetSize(options));
}

void readSpriteLook(const Json& options, KVSprite& sprite) {
    readTintAndSize(options, sprite);
    sprite.setFlippedX(options.getBool("flipX"));
    sprite.setFlippedY(options.getBool("flipY"));
}

// The number is cast straight to the enum, so the enumerators must keep the file's numbering from
// 0 to 2. Out of range values go to the nearest end: 7 becomes 2 and -1 becomes 0. Center is the
// default.
template <class Alignment>
Alignment readAlignment(const Json& number) {
    constexpr int kLast = 2;
    return static_cast<Alignment>(std::clamp(number.asInt(static_cast<int>(Alignment::Center)), 0, kLast));
}

}  // namespace

std::string KVLayerJson1x::getJsonOptionsPath(const Json& options, std::string_view key) {
    return readPath(options[key]);
}

Node* KVLayerJson1x::readJsonNodeOptions(const Json& options, const std::string& name, JsonNodeType type) {
    // Creation waits until a case calls it, so the types that create their own node don't leave a
    // spare one behind.
    const auto emptyNode = [&] { return createJsonNodeByType(name, type); };
    switch (type) {
        case JsonNodeType::Layer: return readLayer(options, emptyNode());
        case JsonNodeType::Sprite: return readSprite(options, emptyNode());
        case JsonNodeType::Button: return readButton(options, emptyNode());
        case JsonNodeType::Label: return readLabel(options, emptyNode());
        case JsonNodeType::BMFont: return readBMFont(options, emptyNode());
        case JsonNodeType::Skeleton: return readSkeleton(options, name);
        // Meant for the scroll, list and page views. Unknown never gets here, as
        // createAndReadJsonNode drops it first.
        default: return readScrollLayer(options, name, type);
    }
}

void KVLayerJson1x::readGeneral(const Json& options, Node* node) {
    node->setLocalZOrder(options.getInt("ZOrder"));
    node->setPosition({options.getFloat("x"), options.getFloat("y")});
    node->setScale(options.getFloat("scaleX", 1), options.getFloat("scaleY", 1));
    node->setAnchorPoint({options.getFloat("anchorPointX", 0.5F), options.getFloat("anchorPointY", 0.5F)});
    node->setRotation(options.getFloat("rotation"));
    node->setTag(options.getInt("tag"));
    node->setVisible(options.getBool("visible", true));
    auto* skeleton = dynamic_cast<KVSkeletonAnimation*>(node);
    // readSkeleton ignores the widget's size; for a skeleton it counts only here, as the area that
    // can be touched.
    if (skeleton && hasOwnSize(options)) skeleton->setTouchAbleSize(readWidgetSize(options));
    // Comes last so that the saved state includes everything set above. The position is saved once
    // more when readChildren has shifted it.
    if (KVBase* base = convertToKVBase(node)) base->saveCurrentProperties();
}

// Containers

Node* KVLayerJson1x::readLayer(const Json& options, Node* node) {
    // A null node also fails the cast, so a node that couldn't be created drops the widget here.
    // The other readers rely on the same.
    auto* layer = dynamic_cast<KVLayer*>(node);
    if (!layer) return nullptr;
    layer->setContentSize(readWidgetSize(options));
    // The area starts at the origin and copies the content size, which therefore has to be set
    // first.
    if (options.getBool("clipAble")) layer->setClipArea({{}, layer->getContentSize()});
    return layer;
}

Node* KVLayerJson1x::readScrollLayer(const Json& options, const std::string& name, JsonNodeType type) {
    constexpr int kVertical = 1;
    // Every value but 1 means horizontal. It has to be known before the node exists, because it is
    // an argument of its creation.
    const bool horizontal = options.getInt("direction") != kVertical;
    auto* scroll = dynamic_cast<KVScrollLayer*>(createJsonNodeByType(name, type, {}, {}, horizontal));
    if (!scroll) return nullptr;
    scroll->setContentSize(readWidgetSize(options));
    // Laying out the items gives the clip area its size.
    if (options.getBool("editorClipAble")) scroll->setClipArea({});
    scroll->setPageMode(type == JsonNodeType::PageView);
    return scroll;
}

// Pictures

void KVLayerJson1x::showPicture(KVSprite& sprite, const std::string& path) const {
    // Without a path the sprite stays as it was created, and the widget is kept.
    if (path.empty()) return;
    if (m_framesMode) {
        // Here the path is the name of a frame from the sheets that initFromJson registered.
        sprite.initWithSpriteFrameName(path);
    } else {
        sprite.initWithFile(path, true);
    }
}

Node* KVLayerJson1x::readSprite(const Json& options, Node* node) const {
    auto* sprite = dynamic_cast<KVSprite*>(node);
    if (!sprite) return nullptr;
    showPicture(*sprite, getJsonOptionsPath(options, "fileNameData"));
    // Flips, tint and size go on after the picture, so loading it can't undo them.
    readSpriteLook(options, *sprite);
    return sprite;
}

Node* KVLayerJson1x::readButton(const Json& options, Node* node) const {
    auto* button = dynamic_cast<KVButton*>(node);
    if (!button) return nullptr;
    button->setNormalFileName(getJsonOptionsPath(options, "normalData"));
    showPicture(*button, button->getNormalFileName());
    // The move effect is turned off only for a button with a pressed picture of its own; without
    // one the button keeps its usual response to a click.
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button->setSelectedFileName(pressed);
        button->noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty()) {
        button->setDisabledFileName(disabled);
    }
    // A title needs both its text and its font. With just one of them the button stays without a
    // title, but is still built.
    if (options["text"].isString() && options["fontName"].isString()) {
        button->setTitle(options.getString("text"), options.getString("fontName"),
                         options.getFloat("fontSize", kDefaultFontSize), readColor(options, "textColor"));
    }
    readSpriteLook(options, *button);
    return button;
}

// Texts

Node* KVLayerJson1x::readLabel(const Json& options, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return nullptr;
    // Both sides must differ from zero, so 200 by 0 leaves the dimensions unset. A negative side
    // becomes 0: -5 by 30 gives 0 by 30.
    if (options.getFloat("areaWidth") != 0 && options.getFloat("areaHeight") != 0) {
        label->setDimensions({std::max(options.getInt("areaWidth"), 0), std::max(options.getInt("areaHeight"), 0)});
    }
    // The colour goes to the text itself, not to the node as in readTintAndSize, and "width" and
    // "height" play no part for this type.
    label->setTextColor(withAlpha(readColor(options, "color")));
    label->setOpacity(readByte(options["opacity"]));
    // Read as a whole number, while a button's title may have a fractional size.
    label->setFontSize(static_cast<float>(options.getInt("fontSize", kDefaultFontSize)));
    if (const std::string font = options.getString("fontName"); !font.empty()) label->setFontFile(font);
    label->setAlignment(readAlignment<TextHAlignment>(options["hAlignment"]),
                        readAlignment<TextVAlignment>(options["vAlignment"]));
    label->setString(options.getString("text"));
    return label;
}

Node* KVLayerJson1x::readBMFont(const Json& options, Node* node) const {
    auto* label = dynamic_cast<Label*>(node);
    const std::string font = getJsonOptionsPath(options, "fileNameData");
    // The order matters: the font is loaded only when the label, the text and the path are all
    // there. An empty text is accepted, a missing one is not.
    if (!label || !options["text"].isString() || font.empty() || !label->setBitmapFontFile(font)) {
        return leaveOut(options.getString("name"), "it lacks its text or a font that can be read");
    }
    label->setString(options.getString("text"));
    readTintAndSize(options, *label);
    return label;
}

// Skeletons

std::optional<Json> KVLayerJson1x::readSkeletonProperties(const Json& options) {
    // The property is a string that itself holds JSON, such as {"JsonFile": "a.json", "AtlasFile":
    // "a.atlas"}, so it is parsed a second time. An empty string skips the parser.
    const std::string text = options.getString("customProperty");
    auto properties = text.empty() ? std::nullopt : Json::parse(text, "\"customProperty\"");
    if (!properties || !(*properties)["JsonFile"].isString() || !(*properties)["AtlasFile"].isString()) {
        return std::nullopt;
    }
    return properties;
}

Node* KVLayerJson1x::readSkeleton(const Json& options, const std::string& name) {
    const auto properties = readSkeletonProperties(options);
    // Both files are needed to create the node, so this is settled first.
    if (!properties) return leaveOut(name, "it lacks \"JsonFile\" or \"AtlasFile\"");
    auto* skeleton = dynamic_cast<KVSkeletonAnimation*>(createJsonNodeByType(
        name, JsonNodeType::Skeleton, properties->getString("JsonFile"), properties->getString("AtlasFile")));
    if (!skeleton) return leaveOut(name, "its skeleton can't be read");

    // Skin and animation are optional, and the skin is set before the animation starts. Without an
    // animation name nothing is played.
    if (const std::string skin = properties->getString("Skin"); !skin.empty()) skeleton->setSkin(skin);
    if (const std::string animation = properties->getString("Animation"); !animation.empty()) {
        skeleton->playAnimation(animation, properties->getBool("AniLoop"));
    }
    return skeleton;
}

}  // namespace hollimo

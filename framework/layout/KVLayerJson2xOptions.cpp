/*
 * Turns the JSON object of one node into the properties of a scene node. The readers build on one
 * another: the button reader calls the image view reader, which calls the sprite reader, and the
 * scroll layer reader calls the layer reader. Each step goes on with the node that the step below
 * answered, so a null or a plain `Node` passes up through the casts unchanged. Skeletons, particle
 * systems and tile maps are made here from the file that the object names, and are left out where
 * that fails.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/KVLayerJson2x.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {
namespace {

using namespace jsonValues;

constexpr int kDefaultFontSize = 14;

/// A file may give the plain rotation, the two skews that it stands for, or both.
Vec2 readRotation(const Json& json) {
    constexpr float kSkewNoise = 0.25F;
    // With either skew in the file, "Rotation" is not looked at.
    if (!json.has("RotationSkewX") && !json.has("RotationSkewY")) {
        const float rotation = readRounded(json["Rotation"]);
        return {rotation, rotation};
    }
    const float x = readRounded(json["RotationSkewX"]);
    const float y = readRounded(json["RotationSkewY"]);
    // Nearly equal skews count as a plain rotation, and y takes the value of x: a gap of 0.2 gives
    // {x, x}. The comparison is strict, so a gap of exactly 0.25 keeps both values.
    return {x, std::abs(x - y) < kSkewNoise ? x : y};
}

// The touch rectangle is built from the content size at the time of this call, so the node must
// have its size by then.
void blockTouchesBehind(KVBase& node) {
    node.setTouchSwallowsTouches(true);
    node.setClickAble(true);
    node.noClickMoveEffect();
    node.setCustomizeTouchRect({{}, node.nodeInstance()->getContentSize()});
}

// Origin first, then width and height; these are not four margins.
Rect readCapInsets(const Json& json) {
    return {json.getFloat("Scale9OriginX"), json.getFloat("Scale9OriginY"), json.getFloat("Scale9Width"),
            json.getFloat("Scale9Height")};
}

// Answers null for a "ComboBoxIndex" other than 1 or 2, which `addBackground` takes as no
// background.
Node* createColorBackground(const Json& json, Size size) {
    constexpr int kSingleColor = 1;
    constexpr int kGradient = 2;
    const auto readBackColor = [&](const char* key) {
        // The opacity has a key of its own, and both ends of a gradient share it.
        return withAlpha(readColor(json[key]), readByte(json["BackColorAlpha"]));
    };

    const int kind = json.getInt("ComboBoxIndex");
    if (kind == kSingleColor) return create<ColorLayer>(readBackColor("SingleColor"), size);
    if (kind != kGradient) return nullptr;
    auto* gradient = create<GradientLayer>(readBackColor("FirstColor"), readBackColor("EndColor"),
                                           readScale(json["ColorVector"], 1));
    gradient->setContentSize(size);
    return gradient;
}

// With "Scale9Enable" the picture is stretched to `size`; without it the sprite is not resized and
// `addBackground` merely centres it. Null if no file is named.
Node* createPictureBackground(const Json& json, Size size) {
    const std::string file = readPath(json["FileData"]);
    if (file.empty()) return nullptr;
    if (!json.getBool("Scale9Enable")) return create<Sprite>(file);
    auto* picture = create<NineSliceSprite>(file);
    if (picture) {
        picture->setCapInsets(readCapInsets(json));
        picture->setContentSize(size);
    }
    return picture;
}

// The layer must have its final content size, because the centre is worked out once, here. The
// background goes into the protected node, apart from the layer's ordinary children, and null is
// accepted.
void addBackground(KVLayer& layer, Node* background) {
    if (!background) return;
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint(kAnchorMiddle);
    background->setPosition(layer.getContentSize().center());
    layer.getProtectedNode()->addChild(background, 0, KVScrollLayer::kBackgroundTag);
}

// A state without a picture in the file is left as it is.
void readButtonPictures(const Json& json, KVButton& button) {
    const std::string normal = readPath(json["NormalFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal, true);
        button.setNormalFileName(normal);
    }
    if (const std::string disabled = readPath(json["DisabledFileData"]); !disabled.empty()) {
        button.setDisabledFileName(disabled);
    }
    if (const std::string pressed = readPath(json["PressedFileData"]); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // A pressed picture of its own already shows the press, so the move effect goes. With
        // "a.png" for both states the effect stays, and with "a.png" and "b.png" it is turned off.
        if (json["NormalFileData"].has("Path") && pressed != normal) button.noClickMoveEffect();
    }
}

void readButtonTitle(const Json& json, KVButton& button) {
    const std::string text = json.getString("ButtonText");
    const std::string font = readPath(json["FontResource"]);
    const float size = json.getFloat("FontSize", kDefaultFontSize);
    const Color3B color = readColor(json["TextColor"]);
    // This form sets text, font, size and colour in one call; without a font file they are set one
    // by one below.
    if (!font.empty()) return button.setTitle(text, font, size, color);
    button.setTitle(text);
    button.setTitleFontSize(size);
    button.setTitleColor(color);
}

/// The editor leaves the first of the three alignments out.
template <class Alignment>
Alignment readAlignment(const Json& item, std::string_view centerName, Alignment last) {
    // `Alignment{}` is the enumerator with value 0. For a key that is present, "HT_Center" gives
    // `Center` and a text such as "HT_Right" gives `last`, since only the centre is compared by
    // name.
    if (!item.exists()) return Alignment{};
    return item.asString() == centerName ? Alignment::Center : last;
}

void readLabelFont(const Json& json, Label& label) {
    label.setFontSize(json.getFloat("FontSize", kDefaultFontSize));
    const std::string font = readPath(json["FontResource"]);
    // Without a font file only the size is set; the outline is not read then.
    if (font.empty()) return;
    label.setFontFile(font);
    if (json.getBool("OutlineEnabled")) {
        label.enableOutline(withAlpha(readColor(json["OutlineColor"])), json.getFloat("OutlineSize", 1));
    }
}

}  // namespace

void KVLayerJson2x::readJsonNodeOptionsGeneral(const Json& json, Node* node, JsonNodeType type) {
    node->setTag(json.getInt("Tag", Node::kNoTag));
    node->setAnchorPoint(readScale(json["AnchorPoint"], 0));
    // A layer that ignores its anchor when it is placed would not be shifted by it. For an anchor
    // of (0, 0) the two modes put the layer in the same place, so the default can stay.
    if (type == JsonNodeType::Layer && node->getAnchorPoint() != Vec2{}) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(readPoint(json["Position"]));
    node->setScaleXY(readScale(json["Scale"], 1));
    node->setRotationSkew(readRotation(json));
    // A label gets "CColor" as its text colour in `readJsonNodeOptionsLabel`; here it would be
    // applied a second time, as the node's colour.
    if (type != JsonNodeType::Label) node->setColor(readColor(json["CColor"]));
    node->setVisible(json.getBool("VisibleForFrame", true));
    node->setOpacity(readByte(json["Alpha"]));
    KVActionTimeline::setNodeActionTag(node, json.getInt("ActionTag"));

    if (KVBase* base = convertToKVBase(node)) {
        base->setUserString(json.getString("UserData"));
        // The name itself is not used here: that it is a string is enough to make the node take
        // touches.
        if (json["CallBackName"].isString()) blockTouchesBehind(*base);
    }
}

// Containers

Node* KVLayerJson2x::readJsonNodeOptionsLayer(const Json& json, Node* node) {
    auto* layer = dynamic_cast<KVLayer*>(node);
    if (!layer) return nullptr;
    const Size size = readSize(json["Size"]).value_or(layer->getContentSize());
    // Must come before the backgrounds, which are centred on the layer's size. The colour is added
    // first and the picture second, both with order 0.
    layer->setContentSize(size);
    if (json.getBool("ClipAble")) layer->setClipArea({{}, size});
    addBackground(*layer, createColorBackground(json, size));
    addBackground(*layer, createPictureBackground(json, size));
    return layer;
}

// Makes the node itself, because the direction is needed at creation. Whatever the direction key
// holds other than "Vertical" means horizontal. If no node can be made, the layer reader's cast
// fails and null is passed on.
Node* KVLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType type) {
    const char* directionKey = type == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType";
    const bool horizontal = json.getString(directionKey) != "Vertical";
    Node* node = readJsonNodeOptionsLayer(json, createJsonNodeByType(name, type, {}, {}, horizontal));
    if (auto* scroll = dynamic_cast<KVScrollLayer*>(node)) {
        // Comes after the layer reader, which is what adds the backgrounds to the protected node.
        if (scroll->hasProtectedNode()) scroll->lockLayerJsonBackground();
        scroll->setPageMode(type == JsonNodeType::PageView);
    }
    return node;
}

// Pictures

Node* KVLayerJson2x::readJsonNodeOptionsSprite(const Json& json, Node* node) {
    auto* sprite = dynamic_cast<KVSprite*>(node);
    // Tested before "LayoutOnly", so an object with both flags is dropped.
    if (!sprite || json.getBool("EditorOnly")) return nullptr;
    // A plain node takes the place of the sprite, so the object keeps its spot in the tree without
    // a picture. `engine::` is needed because the class's own `create` hides the free function in
    // here.
    if (json.getBool("LayoutOnly")) return engine::create<Node>();
    if (const std::string file = readPath(json["FileData"]); !file.empty()) sprite->initWithFile(file, true);
    sprite->setFlippedX(json.getBool("FlipX"));
    sprite->setFlippedY(json.getBool("FlipY"));
    sprite->setBlendFunc(readBlend(json["BlendFunc"]));
    return sprite;
}

Node* KVLayerJson2x::readJsonNodeOptionsImageView(const Json& json, Node* node) {
    node = readJsonNodeOptionsSprite(json, node);
    if (auto* view = dynamic_cast<KVSpriteImageView*>(node)) {
        // Set after the sprite reader has loaded the picture, so that the size from the layout has
        // the last word.
        if (const auto size = readSize(json["Size"])) view->setContentSize(*size);
        if (json.getBool("Scale9Enable")) {
            view->setCapInsets(readCapInsets(json));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

Node* KVLayerJson2x::readJsonNodeOptionsButton(const Json& json, Node* node) {
    node = readJsonNodeOptionsImageView(json, node);
    if (auto* button = dynamic_cast<KVButton*>(node)) {
        readButtonPictures(json, *button);
        readButtonTitle(json, *button);
        // Comes after the pictures, so that a button that starts out disabled already has its
        // disabled picture. Without "DisplayState" the button is enabled.
        button->setEnabled(json.getBool("DisplayState", true), true);
    }
    return node;
}

// Texts

Node* KVLayerJson2x::readJsonNodeOptionsLabel(const Json& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return nullptr;
    // Both are needed: a "Size" without "IsCustomSize" does not fix the label's dimensions.
    if (const auto size = readSize(json["Size"]); size && json.getBool("IsCustomSize")) label->setDimensions(*size);
    label->setAlignment(readAlignment(json["HorizontalAlignmentType"], "HT_Center", TextHAlignment::Right),
                        readAlignment(json["VerticalAlignmentType"], "VT_Center", TextVAlignment::Bottom));
    readLabelFont(json, *label);
    if (json.getBool("ShadowEnabled")) {
        label->enableShadow(withAlpha(readColor(json["ShadowColor"])),
                            {json.getFloat("ShadowOffsetX", 2), json.getFloat("ShadowOffsetY", -2)});
    }
    label->setTextColor(withAlpha(readColor(json["CColor"])));
    label->setString(json.getString("LabelText"));
    return label;
}

Node* KVLayerJson2x::readJsonNodeOptionsBMFont(const Json& json, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    const std::string font = readPath(json["LabelBMFontFile_CNB"]);
    // The order of the tests matters: the font is loaded only once there is a label and a path.
    // The name comes from the object, as this reader is not given one.
    if (!label || font.empty() || !label->setBitmapFontFile(font)) {
        return leaveOut(json.getString("Name"), "it has no font that can be read");
    }
    label->setString(json.getString("LabelText"));
    return label;
}

// Nodes that are made from a file of their own

Node* KVLayerJson2x::readJsonNodeOptionsSpine(const Json& json, const std::string& name) {
    if (json.getBool("EditorOnly")) return nullptr;
    if (json.getBool("LayoutOnly")) return engine::create<Node>();
    const std::string file = readPath(json["JsonFile"]);
    if (file.empty()) return leaveOut(name, "it has no \"JsonFile\"");
    // The atlas is expected beside the skeleton under the same name: "hero.json" goes with
    // "hero.atlas".
    auto* skeleton = dynamic_cast<KVSkeletonAnimation*>(
        createJsonNodeByType(name, JsonNodeType::Skeleton, file, companionFile(file, ".json", ".atlas")));
    if (!skeleton) return leaveOut(name, "its skeleton can't be read");

    if (const std::string skin = json.getString("Skin"); !skin.empty()) skeleton->setSkin(skin);
    const std::string animation = json.getString("Animation");
    // Both flags default to true, so an object that only names an animation plays it in a loop.
    // Without a name nothing is started.
    if (json.getBool("AutoPlay", true) && !animation.empty()) {
        skeleton->playAnimation(animation, json.getBool("Loop", true));
    }
    return skeleton;
}

Node* KVLayerJson2x::readJsonNodeOptionsParticle(const Json& json, const std::string& name) {
    const std::string file = readPath(json["FileData"]);
    if (file.empty()) return leaveOut(name, "it has no \"FileData\"");
    auto* particles = dynamic_cast<ParticleSystem*>(createJsonNodeByType(name, JsonNodeType::Particle, file));
    if (!particles) return leaveOut(name, "its particle system can't be read");
    // Set once the system has been made from its file, so the layout's blend mode is the one that
    // holds.
    particles->setBlendFunc(readBlend(json["BlendFunc"]));
    return particles;
}

Node* KVLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name) {
    const std::string file = readPath(json["FileData"]);
    if (file.empty()) return leaveOut(name, "it has no \"FileData\"");
    Node* map = createJsonNodeByType(name, JsonNodeType::TMXTiledMap, file);
    // No cast is needed, since nothing further is set on the map.
    return map ? map : leaveOut(name, "its tile map can't be read");
}

}  // namespace hollimo

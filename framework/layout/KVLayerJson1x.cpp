/*
 * Turns a layout's JSON into a tree of nodes with animations that are played by name, and
 * separately lists for the preloader what such a layout needs. Building keeps a fixed order:
 * sprite sheets are registered, then readChildren and createAndReadJsonNode call each other down
 * the widget tree, then the animations are read, as they look up nodes by the names gathered on
 * the way. m_framesMode must be set before the first widget, since it decides how picture paths
 * are understood. The preloader's scan is static and builds no nodes, but finds sheets, types and
 * paths with the same helpers.
 */
#include "framework/layout/KVLayerJson1x.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/layout/PreloadJsonResourceInfo.h"

namespace hollimo {
namespace {

struct SpriteSheet {
    std::string frames;
    std::string picture;
};

/// None unless every sheet has its picture.
std::vector<SpriteSheet> readSpriteSheets(const Json& json, const std::string& layoutFile) {
    const Json& frames = json["textures"];
    const Json& pictures = json["texturesPng"];
    // With two "textures" and one "texturesPng" the list comes back empty, and the callers then
    // treat picture names as plain files.
    if (frames.size() != pictures.size()) return {};
    // Both names count from the layout's own folder, which is put in front without adding a
    // separator.
    const std::string folder = FileUtils::getFolderOf(layoutFile);
    std::vector<SpriteSheet> sheets;
    for (size_t i = 0; i < frames.size(); ++i) {
        sheets.push_back({folder + frames.at(i).asString(), folder + pictures.at(i).asString()});
    }
    return sheets;
}

// A leaf needs its "children" array too, though it may be empty.
bool isWhole(const Json& widget) {
    return widget["options"].isObject() && widget["children"].isArray();
}

}  // namespace

// Building

KVLayerJson1x* KVLayerJson1x::create(const std::string& file) {
    const auto layout = makeRef<KVLayerJson1x>();
    return layout->initFromJsonFile(file) ? autorelease(layout) : nullptr;
}

bool KVLayerJson1x::initFromJson(const Json& json, const std::string& file) {
    const Json& root = json["widgetTree"];
    // Checked before the base classes' init, so a file of another kind is refused before this
    // method changes anything.
    if (!isWhole(root)) {
        logWarning("%s is no layout: its \"widgetTree\" lacks \"options\" or \"children\"", file.c_str());
        return false;
    }
    if (!KVLayer::init() || !KVLayerJson::initFromJson(json, file)) return false;

    // The frames have to be registered before any widget asks for its picture by frame name.
    const std::vector<SpriteSheet> sheets = readSpriteSheets(json, file);
    m_framesMode = !sheets.empty();
    for (const auto& [frames, picture] : sheets) SpriteFrameCache::instance().addSpriteFramesWithFile(frames, picture);

    // The root widget is this layer itself: readLayer sizes it and hands it back as the node for
    // readGeneral. Unlike its descendants it isn't passed to addSubNode.
    readGeneral(root["options"], readLayer(root["options"], this));
    readChildren(root, this);
    readAllJsonAnimation(json["animation"]["actionlist"]);
    return true;
}

// A class name added here also needs its case in readJsonNodeOptions, whose default would
// otherwise build a scroll layer for it.
JsonNodeType KVLayerJson1x::getJsonNodeType(const Json& widget) {
    using enum JsonNodeType;
    static constexpr JsonNodeTypeName kTypes[] = {
        {"ImageView", Sprite},      {"Panel", Layer},          {"Button", Button},
        {"Label", Label},           {"ZVSpineView", Skeleton}, {"LabelBMFont", BMFont},
        {"ScrollView", ScrollView}, {"ListView", ListView},    {"PageView", PageView},
    };
    return findJsonNodeType(kTypes, widget.getString("classname"));
}

Node* KVLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file1,
                                          const std::string& file2, bool horizontal) {
    return withCascading(KVLayerJson::createJsonNodeByType(name, type, file1, file2, horizontal));
}

// Each child arrives with its own subtree built, and the parent already has its size and anchor,
// which the shift below relies on. With the parent's anchor at (100, 50) points, a child read at
// (10, -20) ends at (110, 30).
void KVLayerJson1x::readChildren(const Json& widget, Node* parent) {
    for (const Json& item : widget["children"]) {
        Node* child = createAndReadJsonNode(item);
        if (!child) continue;
        parent->addChild(child);
        // In this format a position counts from the parent's anchor.
        child->setPosition(child->getPosition() + parent->getAnchorPointInPoints());
        // readGeneral saved the position before the shift, so it has to be saved again.
        if (KVBase* base = convertToKVBase(child)) base->saveCurrentPosition();
        layOutScrollItems(child);
    }
}

Node* KVLayerJson1x::createAndReadJsonNode(const Json& widget) {
    const JsonNodeType type = getJsonNodeType(widget);
    // A dropped widget takes its whole subtree with it, because children are read only for a node
    // that exists.
    if (type == JsonNodeType::Unknown) return nullptr;
    const Json& options = widget["options"];
    const std::string name = options.getString("name");
    if (!isWhole(widget)) return leaveOut(name, "it lacks \"options\" or \"children\"");

    Node* node = readJsonNodeOptions(options, name, type);
    if (!node) return nullptr;
    // Follows the type's own reader, so these values have the last word over what loading a
    // picture may set.
    readGeneral(options, node);
    node->setName(name);
    addSubNode(name, node);

    readChildren(widget, node);
    // Needs the items, so it has to wait for readChildren.
    if (type == JsonNodeType::ListView) alignListToTop(node);
    // By now the node has its descendants, but no parent yet.
    readJsonNodeCompleted(name, node);
    return node;
}

// Animations

void KVLayerJson1x::readAllJsonAnimation(const Json& list) {
    m_animations.clear();
    // A missing list is no failure: the layout is still built, just without animations.
    if (!list.isArray()) logWarning("%s: there is no \"actionlist\"", getJsonFileName().c_str());
    for (const Json& item : list) {
        if (!item["name"].isString() || item["actionnodelist"].empty()) continue;
        // Of two animations with the same name the later one wins. The lookup captures this
        // layout, which owns the animations.
        m_animations.insert_or_assign(
            item.getString("name"), KVJsonAnimation(item, [this](const std::string& key) { return getSubNode(key); }));
    }
}

// The pointer leads into the map and holds until readAllJsonAnimation clears it.
const KVJsonAnimation* KVLayerJson1x::findAnimation(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

KVActionTimeline* KVLayerJson1x::playAllAnimation(bool stopOthers, bool /*loop*/, Node* /*target*/,
                                                  const KVTimelineCallback& /*callback*/) {
    for (const auto& [name, animation] : m_animations) playAnimation(name, stopOthers, true);
    return nullptr;
}

KVActionTimeline* KVLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool /*loop*/,
                                               Node* /*target*/, const KVTimelineCallback& /*callback*/) {
    if (const KVJsonAnimation* animation = findAnimation(name)) {
        animation->playAnimation(stopOthers);
    } else {
        reportMissingAnimation(name);
    }
    return nullptr;
}

void KVLayerJson1x::stopAnimation(const std::string& name) {
    // Stopping an unknown name does nothing and, unlike playing one, isn't reported.
    if (const KVJsonAnimation* animation = findAnimation(name)) animation->stopAnimation();
}

void KVLayerJson1x::stopAllAnimation() {
    for (const auto& [name, animation] : m_animations) animation.stopAnimation();
}

float KVLayerJson1x::getAnimationDuration(const std::string& name) const {
    // An unknown name gives 0 here and false in the two queries below.
    const KVJsonAnimation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0;
}

bool KVLayerJson1x::isAnimationLoop(const std::string& name) const {
    const KVJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool KVLayerJson1x::isAnimationPlaying(const std::string& name) const {
    const KVJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

// The preloader's scan

void KVLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& record, const Json& json) {
    const std::vector<SpriteSheet> sheets = readSpriteSheets(json, record.task.file);
    for (const SpriteSheet& sheet : sheets) record.addImage(sheet.picture);
    // With sheets, the widgets' picture paths are frame names and there is no file to load for
    // them. Skeletons keep files of their own, so the tree is still searched for those.
    parseJsonPreloadNode(json["widgetTree"], record, !sheets.empty());
}

// Descends below widgets of every type, even those that the builder drops.
void KVLayerJson1x::parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo& record, bool skeletonsOnly) {
    const Json& options = widget["options"];
    const JsonNodeType type = getJsonNodeType(widget);
    if (type == JsonNodeType::Skeleton) {
        if (const auto properties = readSkeletonProperties(options)) {
            record.addSkeleton(properties->getString("JsonFile"), properties->getString("AtlasFile"));
        }
    } else if (!skeletonsOnly) {
        const std::string file = getJsonOptionsPath(options, "fileNameData");
        if (type == JsonNodeType::Sprite) record.addImage(file);
        if (type == JsonNodeType::BMFont) record.addBitmapFont(file);
        if (type == JsonNodeType::Button) {
            for (const char* key : {"normalData", "pressedData", "disabledData"}) {
                record.addImage(getJsonOptionsPath(options, key));
            }
        }
    }
    for (const Json& child : widget["children"]) parseJsonPreloadNode(child, record, skeletonsOnly);
}

}  // namespace hollimo

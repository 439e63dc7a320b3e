/*
 * Builds a node tree from "ObjectData", puts an action timeline on top of it, and lists for the
 * preloader what the same JSON needs. An object keeps its properties directly beside its "ctype"
 * and "Children", and readChildren and createAndReadJsonNode call each other down that tree. A
 * nested layout is a full KVLayerJson2x that loads its own file; while it loads, m_outerLayout
 * links it to the layout around it, and mayNest follows these links to stop endless nesting. The
 * timeline is created after the nodes, since going to its first frame acts on the finished tree.
 */
#include "framework/layout/KVLayerJson2x.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tilemap/TileMap.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/PreloadJsonResourceInfo.h"
#include "framework/nodes/KVSpriteImageView.h"

namespace hollimo {

using namespace jsonValues;

// Building

KVLayerJson2x* KVLayerJson2x::create(const std::string& file) {
    const auto layout = makeRef<KVLayerJson2x>();
    return layout->initFromJsonFile(file) ? autorelease(layout) : nullptr;
}

bool KVLayerJson2x::initFromJson(const Json& json, const std::string& file) {
    const Json& content = json["Content"]["Content"];
    const Json& root = content["ObjectData"];
    // Checked before the base classes' init, so a file of another kind is refused before this
    // method changes anything.
    if (!root.isObject()) {
        logWarning("%s is no layout: it lacks \"ObjectData\"", file.c_str());
        return false;
    }
    if (!KVLayer::init() || !KVLayerJson::initFromJson(json, file)) return false;
    // Only the outermost layout's count is used, and it covers one load, so loading again starts
    // from zero.
    m_nestedLayoutCount = 0;

    // A root of another type has its own properties ignored, but its children are still read into
    // this layer.
    if (getJsonNodeType(root) == JsonNodeType::Layer) {
        readJsonNodeOptionsLayer(root, this);
        setName(root.getString("Name"));
        readJsonNodeOptionsGeneral(root, this, JsonNodeType::Layer);
    }
    readChildren(root, this);

    // Takes "content" and not the root, because the animation data lies beside "ObjectData". A
    // layout without a timeline is still valid, so null is accepted.
    m_timeline = KVActionTimeline::createActionTimeline(content, file);
    if (m_timeline) {
        m_timeline->setTag(KVActionTimeline::kActionTag);
        m_timeline->gotoFrame(this, 0);
    }
    return true;
}

// Several names share one type: panels, layers and single nodes all become Layer. A type new to
// this table needs a case in readJsonNodeOptions, or its objects are dropped, and one in
// parseJsonPreloadNode if it uses files.
JsonNodeType KVLayerJson2x::getJsonNodeType(const Json& object) {
    using enum JsonNodeType;
    static constexpr JsonNodeTypeName kTypes[] = {
        {"SpriteObjectData", Sprite},       {"ZVSpriteObjectData", Sprite},   {"ImageViewObjectData", ImageView},
        {"PanelObjectData", Layer},         {"LayerObjectData", Layer},       {"SingleNodeObjectData", Layer},
        {"ZVSpineObjectData", Skeleton},    {"ButtonObjectData", Button},     {"TextObjectData", Label},
        {"TextBMFontObjectData", BMFont},   {"ListViewObjectData", ListView}, {"ScrollViewObjectData", ScrollView},
        {"PageViewObjectData", PageView},   {"ParticleObjectData", Particle}, {"ProjectNodeObjectData", LayerJson},
        {"GameMapObjectData", TMXTiledMap},
    };
    return findJsonNodeType(kTypes, object.getString("ctype"));
}

Node* KVLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file1,
                                          const std::string& file2, bool horizontal) {
    // Handles the types that this format creates in its own way and leaves the rest to the base
    // class. A nested layout is created empty here and gets its file in
    // readJsonNodeOptionsLayerJson.
    switch (type) {
        case JsonNodeType::ImageView: return withCascading(engine::create<KVSpriteImageView>());
        case JsonNodeType::Particle: return withCascading(engine::create<ParticleSystem>(file1));
        case JsonNodeType::LayerJson: return withCascading(engine::create<KVLayerJson2x>());
        case JsonNodeType::TMXTiledMap: return withCascading(engine::create<TileMap>(file1));
        default: return withCascading(KVLayerJson::createJsonNodeByType(name, type, file1, file2, horizontal));
    }
}

void KVLayerJson2x::readChildren(const Json& json, Node* parent) {
    // The gaps leave the pages room for nodes of their own.
    constexpr int kZStep = 10;
    int z = 0;
    for (const Json& item : json["Children"]) {
        Node* child = createAndReadJsonNode(item);
        // A left out child uses up no step: of three items with the second one dropped, the others
        // get 10 and 20.
        if (!child) continue;
        parent->addChild(child, z += kZStep);
        if (KVBase* base = convertToKVBase(child)) base->saveCurrentProperties();
        layOutScrollItems(child);
    }
}

Node* KVLayerJson2x::createAndReadJsonNode(const Json& json) {
    const std::string name = json.getString("Name");
    if (!json["ctype"].isString()) return leaveOut(name, "it has no \"ctype\"");
    const JsonNodeType type = getJsonNodeType(json);
    // An unknown type goes without a word, before the name is checked, so a missing "Name" isn't
    // reported for it either.
    if (type == JsonNodeType::Unknown) return nullptr;
    if (!json["Name"].isString()) return leaveOut(name, "it has no \"Name\"");

    Node* node = readJsonNodeOptions(json, name, type);
    if (!node) return nullptr;
    node->setName(name);
    // The general options follow the type's own reader, so where both set a value this one stays.
    readJsonNodeOptionsGeneral(json, node, type);
    addSubNode(name, node);

    // Children come after the node's own options and before the alignment, which needs the list's
    // items.
    readChildren(json, node);
    if (type == JsonNodeType::ListView) alignListToTop(node);
    readJsonNodeCompleted(name, node);
    return node;
}

Node* KVLayerJson2x::readJsonNodeOptions(const Json& json, const std::string& name, JsonNodeType type) {
    // Creation waits until a case calls it. The readers below that take a name get no ready node.
    const auto emptyNode = [&] { return createJsonNodeByType(name, type); };
    switch (type) {
        case JsonNodeType::Layer: return readJsonNodeOptionsLayer(json, emptyNode());
        case JsonNodeType::Sprite: return readJsonNodeOptionsSprite(json, emptyNode());
        case JsonNodeType::ImageView: return readJsonNodeOptionsImageView(json, emptyNode());
        case JsonNodeType::Button: return readJsonNodeOptionsButton(json, emptyNode());
        case JsonNodeType::Label: return readJsonNodeOptionsLabel(json, emptyNode());
        case JsonNodeType::BMFont: return readJsonNodeOptionsBMFont(json, emptyNode());
        case JsonNodeType::LayerJson: return readJsonNodeOptionsLayerJson(json, emptyNode());
        case JsonNodeType::Skeleton: return readJsonNodeOptionsSpine(json, name);
        case JsonNodeType::Particle: return readJsonNodeOptionsParticle(json, name);
        case JsonNodeType::TMXTiledMap: return readJsonNodeOptionsTMXTiledMap(json, name);
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView: return readJsonNodeOptionsScrollLayer(json, name, type);
        case JsonNodeType::Unknown: break;
    }
    return nullptr;
}

// The node is kept even when its file is absent, refused or fails to load, so its name, its place
// and its own children still work.
Node* KVLayerJson2x::readJsonNodeOptionsLayerJson(const Json& json, Node* node) {
    auto* nested = dynamic_cast<KVLayerJson2x*>(node);
    const std::string file = readPath(json["FileData"]);
    if (nested && !file.empty() && mayNest(file)) {
        // The link is needed only while the file loads, when the nested layout's own objects go
        // through mayNest. It is a plain pointer without ownership, so it is cleared at once and
        // can't outlast the outer layout.
        nested->m_outerLayout = this;
        nested->initFromJsonFile(file);
        nested->m_outerLayout = nullptr;
    }
    return node;
}

/// The limits also end a cycle that spells its paths in ever new ways.
bool KVLayerJson2x::mayNest(const std::string& file) {
    constexpr int kMaxDepth = 8;
    constexpr int kMaxNestedLayouts = 1000;
    const auto refuse = [&](const char* reason) {
        logWarning("%s: the nested layout %s stays empty: %s", getJsonFileName().c_str(), file.c_str(), reason);
        return false;
    };

    // Counts the layouts from this one out to the outermost, both included. The outermost alone
    // gives 1, so eight levels can be nested in it; a layout on the eighth level gets 9 and is
    // refused.
    int depth = 0;
    KVLayerJson2x* outermost = this;
    for (KVLayerJson2x* layout = this; layout; layout = layout->m_outerLayout, ++depth) {
        // If A nests B and B nests A, the walk from B meets A and refuses. The same file twice
        // side by side is fine, since siblings aren't on this path.
        if (layout->getJsonFileName() == file) return refuse("it contains itself");
        outermost = layout;
    }
    // The count is kept on the outermost layout and covers the whole tree, because depth alone
    // doesn't bound the work: ten nested layouts in each would make a hundred million on the
    // eighth level. The thousandth still loads. A refusal for depth isn't counted.
    if (depth > kMaxDepth || ++outermost->m_nestedLayoutCount > kMaxNestedLayouts) return refuse("too much nesting");
    return true;
}

// The preloader's scan

void KVLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& record, const Json& json) {
    const Json& content = json["Content"]["Content"];
    parseJsonPreloadNode(content["ObjectData"], record);
    // Frames of a timeline can bring in pictures that no object names, so they are searched as
    // well.
    parseJsonPreloadNodeAnimations(content["Animation"]["Timelines"], record);
}

void KVLayerJson2x::parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& record) {
    const JsonNodeType type = getJsonNodeType(json);
    const bool unseen = json.getBool("EditorOnly") || json.getBool("LayoutOnly");
    // Returns before the loop over the children, so nothing below such an object is recorded
    // either. Other types are recorded despite these marks.
    if (unseen && (type == JsonNodeType::Sprite || type == JsonNodeType::Skeleton)) return;

    switch (type) {
        case JsonNodeType::Layer:
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
        case JsonNodeType::Sprite:
        case JsonNodeType::ImageView: record.addImage(readPath(json["FileData"])); break;
        case JsonNodeType::Button:
            for (const char* key : {"FileData", "NormalFileData", "PressedFileData", "DisabledFileData"}) {
                record.addImage(readPath(json[key]));
            }
            break;
        case JsonNodeType::Skeleton:
            if (const std::string file = readPath(json["JsonFile"]); !file.empty()) {
                // The object names only the JSON file, and the atlas is derived from it:
                // "hero.json" goes with "hero.atlas".
                record.addSkeleton(file, companionFile(file, ".json", ".atlas"));
            }
            break;
        case JsonNodeType::BMFont: record.addBitmapFont(readPath(json["LabelBMFontFile_CNB"])); break;
        case JsonNodeType::Particle: record.addParticles(readPath(json["FileData"])); break;
        case JsonNodeType::TMXTiledMap: record.addTileMap(readPath(json["FileData"])); break;
        case JsonNodeType::LayerJson:
            // The nested file is only noted, not opened, so what it needs in turn isn't part of
            // this record yet.
            if (const std::string file = readPath(json["FileData"]); !file.empty()) record.nestedLayouts.insert(file);
            break;
        default: break;
    }
    // Objects of unknown type record nothing themselves, but their children are still searched.
    for (const Json& child : json["Children"]) parseJsonPreloadNode(child, record);
}

void KVLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& record) {
    for (const Json& timeline : timelines) {
        // Only timelines that change "FileData" are searched for textures; those for other
        // properties are skipped.
        if (timeline.getString("Property") != "FileData") continue;
        for (const Json& key : timeline["Frames"]) record.addImage(readPath(key["TextureFile"]));
    }
}

}  // namespace hollimo

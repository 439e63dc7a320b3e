/*
 * Holds what both layout formats share: choosing the reader for a file, creating empty nodes by
 * type and keeping the list of named parts. `create` loads the JSON and passes it to the
 * initFromJson of the chosen subclass, while the base version only clears the layer for a new
 * build. A lookup by key runs through getSubNodeIndexByKey and getSubNodeByIndex, where an unknown
 * key becomes -1 and then null. m_subNodes holds its nodes weakly, so registering a node doesn't
 * keep it alive, and an entry can outlast its node.
 */
#include "framework/layout/KVLayerJson.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/layout/KVLayerJson2x.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/media/KVSkeletonDataCache.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVHScrollLayer.h"
#include "framework/nodes/KVVScrollLayer.h"

namespace hollimo {
namespace {

// Null when the cache can't supply the data. The two file names are stored on the node as well,
// since the data object alone is what it is created from.
Node* createSkeleton(const std::string& dataFile, const std::string& atlasFile) {
    KVSkeletonData* shared = KVSkeletonDataCache::getInstance()->addSkeletonData(dataFile, atlasFile);
    if (!shared) return nullptr;
    KVSkeletonAnimation* skeleton = KVSkeletonAnimation::createWithData(shared);
    skeleton->setSkeletonDataFile(dataFile);
    skeleton->setAtlasFile(atlasFile);
    return skeleton;
}

// Leaves out size, anchor, visibility and children. Z-order and tag are passed on by
// replaceSubNode when it adds the new node.
void copyLook(const Node& from, Node& to) {
    to.setPosition(from.getPosition());
    to.setScaleXY(from.getScaleXY());
    to.setRotation(from.getRotation());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
}

}  // namespace

// Building

KVLayerJson* KVLayerJson::create(const std::string& file) {
    const auto json = readJsonFromFile(file);
    if (!json) return nullptr;
    const auto layout =
        isJson1x(*json) ? RefPtr<KVLayerJson>(new KVLayerJson1x) : RefPtr<KVLayerJson>(new KVLayerJson2x);
    // The RefPtr owns the layout until here, so one that fails to initialise is released on
    // return.
    return layout->initFromJson(*json, file) ? autorelease(layout) : nullptr;
}

// The format isn't checked: the JSON goes straight to this object's own initFromJson, whichever
// class that is.
bool KVLayerJson::initFromJsonFile(const std::string& file) {
    const auto json = readJsonFromFile(file);
    return json && initFromJson(*json, file);
}

// Builds nothing itself. It drops the children and parts of an earlier build, so that a layer can
// be initialised again, and stores the file name that the log lines below use.
bool KVLayerJson::initFromJson(const Json& /*json*/, const std::string& file) {
    m_jsonFileName = file;
    removeAllChildren();
    m_subNodes.clear();
    return true;
}

Node* KVLayerJson::createJsonNodeByType(const std::string& /*name*/, JsonNodeType type, const std::string& file1,
                                        const std::string& file2, bool horizontal) {
    switch (type) {
        // The namespace has to be written out, because the static `create` of this class hides the
        // engine's template.
        case JsonNodeType::Layer: return engine::create<KVLayer>();
        case JsonNodeType::Sprite: return engine::create<KVSprite>();
        case JsonNodeType::Button: return engine::create<KVButton>();
        case JsonNodeType::Label:
        case JsonNodeType::BMFont: return engine::create<Label>();
        case JsonNodeType::Skeleton: return createSkeleton(file1, file2);
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
            // The direction matters for these three types alone, and they differ in nothing else
            // here.
            if (horizontal) return engine::create<KVHScrollLayer>();
            return engine::create<KVVScrollLayer>();
        default: return nullptr;
    }
}

// Lets a node's colour and opacity reach its children. Null passes through, so the result of a
// creating function can be handed in unchecked.
Node* KVLayerJson::withCascading(Node* node) {
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

// Call it once the children have been added, since they become the items. The layer is given the
// clip setting that it already has.
void KVLayerJson::layOutScrollItems(Node* node) {
    if (auto* scroll = dynamic_cast<KVScrollLayer*>(node)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
}

void KVLayerJson::alignListToTop(Node* list) {
    if (!dynamic_cast<KVVScrollLayer*>(list) || list->getChildren().empty()) return;
    const Node& first = *list->getChildren().front();
    // How far the first child's top edge sticks out above the list: with a list height of 300 and
    // a child at y 320, 100 high and anchored at 0.5, the edge is at 370 and the overhang is 70.
    // Every child then moves down by 70, which keeps the gaps between them. The child's scale
    // isn't taken into account.
    const float overhang = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchorPoint().y) -
                           list->getContentSize().height;
    if (overhang <= 0) return;
    for (Node* child : list->getChildren()) {
        child->setPositionY(child->getPositionY() - overhang);
        // A position saved before the move would no longer fit, so it is saved anew.
        if (KVBase* base = convertToKVBase(child)) base->saveCurrentPosition();
    }
}

// The return type converts to any pointer, so a reader can log and give up in a single return
// statement.
std::nullptr_t KVLayerJson::leaveOut(const std::string& name, const char* reason) const {
    logWarning("%s: the node \"%s\" is left out: %s", m_jsonFileName.c_str(), name.c_str(), reason);
    return nullptr;
}

void KVLayerJson::reportMissingAnimation(const std::string& name) const {
    logWarning("%s has no timeline \"%s\"", m_jsonFileName.c_str(), name.c_str());
    reportMissing(m_jsonFileName + ": timeline " + name);
}

// Reading

Data KVLayerJson::readJsonFileData(const std::string& file) {
    return FileUtils::instance().getDataFromFile(file);
}

std::optional<Json> KVLayerJson::readJsonFromFile(const std::string& file) {
    return Json::load(file);
}

// Frees the tree at once and leaves the optional empty. References into the tree, such as the
// result of Json_getItemAt, must not be used afterwards.
void KVLayerJson::disposeJson(std::optional<Json>& json) {
    json.reset();
}

// The presence of the root key decides, not its value; everything without it is treated as 2.x.
bool KVLayerJson::isJson1x(const Json& json) {
    return json.has("widgetTree");
}

// The pointer leads into the given JSON and is valid only as long as that is alive and unchanged.
const Json* KVLayerJson::Json_getItemAt(const Json& json, int index) {
    return index >= 0 && index < std::ssize(json) ? &json.at(index) : nullptr;
}

bool KVLayerJson::Json_getBool(const Json& json, std::string_view key, bool fallback) {
    return json.getBool(key, fallback);
}

// Parts

int KVLayerJson::getSubNodeIndexByKey(std::string_view key) const {
    // Searches from the front, so the first of several equal keys wins. An index is good only
    // until a part is removed, as the later ones then move up.
    const auto found = std::ranges::find(m_subNodes, key, &SubNode::key);
    return found == m_subNodes.end() ? -1 : static_cast<int>(found - m_subNodes.begin());
}

Node* KVLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].node.get() : nullptr;
}

std::string KVLayerJson::getSubKeyByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].key : std::string();
}

std::optional<std::string> KVLayerJson::getSubKeyByNode(const Node* node) const {
    const auto found = std::ranges::find_if(m_subNodes, [&](const SubNode& entry) { return entry.node.get() == node; });
    // The null check is needed although the search has run: entries of destroyed nodes hold null
    // too, and a null argument would match the first of them.
    if (!node || found == m_subNodes.end()) return std::nullopt;
    return found->key;
}

KVBase* KVLayerJson::getSubBase(std::string_view key) const {
    return convertToKVBase(getSubNode(key));
}
// This and the typed getters below cast dynamically, so they also accept subclasses, and a missing
// part and one of another class both give null.
KVSprite* KVLayerJson::getSubSprite(std::string_view key) const {
    return getSub<KVSprite>(key);
}
KVSpriteImageView* KVLayerJson::getSubImageView(std::string_view key) const {
    return getSub<KVSpriteImageView>(key);
}
KVLayer* KVLayerJson::getSubLayer(std::string_view key) const {
    return getSub<KVLayer>(key);
}
KVButton* KVLayerJson::getSubButton(std::string_view key) const {
    return getSub<KVButton>(key);
}
Label* KVLayerJson::getSubLabel(std::string_view key) const {
    return getSub<Label>(key);
}
KVSkeletonAnimation* KVLayerJson::getSubSkeleton(std::string_view key) const {
    return getSub<KVSkeletonAnimation>(key);
}
KVScrollLayer* KVLayerJson::getSubScrollLayer(std::string_view key) const {
    return getSub<KVScrollLayer>(key);
}
ParticleSystem* KVLayerJson::getSubParticle(std::string_view key) const {
    return getSub<ParticleSystem>(key);
}
KVLayerJson* KVLayerJson::getSubLayerJson(std::string_view key) const {
    return getSub<KVLayerJson>(key);
}
TileMap* KVLayerJson::getSubTMXTiledMap(std::string_view key) const {
    return getSub<TileMap>(key);
}

KVBase* KVLayerJson::setSubNodeOnClick(std::string_view key, KVTouchCallback callback, KVClickEffect effect,
                                       int touchPriority, bool swallow) {
    KVBase* node = getSubBase(key);
    if (!node) return nullptr;
    node->setOnClick(std::move(callback));
    // With Unchanged neither line applies, and the node keeps the feedback that it has.
    if (effect == KVClickEffect::None) node->noClickMoveEffect();
    if (effect == KVClickEffect::Default) node->defaultClickMoveEffect();
    node->setTouchSwallowsTouches(swallow);
    node->setTouchPriority(touchPriority);
    return node;
}

// Doesn't look for the key first. A second entry with the same key stays hidden from lookups by
// key until the first is removed, but can be reached by index.
void KVLayerJson::addSubNode(const std::string& key, Node* node) {
    m_subNodes.push_back({key, node});
}

// Goes by index rather than by node, so an entry whose node has been destroyed is used again. The
// node that was registered before stays in the tree.
void KVLayerJson::setSubNode(const std::string& key, Node* node) {
    const int index = getSubNodeIndexByKey(key);
    if (index < 0) return addSubNode(key, node);
    m_subNodes[index].node = node;
}

// An entry whose node is already destroyed stays in the list. If the key occurs twice, the next
// one with it becomes visible to lookups.
void KVLayerJson::removeSubNode(std::string_view key, bool cleanup) {
    Node* node = getSubNode(key);
    if (!node) return;
    // The entry goes first, so the part can no longer be found while its node leaves the tree. The
    // entry is weak, so erasing it doesn't destroy the node.
    m_subNodes.erase(m_subNodes.begin() + getSubNodeIndexByKey(key));
    node->removeFromParent(cleanup);
}

void KVLayerJson::replaceSubNode(std::string_view key, Node* node, bool copyProperties) {
    Node* old = getSubNode(key);
    if (!old || !node || old == node) return;
    // The entry is changed in place, which keeps the part's index.
    m_subNodes[getSubNodeIndexByKey(key)].node = node;
    node->setName(old->getName());
    if (copyProperties) copyLook(*old, *node);
    // The old node must still be in the tree here, as it supplies the parent, z-order and tag; it
    // is removed last because that may destroy it. Without a parent the new node is only
    // registered. The old node's children leave with it.
    if (Node* parent = old->getParent()) parent->addChild(node, old->getLocalZOrder(), old->getTag());
    old->removeFromParent();
}

// The plays that only the 2.x format has

KVActionTimeline* KVLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const KVTimelineCallback&) {
    // No play is started and the callback isn't called. Code that can meet a 1.x layout must check
    // the result before it sets callbacks on it.
    return nullptr;
}

KVActionTimeline* KVLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*,
                                                       const KVTimelineCallback&) {
    return nullptr;
}

KVActionTimeline* KVLayerJson::playAnimationRelative(Node*, const std::string&, bool, bool, const KVTimelineCallback&) {
    // The target is left alone: even with `stopOthers` its actions go on.
    return nullptr;
}

}  // namespace hollimo

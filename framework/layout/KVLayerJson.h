#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Data.h"
#include "framework/layout/JsonNodeType.h"
#include "framework/layout/KVActionTimeline.h"
#include "framework/nodes/KVLayer.h"

namespace engine {
class Label;
class ParticleSystem;
class TileMap;
}  // namespace engine

namespace hollimo {

class KVButton;
class KVScrollLayer;
class KVSkeletonAnimation;
class KVSprite;
class KVSpriteImageView;
struct PreloadJsonResourceInfo;

/// What `setSubNodeOnClick` does to a node's press feedback.
enum class KVClickEffect { None, Default, Unchanged };

/// A layer built from a file of the UI editor. Its parts are fetched by their editor names, and its animations played:
///
///     KVLayerJson* board = KVLayerJson::create("game/json/board.json");
///     board->getSubSprite("star")->setVisible(true);
///     board->playAnimationOnly("barIn")->setLastFrameCallback([this] { beginPlay(); });
class KVLayerJson : public KVLayer {
public:
    /// Reads a file of either format; null, with a log line, when it is missing or no layout.
    static KVLayerJson* create(const std::string& file);

    virtual bool initFromJson(const Json& json, const std::string& file);
    /// Reads a file that is known to be in this layer's format.
    bool initFromJsonFile(const std::string& file);
    const std::string& getJsonFileName() const { return m_jsonFileName; }

    // Parts. Of several with one name, the first in the file counts; a nested layout keeps its own.
    // Null for an unknown name, a node of another class, and a node that has been destroyed.

    Node* getSubNode(std::string_view key) const { return getSubNodeByIndex(getSubNodeIndexByKey(key)); }
    KVBase* getSubBase(std::string_view key) const;
    KVSprite* getSubSprite(std::string_view key) const;
    KVSpriteImageView* getSubImageView(std::string_view key) const;
    KVLayer* getSubLayer(std::string_view key) const;
    KVButton* getSubButton(std::string_view key) const;
    Label* getSubLabel(std::string_view key) const;
    KVSkeletonAnimation* getSubSkeleton(std::string_view key) const;
    KVScrollLayer* getSubScrollLayer(std::string_view key) const;
    ParticleSystem* getSubParticle(std::string_view key) const;
    KVLayerJson* getSubLayerJson(std::string_view key) const;
    TileMap* getSubTMXTiledMap(std::string_view key) const;

    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    /// -1 for an unknown key.
    int getSubNodeIndexByKey(std::string_view key) const;
    Node* getSubNodeByIndex(int index) const;
    /// Empty for an index out of range.
    std::string getSubKeyByIndex(int index) const;
    std::optional<std::string> getSubKeyByNode(const Node* node) const;

    /// Makes a part click-able; null when it is absent or a plain engine node.
    KVBase* setSubNodeOnClick(std::string_view key, KVTouchCallback callback,
                              KVClickEffect effect = KVClickEffect::Default, int touchPriority = 0,
                              bool swallow = true);

    /// These two only register a node: they don't add it to the tree. `setSubNode` takes over a key that is in use.
    void addSubNode(const std::string& key, Node* node);
    void setSubNode(const std::string& key, Node* node);
    void removeSubNode(std::string_view key, bool cleanup = true);
    /// Puts the node in the old one's place; `copyProperties` gives it its position, scale, rotation and look too.
    void replaceSubNode(std::string_view key, Node* node, bool copyProperties);

    // Animations. Each answers the play that it has started, on which callbacks can still be set; null when the layout
    // has no timeline. `stopOthers` first stops the layout's plays and all actions of the nodes that it animates.
    // With a `target`, that node alone is animated, by all the timelines.

    virtual KVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                               const KVTimelineCallback& callback = {}) = 0;
    /// Puts every animated node where it is in that range, whether or not it has keys there.
    virtual KVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                            Node* target = nullptr, const KVTimelineCallback& callback = {}) = 0;
    /// Leaves out the timelines that end before the range or begin after it.
    virtual KVActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                                Node* target = nullptr, const KVTimelineCallback& callback = {});
    /// Leaves out every key outside the range.
    virtual KVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false,
                                                      bool loop = false, Node* target = nullptr,
                                                      const KVTimelineCallback& callback = {});
    /// Plays the range's keys on the target, counting positions from where it is. `stopOthers` stops its actions.
    virtual KVActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopOthers = false,
                                                    bool loop = false, const KVTimelineCallback& callback = {});
    virtual void stopAllAnimation() = 0;
    /// In seconds; 0 for an unknown name.
    virtual float getAnimationDuration(const std::string& name) const = 0;
    /// The layout's own timeline, which never runs: each play is a clone of it.
    virtual KVActionTimeline* getActionTimeline() const { return nullptr; }

    // Reading. Safe on any thread.

    /// The file's bytes, unscrambled.
    static Data readJsonFileData(const std::string& file);
    /// Nothing, with a log line, when the file is missing or no JSON.
    static std::optional<Json> readJsonFromFile(const std::string& file);
    /// Frees a tree before it goes out of scope.
    static void disposeJson(std::optional<Json>& json);
    static bool isJson1x(const Json& json);
    /// Null when there are fewer items.
    static const Json* Json_getItemAt(const Json& json, int index);
    /// The fallback when the item is absent; otherwise true only for the literal true.
    static bool Json_getBool(const Json& json, std::string_view key, bool fallback);

protected:
    /// An empty node of that type, or null. The files are a skeleton's data and atlas, or the one file of a particle
    /// system or a tile map; `horizontal` is for the scroll layers.
    virtual Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file1 = {},
                                       const std::string& file2 = {}, bool horizontal = false);
    /// A node and its children have been read.
    virtual void readJsonNodeCompleted(const std::string& /*name*/, Node* /*node*/) {}

    // What both readers do.

    static Node* withCascading(Node* node);
    /// Makes the children of a scroll layer its items; nothing for other nodes.
    static void layOutScrollItems(Node* node);
    /// Moves the children of a vertical list down until the first lies below its top edge.
    static void alignListToTop(Node* list);
    /// Logs why a node of the file can't be built, and is what its reader then answers.
    std::nullptr_t leaveOut(const std::string& name, const char* reason) const;
    void reportMissingAnimation(const std::string& name) const;

private:
    struct SubNode {
        std::string key;
        WeakPtr<Node> node;
    };

    template <class T>
    T* getSub(std::string_view key) const {
        return dynamic_cast<T*>(getSubNode(key));
    }

    std::string m_jsonFileName;
    std::vector<SubNode> m_subNodes;
};

}  // namespace hollimo

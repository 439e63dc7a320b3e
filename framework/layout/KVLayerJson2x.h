#pragma once

#include "framework/layout/KVLayerJson.h"

namespace hollimo {

/// A layout in the editor's 2.x format: a tree of typed node objects, and one timeline with named ranges.
class KVLayerJson2x : public KVLayerJson {
public:
    /// Without looking which format the file has.
    static KVLayerJson2x* create(const std::string& file);
    bool initFromJson(const Json& json, const std::string& file) override;

    static JsonNodeType getJsonNodeType(const Json& object);
    /// Notes the pictures, skeletons and nested layouts that a file needs. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& record, const Json& json);

    KVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const KVTimelineCallback& callback = {}) override;
    /// Without a name it plays everything, and the callback is not called.
    KVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const KVTimelineCallback& callback = {}) override;
    KVActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                        Node* target = nullptr, const KVTimelineCallback& callback = {}) override;
    KVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                              Node* target = nullptr, const KVTimelineCallback& callback = {}) override;
    virtual KVActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop, Node* target,
                                                      const KVTimelineCallback& callback, bool framesOnly);
    KVActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopOthers = false,
                                            bool loop = false, const KVTimelineCallback& callback = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    KVActionTimeline* getActionTimeline() const override { return m_timeline; }

    /// For the timeline of the layout around this one: runs a clone that `stopAllAnimation` leaves alone, in place of
    /// the last such clone. The layout must have a timeline.
    KVActionTimeline* runInnerAction();

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file1 = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

    virtual void readJsonNodeOptionsGeneral(const Json& json, Node* node, JsonNodeType type);

    // These fill a node that has been made, or make one of that name. Each answers the node to use, which may be
    // another than the one given, or null to drop the object.

    virtual Node* readJsonNodeOptionsLayer(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsLabel(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& json, Node* node);
    virtual Node* readJsonNodeOptionsSpine(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsParticle(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& json, const std::string& name);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& json, const std::string& name, JsonNodeType type);

private:
    void readChildren(const Json& json, Node* parent);
    Node* createAndReadJsonNode(const Json& json);
    Node* readJsonNodeOptions(const Json& json, const std::string& name, JsonNodeType type);
    bool mayNest(const std::string& file);

    static void parseJsonPreloadNode(const Json& json, PreloadJsonResourceInfo& record);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& record);

    KVActionTimeline* cloneForPlay(bool stopOthers);
    KVActionTimeline* startPlay(KVActionTimeline* play, const std::optional<std::string>& name, bool loop, Node* target,
                                const KVTimelineCallback& callback);

    RefPtr<KVActionTimeline> m_timeline;
    WeakPtr<Action> m_innerAction;
    /// The layout that is reading this one as a nested layout, while it does.
    KVLayerJson2x* m_outerLayout = nullptr;
    /// Counted by the outermost layout, at every depth.
    int m_nestedLayoutCount = 0;
};

}  // namespace hollimo

#pragma once

#include <map>

#include "framework/layout/KVJsonAnimation.h"
#include "framework/layout/KVLayerJson.h"

namespace hollimo {

/// A layout in the editor's older 1.x format: a tree of widgets, and named animations made of ordinary actions.
class KVLayerJson1x : public KVLayerJson {
public:
    /// Without looking which format the file has.
    static KVLayerJson1x* create(const std::string& file);
    bool initFromJson(const Json& json, const std::string& file) override;

    static JsonNodeType getJsonNodeType(const Json& widget);
    /// Notes the pictures and skeletons that a file needs. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& record, const Json& json);

    /// Both answer null and use neither target nor callback; each animation knows for itself whether it loops.
    KVActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const KVTimelineCallback& callback = {}) override;
    KVActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const KVTimelineCallback& callback = {}) override;
    virtual void stopAnimation(const std::string& name);
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    virtual bool isAnimationLoop(const std::string& name) const;
    virtual bool isAnimationPlaying(const std::string& name) const;

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file1 = {},
                               const std::string& file2 = {}, bool horizontal = false) override;

private:
    /// What a skeleton widget keeps in its "customProperty"; nothing unless that names both of the skeleton's files.
    static std::optional<Json> readSkeletonProperties(const Json& options);
    /// Empty when the option is absent.
    static std::string getJsonOptionsPath(const Json& options, std::string_view key);
    static void parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo& record, bool skeletonsOnly);

    void readChildren(const Json& widget, Node* parent);
    Node* createAndReadJsonNode(const Json& widget);
    void readAllJsonAnimation(const Json& list);
    const KVJsonAnimation* findAnimation(const std::string& name) const;

    // Each answers the node to use, or null to drop the widget.

    Node* readJsonNodeOptions(const Json& options, const std::string& name, JsonNodeType type);
    static Node* readLayer(const Json& options, Node* node);
    Node* readScrollLayer(const Json& options, const std::string& name, JsonNodeType type);
    Node* readSprite(const Json& options, Node* node) const;
    Node* readButton(const Json& options, Node* node) const;
    static Node* readLabel(const Json& options, Node* node);
    Node* readBMFont(const Json& options, Node* node) const;
    Node* readSkeleton(const Json& options, const std::string& name);

    void showPicture(KVSprite& sprite, const std::string& path) const;
    static void readGeneral(const Json& options, Node* node);

    /// Pictures are named sprite frames, not files.
    bool m_framesMode = false;
    std::map<std::string, KVJsonAnimation> m_animations;
};

}  // namespace hollimo

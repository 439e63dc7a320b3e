#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/media/KVSkeletonData.h"
#include "framework/nodes/KVNode.h"

namespace engine {
class Image;
}

namespace hollimo {

/// Where a slot's picture is, in the terms of a sprite that would cover it.
struct KVSlotInfo {
    Vec2 anchor;
    Vec2 position;  ///< The skeleton node's position plus the slot's.
    Size size;
    float rotation = 0;  ///< The slot's bone's own, anticlockwise.
};

/// A skeleton that can be touched and cloned, wears pictures on its slots and carries other nodes on its bones.
///
/// Files that can't be read give a node that shows nothing, never null. Unknown slots and bones are ignored.
class KVSkeletonAnimation : public KVNode<SkeletonAnimation> {
public:
    KVSkeletonAnimation();

    /// From `base` + ".json" and `base` + ".atlas", through the cache, whose data are always at scale 1.
    static KVSkeletonAnimation* createWithFile(const std::string& base, float scale = 1);
    static KVSkeletonAnimation* createWithFile(const std::string& json, const std::string& atlas, float scale = 1);
    /// With data of its own, read at that scale.
    static KVSkeletonAnimation* createWithFile(const std::string& json, skeletal::Atlas& atlas, float scale = 1);
    static KVSkeletonAnimation* createWithData(KVSkeletonData* data);
    static KVSkeletonAnimation* createWithData(skeletal::SkeletonData* data);

    /// Through the cache.
    bool init(const std::string& base);
    bool init(KVSkeletonData* data);
    bool init(skeletal::SkeletonData* data) { return SkeletonAnimation::init(data); }
    /// With data of its own.
    bool init(const std::string& json, skeletal::Atlas& atlas, float scale);
    bool init(const std::string& json, const std::string& atlas, float scale);

    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(std::string file) { m_skeletonDataFile = std::move(file); }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(std::string file) { m_atlasFile = std::move(file); }
    bool isOwnsSkeletonData() const { return m_ownsData; }

    // Cloning. Skin, animations, slot pictures, bindings and fades are left behind.

    KVInstanceType getKVInstanceType() const override { return KVInstanceType::SkeletonAnimation; }
    KVSkeletonAnimation* clone(bool copyBehaviour, bool clonePlainChildren) override;
    /// A node over the very same data, without children.
    virtual KVSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool copyBehaviour);

    // Playing

    /// Replaces what the track plays, and always forwards.
    skeletal::TrackEntry* playAnimation(const std::string& name, bool loop = false, int track = 0);
    skeletal::TrackEntry* addAnimation(const std::string& name, bool loop = false, int track = 0, float delay = 0);
    /// Plays on track 0, backwards from the end.
    skeletal::TrackEntry* playAnimationReverse(const std::string& name, bool loop = false);
    void stopAnimation(int track = 0) { clearTrack(track); }
    void stopAllAnimation() { clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float scale = 1) { setTimeScale(scale); }
    static void pauseAnimation(skeletal::TrackEntry* entry) { resumeAnimation(entry, 0); }
    static void resumeAnimation(skeletal::TrackEntry* entry, float scale = 1);
    static void seekAnimation(skeletal::TrackEntry* entry, float time);

    void setAnimationMix(const std::string& from, const std::string& to, float duration) { setMix(from, to, duration); }
    /// Mixes each of them into every other.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    const skeletal::Animation* getAnimation(const std::string& name) const;
    const skeletal::Event* getEvent(const std::string& name) const;
    /// Empty while the track is.
    std::string getPlayingAnimationName(int track = 0) const;
    /// The one that started last on the track, even if it has ended.
    std::string getAnimationName(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    bool isSkeletonAniCompleted(int track = 0) const;

    static constexpr int kAnyTimeline = -1;
    static constexpr float kNoEventTime = -1;
    /// When the animation first sends that event, with that text if one is given.
    float getAnimationEventTime(const std::string& animation, const std::string& event, const char* text = nullptr,
                                int timelineIndex = kAnyTimeline) const;

    // Slot pictures

    /// Stretches a whole picture over the place of the slot's attachment, on this node only.
    void setSlotTexture(const std::string& slot, const std::string& file, const std::string& pixelFormat = "RGBA8888",
                        bool flipY = false);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flipY = false);
    /// Leaves the slot empty.
    void clearSlotTexture(const std::string& slot);
    /// Empties the slot only if it shows a picture given by `setSlotTexture`.
    void disposeSlotAttachment(skeletal::Slot* slot);

    /// Paints over the attachment's region of the atlas page, so that every skeleton using the page changes. An empty
    /// name means the slot's own attachment, and a null image erases. False unless the image has the region's size.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& file);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& file);

    // Slot opacity

    void setSlotOpacity(const std::string& slot, uint8_t opacity);
    uint8_t getSlotOpacity(const std::string& slot);
    void slotFadeTo(const std::string& slot, float duration, uint8_t opacity);
    void slotFadeIn(const std::string& slot, float duration) { slotFadeTo(slot, duration, 255); }
    void slotFadeOut(const std::string& slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(const skeletal::Slot* slot);
    void stopSlotFadeTo(const std::string& slot) { stopSlotFadeTo(findSlot(slot)); }
    void clearSlotFadeTo() { m_fades.clear(); }

    // Positions, in the skeleton's space unless they say "world"

    Vec2 getBonePosition(const skeletal::Bone* bone);
    Vec2 getBonePosition(const std::string& name) { return getBonePosition(findBone(name)); }
    Vec2 getBoneWorldPosition(const std::string& name) { return convertToWorldSpace(getBonePosition(name)); }
    Vec2 getSlotPosition(const skeletal::Slot* slot) { return getBonePosition(slot ? &slot->getBone() : nullptr); }
    Vec2 getSlotPosition(const std::string& name) { return getSlotPosition(findSlot(name)); }
    Vec2 getSlotWorldPosition(const std::string& name) { return convertToWorldSpace(getSlotPosition(name)); }
    /// Where the slot's bone lies in its picture, as a fraction of the picture's size.
    Vec2 getSlotAnchorPoint(const skeletal::Slot* slot) const;
    Vec2 getSlotAnchorPoint(const std::string& name) { return getSlotAnchorPoint(findSlot(name)); }
    KVSlotInfo getSlotInfo(const skeletal::Slot* slot);
    KVSlotInfo getSlotInfo(const std::string& name) { return getSlotInfo(findSlot(name)); }

    // Nodes that follow the skeleton every frame, wherever they are in the scene and for as long as they live

    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    /// Follows the middle of a region attachment; an empty name means the slot's own.
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment = {},
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {},
                                  float rotationOffset = 0, float scaleFactor = 1);
    /// Removes the node's first binding.
    void removeBindNode(const Node* node);

    // Bounds

    /// Makes a rectangle of that size about the anchor the touch area.
    void setTouchAbleSize(Size size);
    Rect getBoundingBox() const override;
    Size getContentScaleSize() override { return getBoundingBox().size; }
    Rect getContentRectInNode() override { return getSkeleton().computeBounds(); }
    Rect getContentRectInWorld() override;
    bool containsTouchLocation(const Touch& touch) override;

    void update(float seconds) override;

protected:
    void onAnimationStateEvent(const skeletal::TrackEvent& event) override;

private:
    /// A picture given to a slot, with the one-region atlas that holds it.
    struct SlotTexture {
        RefPtr<skeletal::Atlas> atlas;
        std::unique_ptr<skeletal::Attachment> attachment;
    };

    struct Binding {
        WeakPtr<Node> node;
        const skeletal::Bone* bone = nullptr;
        /// Of the attachment on the bone; none for a binding to the bone itself.
        skeletal::Placement placement;
        Vec2 offset;
        bool followRotation = false;
        float rotationOffset = 0;
        bool followScale = false;
        float scaleFactor = 1;
    };

    struct Fade {
        skeletal::Slot* slot = nullptr;
        float changePerSecond = 0;
        float target = 0;
    };

    void copyFileNamesTo(KVSkeletonAnimation& other) const;
    void copyLookTo(KVSkeletonAnimation& other, bool copyBehaviour);

    const skeletal::Attachment* findAttachment(const skeletal::Slot& slot, const std::string& name = {}) const;
    const skeletal::Attachment* findRegionAttachment(const skeletal::Slot* slot, const std::string& name = {}) const;
    skeletal::Affine getRootFrame();

    void updateBindings();
    void moveBoundNode(const Binding& binding);
    void updateFades(float seconds);

    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    bool m_ownsData = false;
    RefPtr<KVSkeletonData> m_sharedData;
    std::map<const skeletal::Slot*, SlotTexture> m_slotTextures;
    std::vector<Binding> m_bindings;
    std::vector<Fade> m_fades;
    std::map<int, std::string> m_lastStarted;
};

}  // namespace hollimo

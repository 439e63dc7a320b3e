#pragma once

#include <optional>
#include <string>

#include "engine/render/Shaded.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A node that shows a skeleton, whose origin is the node's, and plays its animations while it is on stage.
/// An unknown skin or animation changes nothing and is logged.
class SkeletonAnimation : public Node, public Shaded {
public:
    /// Over data that it shares with others. Null gives a skeleton without bones, which shows nothing.
    bool init(skeletal::SkeletonData* data);
    /// Over data of its own, read at that scale.
    bool init(const std::string& jsonFile, skeletal::Atlas& atlas, float scale = 1);
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    // The figure

    skeletal::SkeletonData* getSkeletonData() const { return m_data; }
    skeletal::Skeleton& getSkeleton() { return *m_skeleton; }
    const skeletal::Skeleton& getSkeleton() const { return *m_skeleton; }
    skeletal::Bone* findBone(std::string_view name) { return m_skeleton->findBone(name); }
    skeletal::Slot* findSlot(std::string_view name) { return m_skeleton->findSlot(name); }

    void setToSetupPose() { m_skeleton->setToSetupPose(); }
    /// For callers who have moved a bone themselves.
    void updateWorldTransform() { m_skeleton->updateWorldTransform(); }

    /// Changes only the slots that the skin fills. An empty name is `clearSkin`.
    bool setSkin(const std::string& name);
    /// Forgets which skin is worn; the slots keep what they show.
    void clearSkin() { m_skeleton->setSkin(nullptr); }
    /// Empty while none is worn.
    std::string getSkinName() const;

    /// The box around the pictures, moved and scaled as the node is, but not turned.
    Rect getBoundingBox() const override;

    // Playing. The entries answered are null for an unknown animation.

    skeletal::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    /// Queues it; see `AnimationState::addAnimation` for the delay.
    skeletal::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    skeletal::TrackEntry* getCurrent(int track = 0) const { return m_state.getCurrent(track); }
    void clearTrack(int track = 0) { m_state.clearTrack(track); }
    void clearTracks() { m_state.clearTracks(); }
    /// Makes `to` fade in over that many seconds whenever it follows `from`.
    void setMix(const std::string& from, const std::string& to, float duration);
    /// In seconds; 0 for an unknown animation.
    float getAnimationDuration(const std::string& name) const;

    /// Below 0 the animations run backwards.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Listeners for all tracks; an entry has its own besides. They may do anything, also remove the node.

    void setStartListener(skeletal::StartListener listener) { m_listeners.onStart = std::move(listener); }
    void setEndListener(skeletal::EndListener listener) { m_listeners.onEnd = std::move(listener); }
    void setCompleteListener(skeletal::CompleteListener listener) { m_listeners.onComplete = std::move(listener); }
    void setEventListener(skeletal::EventListener listener) { m_listeners.onEvent = std::move(listener); }

    void onEnter() override;
    /// `update(0)` shows the pose of what has just been started.
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& toWorld) override;

protected:
    /// Tells the entry's own listeners.
    virtual void onTrackEntryEvent(skeletal::TrackEntry& entry, const skeletal::TrackEvent& event);
    /// Tells the node's listeners, after the entry's.
    virtual void onAnimationStateEvent(const skeletal::TrackEvent& event);

private:
    const skeletal::Animation* requireAnimation(const std::string& name) const;
    void reportUnknown(const char* kind, const std::string& name) const;
    void drawSlot(Renderer& renderer, const Mat4& toWorld, const skeletal::Slot& slot) const;
    Color4F getTint(const skeletal::Slot& slot) const;

    RefPtr<skeletal::SkeletonData> m_data;
    std::optional<skeletal::Skeleton> m_skeleton;
    skeletal::AnimationState m_state;
    skeletal::TrackListeners m_listeners;
    float m_timeScale = 1;
};

}  // namespace engine

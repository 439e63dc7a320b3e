/*
 * Plays skeleton animations on a node whose data is shared through the cache, loaded for itself or
 * handed in. m_sharedData, m_ownsData and the file names record which, and clone chooses its way
 * by them. Playing goes through the track calls of SkeletonAnimation, while start events fill
 * m_lastStarted, which remembers a name after its track has emptied.
 */
#include "framework/media/KVSkeletonAnimation.h"

#include "engine/input/Touch.h"
#include "framework/media/KVSkeletonDataCache.h"

namespace hollimo {

using namespace skeletal;

KVSkeletonAnimation::KVSkeletonAnimation() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

KVSkeletonAnimation* KVSkeletonAnimation::createWithFile(const std::string& base, float /*scale*/) {
    return create<KVSkeletonAnimation>(base);
}

KVSkeletonAnimation* KVSkeletonAnimation::createWithFile(const std::string& json, const std::string& atlas,
                                                         float /*scale*/) {
    // The scale has no effect on this path. The file names are set afterwards, because init with
    // cached data doesn't record them.
    auto* node = createWithData(KVSkeletonDataCache::getInstance()->addSkeletonData(json, atlas));
    node->setSkeletonDataFile(json);
    node->setAtlasFile(atlas);
    return node;
}

KVSkeletonAnimation* KVSkeletonAnimation::createWithFile(const std::string& json, Atlas& atlas, float scale) {
    return create<KVSkeletonAnimation>(json, atlas, scale);
}

KVSkeletonAnimation* KVSkeletonAnimation::createWithData(KVSkeletonData* data) {
    return create<KVSkeletonAnimation>(data);
}

KVSkeletonAnimation* KVSkeletonAnimation::createWithData(SkeletonData* data) {
    return create<KVSkeletonAnimation>(data);
}

bool KVSkeletonAnimation::init(const std::string& base) {
    m_skeletonDataFile = base + ".json";
    m_atlasFile = base + ".atlas";
    return init(KVSkeletonDataCache::getInstance()->addSkeletonData(m_skeletonDataFile, m_atlasFile));
}

bool KVSkeletonAnimation::init(KVSkeletonData* data) {
    // Holding the cache's object here also tells clone that the copy can share it. Null is allowed
    // and gives a node without data.
    m_sharedData = data;
    return SkeletonAnimation::init(data ? data->getSkeletonData() : nullptr);
}

bool KVSkeletonAnimation::init(const std::string& json, Atlas& atlas, float scale) {
    m_ownsData = SkeletonAnimation::init(json, atlas, scale);
    // After a failed load the node is still initialised, with null data, and m_ownsData stays
    // false. No file names are kept here, which steers clone away from loading files again.
    return m_ownsData || SkeletonAnimation::init(nullptr);
}

bool KVSkeletonAnimation::init(const std::string& json, const std::string& atlas, float scale) {
    m_skeletonDataFile = json;
    m_atlasFile = atlas;
    m_ownsData = SkeletonAnimation::init(json, atlas, scale);
    return m_ownsData || SkeletonAnimation::init(nullptr);
}

KVSkeletonAnimation* KVSkeletonAnimation::clone(bool copyBehaviour, bool clonePlainChildren) {
    KVSkeletonAnimation* copy = nullptr;
    if (m_sharedData) {
        copy = createWithData(m_sharedData.get());
    } else if (m_ownsData && !m_atlasFile.empty()) {
        // Data loaded for this node isn't shared; the copy gets its data from the cache by the
        // same file names.
        copy = createWithFile(m_skeletonDataFile, m_atlasFile);
    } else {
        // Data that was handed in, or loaded with a ready atlas and no atlas name, can't be found
        // again by file, so the copy uses the very same object.
        copy = createWithData(getSkeletonData());
    }
    copyFileNamesTo(*copy);
    copyLookTo(*copy, copyBehaviour);
    cloneSubNodes(this, copy, copyBehaviour, clonePlainChildren);
    return copy;
}

// Hands over the bare data without m_sharedData, and leaves the child nodes out, unlike clone.
KVSkeletonAnimation* KVSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyBehaviour) {
    KVSkeletonAnimation* copy = createWithData(getSkeletonData());
    copyFileNamesTo(*copy);
    if (withProperties) {
        copyLookTo(*copy, copyBehaviour);
    }
    return copy;
}

void KVSkeletonAnimation::copyFileNamesTo(KVSkeletonAnimation& other) const {
    other.setSkeletonDataFile(m_skeletonDataFile);
    other.setAtlasFile(m_atlasFile);
}

void KVSkeletonAnimation::copyLookTo(KVSkeletonAnimation& other, bool copyBehaviour) {
    copyProperties(this, &other, copyBehaviour);
    other.setOpacity(getOpacity());
    other.setColor(getColor());
}

TrackEntry* KVSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // playAnimationReverse leaves the time scale at -1, and without this the next animation would
    // run backwards too.
    setTimeScale(std::abs(getTimeScale()));
    return setAnimation(track, name, loop);
}

TrackEntry* KVSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay) {
    return SkeletonAnimation::addAnimation(track, name, loop, delay);
}

TrackEntry* KVSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    constexpr double kLoopPasses = 10000;
    constexpr double kJustBeforeEnd = 0.01;

    const RefPtr<TrackEntry> entry = playAnimation(name, loop);
    if (!entry) {
        return nullptr;
    }
    // Time can only run back from somewhere, so a loop starts 10000 passes in: an animation of 2
    // seconds begins at 19999.99. A very short one is held at 0 rather than below it.
    const double end = entry->getAnimation().getDuration() * (loop ? kLoopPasses : 1);
    entry->setTime(std::max(end - kJustBeforeEnd, 0.0));
    setTimeScale(-1);
    // Shows the starting pose now instead of a frame later. The RefPtr keeps the entry alive
    // through this call, and autorelease then passes it to the caller.
    update(0);
    return autorelease(entry);
}

void KVSkeletonAnimation::resumeAnimation(TrackEntry* entry, float scale) {
    if (entry) entry->setTimeScale(scale);
}

void KVSkeletonAnimation::seekAnimation(TrackEntry* entry, float time) {
    if (entry) entry->setTime(time);
}

void KVSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration) {
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            // A mix has a direction, so both orders of a pair are set; three different names make
            // six mixes.
            if (from != to) setMix(from, to, duration);
        }
    }
}

const Animation* KVSkeletonAnimation::getAnimation(const std::string& name) const {
    return getSkeletonData()->findAnimation(name);
}

const skeletal::Event* KVSkeletonAnimation::getEvent(const std::string& name) const {
    return getSkeletonData()->findEvent(name);
}

std::string KVSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimation().getName() : std::string();
}

std::string KVSkeletonAnimation::getAnimationName(int track) const {
    const auto started = m_lastStarted.find(track);
    // Still gives the last name started when nothing plays any more, where getPlayingAnimationName
    // gives an empty one.
    return started != m_lastStarted.end() ? started->second : std::string();
}

bool KVSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->isLooping();
}

bool KVSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getCurrent(track);
    // An empty track counts as completed. So does a loop once its time has passed the first round,
    // for instance 5 seconds into an animation of 2.
    return !entry || static_cast<float>(entry->getTime()) >= entry->getAnimation().getDuration();
}

float KVSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const char* text, int timelineIndex) const {
    const Animation* found = getAnimation(animation);
    for (int i = 0; found && i < std::ssize(found->getTimelines()); ++i) {
        const auto* events = std::get_if<skeletal::EventTimeline>(&found->getTimelines()[i]);
        // The index counts timelines of every kind, not just those with events. The first match in
        // timeline order wins, and a null text accepts any string value.
        if (!events || (timelineIndex != kAnyTimeline && timelineIndex != i)) {
            continue;
        }
        for (const auto& key : events->keys) {
            if (key.value.name == event && (!text || key.value.stringValue == text)) {
                return key.time;
            }
        }
    }
    return kNoEventTime;
}

void KVSkeletonAnimation::setTouchAbleSize(Size size) {
    // The rectangle is laid out around the node's anchor: 100 by 40 with an anchor of (0.5, 0.5)
    // starts at (-50, -20).
    setCustomizeTouchRect({-size.toVec2().scaled(getAnchorPoint()), size});
}

Rect KVSkeletonAnimation::getBoundingBox() const {
    if (getRotationSkewX() == 0) {
        return SkeletonAnimation::getBoundingBox();
    }
    // A turned node maps the skeleton's own bounds through its transform, which gives the box in
    // the parent's space, as getContentRectInWorld expects.
    return transformRect(getNodeToParentTransform(), getSkeleton().computeBounds());
}

Rect KVSkeletonAnimation::getContentRectInWorld() {
    // Without a parent, the node's outer space already is the world, so nothing is left to
    // convert.
    return transformRect(getParent() ? getParent()->getNodeToWorldTransform() : kIdentity, getBoundingBox());
}

bool KVSkeletonAnimation::containsTouchLocation(const Touch& touch) {
    if (hasCustomizeTouchRect()) {
        return KVBase::containsTouchLocation(touch);
    }
    return getContentRectInNode().contains(convertToNodeSpace(touch.location));
}

void KVSkeletonAnimation::update(float seconds) {
    SkeletonAnimation::update(seconds);
    // Follows the base update, so it runs after the animation has moved on. The update(0) of
    // playAnimationReverse passes through here as well.
    updateBindings();
    updateFades(seconds);
}

void KVSkeletonAnimation::onAnimationStateEvent(const TrackEvent& event) {
    SkeletonAnimation::onAnimationStateEvent(event);
    // Without a current entry the name would come back empty and wipe out the one remembered for
    // the track.
    if (event.type == TrackEvent::Type::Start && getCurrent(event.track)) {
        m_lastStarted[event.track] = getPlayingAnimationName(event.track);
    }
}

}  // namespace hollimo

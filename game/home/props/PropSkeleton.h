#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "game/home/props/PropInterface.h"

namespace hollimo {

/// A prop that is a skeleton: the sound box.
class PropSkeleton : public KVSkeletonAnimation, public PropInterface {
public:
    PropSkeleton() : PropInterface(static_cast<KVBase&>(*this)) {}

    /// From the prop's own files, from others, or over data that is loaded. False when they can't be read.
    bool init(int house, int prop) { return identify(house, prop) && loadProp(); }
    bool init(const DScrollItem* item) { return identify(item) && loadProp(); }
    bool init(const std::string& json, const std::string& atlas, int house, int prop) {
        return identify(house, prop) && load(json, atlas);
    }
    bool init(const std::string& json, const std::string& atlas, const DScrollItem* item) {
        return identify(item) && load(json, atlas);
    }
    static PropSkeleton* createWithData(KVSkeletonData* data, int house, int prop);
    static PropSkeleton* createWithData(KVSkeletonData* data, const DScrollItem* item);

    /// Loops the animation.
    void play(const std::string& name) { playAnimation(name, true); }

private:
    bool loadProp();
    bool load(const std::string& json, const std::string& atlas);
    bool show(KVSkeletonData* data) { return data && KVSkeletonAnimation::init(data); }
};

}  // namespace hollimo

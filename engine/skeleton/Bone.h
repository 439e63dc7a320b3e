#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeletal {

/// A bone of one skeleton in its current pose.
struct Bone {
    const BoneData* data = nullptr;
    const Bone* parent = nullptr;
    Placement local;  ///< What animations and callers change.
    Affine world;     ///< In the skeleton's space, as of the last `Skeleton::updateWorldTransform`.
};

}  // namespace engine::skeletal

#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "framework/Namespace.h"

namespace hollimo {

/// An entry of the skeleton data cache. Every node made from it holds it, which tells the cache that it is in use.
class KVSkeletonData : public Ref {
public:
    explicit KVSkeletonData(RefPtr<skeletal::SkeletonData> data) : m_data(std::move(data)) {}

    skeletal::SkeletonData* getSkeletonData() const { return m_data; }

private:
    RefPtr<skeletal::SkeletonData> m_data;
};

}  // namespace hollimo

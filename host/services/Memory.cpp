#include "host/services/Memory.h"

#include <utility>

#include <malloc.h>

#include "engine/scene/Director.h"

namespace host {
namespace {

constexpr int kMostUnusedBytes = 48 * 1024 * 1024;

}  // namespace

void shareOneHeap() {
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_MAX, 0);
    ::mallopt(M_TRIM_THRESHOLD, 2 * kMostUnusedBytes);
}

void trimHeapBetweenScenes() {
    static const void* lastScene = nullptr;
    const void* scene = engine::Director::instance().getRunningScene();
    if (std::exchange(lastScene, scene) != scene && ::mallinfo2().fordblks > kMostUnusedBytes) ::malloc_trim(0);
}

}  // namespace host

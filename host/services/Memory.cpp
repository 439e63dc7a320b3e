/*
 * Tunes glibc's allocator for the whole process and trims its heap when the running scene changes.
 */
#include "host/services/Memory.h"

#include <utility>

#include <malloc.h>

#include "engine/scene/Director.h"

namespace host {

void shareOneHeap() {
    constexpr int kMostUnusedBytes = 64 * 1024 * 1024;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_MAX, 0);
    ::mallopt(M_TRIM_THRESHOLD, kMostUnusedBytes);
}

void trimHeapBetweenScenes() {
    static const void* lastScene = nullptr;
    const void* scene = engine::Director::instance().getRunningScene();
    // exchange notes the new scene while comparing the old one, so each change trims once.
    if (std::exchange(lastScene, scene) != scene) ::malloc_trim(0);
}

}  // namespace host

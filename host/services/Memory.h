#pragma once

#include <malloc.h>

namespace host {

/// Has each picture take the memory that an earlier one has left. Fresh memory from the system costs more than decoding
/// the picture, and by default the allocator either asks for it every time or hoards a heap for each thread.
inline void shareOneHeap() {
    constexpr int kKeptFree = 64 * 1024 * 1024;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_MAX, 0);
    ::mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace host

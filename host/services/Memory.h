#pragma once

#include <malloc.h>

namespace host {

/// Has the memory of pictures go back to the system when they are freed. Left to itself, the allocator soon keeps such
/// blocks, in a heap for each thread that has ever loaded one.
inline void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 512 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace host

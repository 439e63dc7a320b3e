#pragma once

namespace host {

/// Has each picture take the memory that an earlier one has left. Fresh memory from the system costs more than decoding
/// the picture, and by default the allocator either asks for it every time or hoards a heap for each thread.
void shareOneHeap();

/// To be called after each frame. When a new scene has come, gives the unused part of the heap back to the system:
/// the gaps between what lives on would add up from page to page.
void trimHeapBetweenScenes();

}  // namespace host

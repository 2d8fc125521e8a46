#pragma once

namespace nw::gl {

/// A software rasteriser allocates and frees megabytes in every frame. Unless the allocator keeps them, page faults
/// more than double the frame time.
void keep_freed_memory();

/// Makes all threads allocate from one heap. What a worker frees after decoding a scene would otherwise stay in a heap
/// of its own, out of reach of `return_freed_memory`. Call it before any worker has work.
void share_one_heap();

/// Gives back what the allocator has kept, after something large has been freed for good.
void return_freed_memory();

}  // namespace nw::gl

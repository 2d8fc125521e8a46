#pragma once

namespace nw::gl {

/// A software rasteriser allocates and frees megabytes in every frame. Unless the allocator keeps them, page faults
/// more than double the frame time.
void keep_freed_memory();

/// Gives back what the allocator has kept, after something large has been freed for good.
void return_freed_memory();

}  // namespace nw::gl

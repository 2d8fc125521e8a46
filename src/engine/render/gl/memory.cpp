/*
 * Tunes glibc's allocator for the whole process.
 */
#include "engine/render/gl/memory.hpp"

#include <malloc.h>

namespace nw::gl {

void keep_freed_memory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Smaller blocks then come from the heap, not from mappings that are undone when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void share_one_heap() { mallopt(M_ARENA_MAX, 1); }

void return_freed_memory() { malloc_trim(0); }

}  // namespace nw::gl

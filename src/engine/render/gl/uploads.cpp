/*
 * Hands textures and meshes to OpenGL the first time they are drawn with. Copies are found by the
 * address of their source, and a weak pointer beside each tells `drop_unused` when that source has
 * died. Under a software driver meshes skip this and are read where they lie. The sizes of
 * uploaded and of dropped textures are added up to decide when returning freed memory is
 * worthwhile. An OpenGL context must be current from the constructor on.
 */
#include "engine/render/gl/uploads.hpp"

#include <algorithm>
#include <bit>

#include "engine/render/gl/memory.hpp"

namespace nw::gl {
namespace {

constexpr std::size_t kPixelsWorthTidying = 2'000'000;

bool is_software_driver() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

template <class T>
DataSource in_place(const std::vector<T>& contents) {
    // The result is a bare address, so the mesh must stay alive and unchanged until the draw has
    // read it.
    return {.start = reinterpret_cast<std::uintptr_t>(contents.data())};
}

// Needs at least one level, the largest first, and the texture already bound.
void upload_levels(const std::vector<Image>& levels) {
    // Set first, so that the driver makes room for exactly these levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size() - 1));
    for (GLint level = 0; const Image& image : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
}

}  // namespace

Uploads::Uploads() : software_driver_(is_software_driver()) {}

void Uploads::bind(int unit, const Sampler& sampler, const Texture* texture, int skipped_levels) {
    if (!texture) texture = white_.get();
    TextureCopy& copy = textures_[texture];
    sampler.bind(unit, copy.name);
    if (const auto levels = texture->take_new_levels(); !levels.empty()) {
        upload_levels(levels);
        copy.pixel_count = levels.front().pixels.size();
        pixels_handed_over_ += copy.pixel_count;
        copy.source = texture->weak_from_this();
        copy.first_level = 0;
        copy.last_level = static_cast<int>(levels.size() - 1);
    }
    // At least the smallest level stays in use: with five levels, skipping 9 is cut down to 4.
    const int first_level = std::clamp(skipped_levels, 0, copy.last_level);
    if (std::exchange(copy.first_level, first_level) != first_level) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, first_level);
    }
}

MeshSource Uploads::source_of(const std::shared_ptr<const Mesh>& mesh) {
    const bool packed = mesh->packed();
    if (software_driver_) {
        return {packed ? in_place(mesh->packed_vertices) : in_place(mesh->vertices), in_place(mesh->indices)};
    }
    MeshCopy& copy = meshes_[mesh.get()];
    // True for a new entry, and also when a new mesh has taken the address of a dead one.
    if (copy.source.expired()) {
        copy.source = mesh;
        // A skin is drawn from its posed copy, except in a rehearsal.
        if (!packed) fill_buffer(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices, GL_STATIC_DRAW);
        if (packed) fill_buffer(GL_ARRAY_BUFFER, copy.vertices, mesh->packed_vertices, GL_STATIC_DRAW);
        fill_buffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
    }
    return {{copy.vertices}, {copy.indices}};
}

DataSource Uploads::quad_indices(std::size_t quad_count) {
    if (quad_count <= quad_capacity_) return {quad_indices_};
    // Room grows to a power of two, so 100 quads make indices for 128 and a later request for 120
    // rebuilds nothing. A shorter list is the beginning of a longer one, so one buffer serves
    // both.
    quad_capacity_ = std::bit_ceil(quad_count);
    std::vector<GLuint> indices;
    for (GLuint corner = 0; corner < quad_capacity_ * 4; corner += 4) {
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    fill_buffer(GL_ELEMENT_ARRAY_BUFFER, quad_indices_, indices, GL_STATIC_DRAW);
    return {quad_indices_};
}

void Uploads::tidy() {
    if (pixels_handed_over_ < kPixelsWorthTidying) return;
    pixels_handed_over_ = 0;
    return_freed_memory();
}

void Uploads::drop_unused() {
    std::size_t pixels_dropped = 0;
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::erase_if(textures_, [&](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        pixels_dropped += entry.second.pixel_count;
        return true;
    });
    if (pixels_dropped >= kPixelsWorthTidying) return_freed_memory();
}

}  // namespace nw::gl

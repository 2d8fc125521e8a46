#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/objects.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace nw::gl {

template <class T>
void fill_buffer(GLenum kind, GLuint buffer, const std::vector<T>& contents, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(contents.size() * sizeof(T)), contents.data(), usage);
}

struct MeshSource {
    DataSource vertices;
    DataSource indices;
};

/// The driver's copies of textures and meshes, each made at its first use and kept while its source lives.
class Uploads {
public:
    Uploads();

    /// Binds the texture, or plain white for none, leaving out its `skipped_levels` largest mipmaps.
    void bind(int unit, const Sampler& sampler, const Texture* texture, int skipped_levels = 0);
    MeshSource source_of(const std::shared_ptr<const Mesh>& mesh);
    /// Indices that make two triangles of every four vertices.
    DataSource quad_indices(std::size_t quad_count);

    void drop_unused();
    /// Returns the memory that the textures uploaded so far have left behind, once that is worth the time.
    void tidy();

private:
    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        TextureName name;
        std::size_t pixel_count = 0;
        int last_level = 0;
        int first_level = 0;
    };

    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        BufferName vertices;
        BufferName indices;
    };

    bool software_driver_;  ///< Such a driver reads our meshes as fast as its own, so a copy would only take memory.
    std::size_t pixels_handed_over_ = 0;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::shared_ptr<Texture> white_ = std::make_shared<Texture>(Image(2, 2, {255, 255, 255, 255}));
    BufferName quad_indices_;
    std::size_t quad_capacity_ = 0;
};

}  // namespace nw::gl

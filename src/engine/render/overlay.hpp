#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace nw {

/// A corner of an overlay quad.
struct OverlayVertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< (0, 0) is the top left of the texture, which does not repeat.
    Color color{1, 1, 1, 1};
};

/// The flat layer over the finished picture, which the film look does not touch. Positions are in pixels from the
/// top left of the screen, y down. Later quads cover earlier ones; neighbours of one texture and clip are one draw
/// call.
class Overlay {
public:
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<Rect> clip;
        bool additive = false;
        std::size_t quad_count = 0;
    };

    explicit Overlay(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }

    /// Without a texture the rectangle is plain colour.
    void add(const Rect& area, const Texture* texture, Color color = kWhite, const Rect& uv = {0, 0, 1, 1});
    /// Any four corners, in order around the quad. Repeat one for a triangle.
    void add(const std::array<OverlayVertex, 4>& corners, const Texture* texture);

    /// What is added from now on shows only inside this rectangle.
    void set_clip(std::optional<Rect> clip) { clip_ = clip; }
    /// While this is on, what is added brightens the picture and hides none of it.
    void set_additive(bool additive) { additive_ = additive; }

    /// A solid colour fills the screen, as behind a loading bar. What was added before it has been dropped.
    bool hides_scene() const { return hides_scene_; }
    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    bool fills_screen(const std::array<OverlayVertex, 4>& corners) const;

    Vec2 size_;
    std::optional<Rect> clip_;
    bool additive_ = false;
    bool hides_scene_ = false;
    std::vector<OverlayVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace nw

#include "engine/render/overlay.hpp"

namespace nw {

void Overlay::add(const Rect& area, const Texture* texture, Color color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return OverlayVertex{
            {area.x + area.width * x, area.y + area.height * y}, {uv.x + uv.width * x, uv.y + uv.height * y}, color};
    };
    if (color.a > 0) add({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, texture);
}

void Overlay::add(const std::array<OverlayVertex, 4>& corners, const Texture* texture) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture.get() != texture || last->clip != clip_ || last->additive != additive_) {
        batches_.push_back({texture ? texture->shared_from_this() : nullptr, clip_, additive_});
    }
    ++batches_.back().quad_count;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

}  // namespace nw

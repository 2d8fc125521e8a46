/*
 * Collects coloured quads in drawing order, four vertices each, and groups them into batches. A
 * quad joins only the last batch, as joining an earlier one would change what covers what.
 */
#include "engine/render/overlay.hpp"

#include <bitset>

namespace nw {

void Overlay::add(const Rect& area, const Texture* texture, Color color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return OverlayVertex{
            {area.x + area.width * x, area.y + area.height * y}, {uv.x + uv.width * x, uv.y + uv.height * y}, color};
    };
    if (color.a > 0) add({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, texture);
}

void Overlay::add(const std::array<OverlayVertex, 4>& corners, const Texture* texture) {
    // Only a plain, opaque quad without a clip can hide everything before it. `hides_scene_` then
    // stays set, whatever is added later.
    if (!texture && !clip_ && !additive_ && fills_screen(corners)) {
        hides_scene_ = true;
        vertices_.clear();
        batches_.clear();
    }
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture.get() != texture || last->clip != clip_ || last->additive != additive_) {
        batches_.push_back({texture ? texture->shared_from_this() : nullptr, clip_, additive_});
    }
    ++batches_.back().quad_count;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

// A quad with a corner beyond each of the screen's covers it. The slack is less than reaches a pixel's centre.
bool Overlay::fills_screen(const std::array<OverlayVertex, 4>& corners) const {
    constexpr float kSlack = 0.25F;
    std::bitset<4> reached;
    for (const auto& [position, uv, color] : corners) {
        const glm::bvec2 before = glm::lessThan(position, Vec2(kSlack));
        const glm::bvec2 beyond = glm::greaterThan(position, size_ - kSlack);
        if (color.a < 1 || !glm::all(before || beyond)) return false;
        // Numbers the screen's corners from 0 to 3. On an 800 by 600 screen (800, 0) is beyond in
        // x only and sets bit 1. A triangle's repeated corner leaves a bit unset.
        reached.set(beyond.x + 2 * beyond.y);
    }
    return reached.all();
}

}  // namespace nw

#include "engine/ui/image.hpp"

#include "engine/core/schema.hpp"
#include "engine/ui/painter.hpp"

namespace nw::ui {
namespace {

/// Where the whole picture lies.
Rect fitted(const Rect& area, Vec2 picture, Fit fit) {
    if (fit == Fit::Stretch) return area;
    const Vec2 ratio = area.size() / picture;
    return centred(area.centre(),
                   picture * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)));
}

Rect filled_part(const Rect& area, Fill fill, float amount) {
    const float share = clamp01(amount);
    switch (fill) {
        case Fill::Right: return part_of(area, {0, 0, share, 1});
        case Fill::Left: return part_of(area, {1 - share, 0, share, 1});
        case Fill::Up: return part_of(area, {0, 0, 1, share});
        case Fill::Down: return part_of(area, {0, 1 - share, 1, share});
        default: return area;
    }
}

}  // namespace

void Image::describe(Schema<Image>& schema) {
    schema.inherit<Widget>();
    schema.add(MEMBERS(texture, color, fit, uv, border, border_scale, hollow, fill, fill_amount));
}

void Image::paint(Painter& painter, const Rect& area) {
    paint_with(painter, area, {texture, color, fill, fill_amount});
}

void Image::paint_with(Painter& painter, const Rect& area, const Coat& coat) const {
    const Brush brush{coat.texture.get(), coat.color, uv};
    const Rect whole = coat.texture ? fitted(area, coat.texture->size() * glm::abs(uv.size()), fit) : area;
    const Rect part = filled_part(overlap(whole, area), coat.fill, coat.fill_amount);
    if (coat.fill == Fill::Clockwise) {
        painter.sector(brush, whole, coat.fill_amount);
    } else if (border == Vec4(0)) {
        painter.rectangle(brush, whole, part);
    } else {
        painter.sliced(brush, whole, part, border, border_scale, hollow);
    }
}

}  // namespace nw::ui

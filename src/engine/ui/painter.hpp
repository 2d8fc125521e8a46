#pragma once

#include <array>

#include "engine/render/overlay.hpp"
#include "engine/ui/element.hpp"

namespace nw::ui {

/// A texture, or a part of it, in a colour. Without a texture it is plain colour.
struct Brush {
    const Texture* texture = nullptr;
    Color color = kWhite;
    Rect uv{0, 0, 1, 1};
};

/// Draws in one object's space, y up, with the tint and the clipping that the object has inherited.
class Painter {
public:
    Painter(Overlay& overlay, const Object& object, const Setting& setting);

    /// Pixels to a unit of the object, and to a unit of its canvas.
    float scale() const { return std::max(glm::length(x_axis_), glm::length(y_axis_)); }
    float canvas_scale() const { return setting_.canvas_scale; }
    bool may_show(const Rect& area) const;

    /// Shifts what follows by less than a pixel, so that this point falls on a pixel's corner.
    void snap(Vec2 point);

    /// Lays the brush over `area`, and draws what of it lies within `part`.
    void rectangle(const Brush& brush, const Rect& area, const Rect& part);
    void rectangle(const Brush& brush, const Rect& area) { rectangle(brush, area, area); }
    /// The same with a rim that keeps its size. `border` is left, top, right and bottom, in texels.
    void sliced(const Brush& brush, const Rect& area, const Rect& part, Vec4 border, float border_scale, bool hollow);
    /// That share of a full turn, clockwise from the top.
    void sector(const Brush& brush, const Rect& area, float share);

private:
    Vec2 to_pixel(Vec2 point) const { return origin_ + x_axis_ * point.x + y_axis_ * point.y; }
    void quad(const Brush& brush, const Rect& area, const std::array<Vec2, 4>& corners);

    Overlay& overlay_;
    const Setting& setting_;
    const Mat4& to_world_;
    Vec2 origin_;  ///< These three are in the overlay's pixels, y down.
    Vec2 x_axis_;
    Vec2 y_axis_;
};

}  // namespace nw::ui

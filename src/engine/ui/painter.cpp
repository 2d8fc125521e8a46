/*
 * Turns rectangles, framed rectangles and pie shares in an object's units into coloured quads on
 * the overlay. The constructor folds the object's matrix, the zoom and the shift into an origin
 * and two axes in pixels, and sets the overlay's clip. The drawing methods end in `quad`, which
 * maps corners through these axes, applies the tint and adds the vertices. The overlay and the
 * setting are held by reference, so they must outlive the painter.
 */
#include "engine/ui/painter.hpp"

#include "engine/render/texture.hpp"

namespace nw::ui {
namespace {

constexpr Vec2 kFlip{1, -1};
constexpr float kFaintestAlpha = 0.5F / 255;
constexpr int kOctants = 8;

/// The four lines that cut a length into rim, middle and rim. Rims that would meet are narrowed.
std::array<float, 4> cuts(float start, float length, float first_rim, float last_rim) {
    // Rims of 8 and 12 in a length of 10 give a `room` of 0.5 and cuts at 0, 4, 4 and 10, so the
    // middle is empty but nothing crosses over. The tiny lower bound avoids dividing by zero when
    // there is no rim.
    const float room = std::min(1.0F, length / std::max(first_rim + last_rim, 1e-6F));
    return {start, start + first_rim * room, start + length - last_rim * room, start + length};
}

}  // namespace

Painter::Painter(Overlay& overlay, const Object& object, const Setting& setting)
    : overlay_(overlay),
      setting_(setting),
      to_world_(object.to_world()),
      origin_((Vec2(to_world_[3]) * setting.zoom + setting.shift) * kFlip + Vec2(0, overlay.size().y)),
      x_axis_(Vec2(to_world_[0]) * setting.zoom * kFlip),
      y_axis_(Vec2(to_world_[1]) * setting.zoom * kFlip) {
    std::optional<Rect> clip = setting.clip;
    // The clip is given y up and the overlay counts down from its top: in a height of 100, a clip
    // from 20 to 50 starts at 50.
    if (clip) clip->y = overlay.size().y - clip->max().y;
    overlay.set_clip(clip);
}

bool Painter::may_show(const Rect& area) const {
    return !setting_.clip || !is_empty(overlap(*setting_.clip, transformed(to_world_, area)));
}

void Painter::snap(Vec2 point) {
    const Vec2 pixel = to_pixel(point);
    origin_ += glm::round(pixel) - pixel;
}

void Painter::quad(const Brush& brush, const Rect& area, const std::array<Vec2, 4>& corners) {
    const Color wanted = tinted(brush.color, setting_.tint);
    const Color color{clamp01(wanted.r), clamp01(wanted.g), clamp01(wanted.b), clamp01(wanted.a)};
    // The test for an empty area also protects the division by its size below.
    if (color.a < kFaintestAlpha || is_empty(area) || (brush.texture && brush.texture->draws_nothing())) return;
    const auto vertex = [&](Vec2 corner) {
        const Vec2 share = (corner - area.min()) / area.size();
        return OverlayVertex{to_pixel(corner), point_in(brush.uv, {share.x, 1 - share.y}), color};
    };
    overlay_.add({vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])}, brush.texture);
}

void Painter::rectangle(const Brush& brush, const Rect& area, const Rect& part) {
    // Only the corners are cut down to `part`. `quad` still gets the whole `area`, so the texture
    // keeps its place instead of being squeezed into what is left.
    const Rect shown = overlap(area, part);
    if (is_empty(shown)) return;
    quad(brush, area, {point_in(shown, {0, 1}), shown.max(), point_in(shown, {1, 0}), shown.min()});
}

void Painter::sliced(const Brush& brush, const Rect& area, const Rect& part, Vec4 border, float border_scale,
                     bool hollow) {
    const Vec2 texels = brush.texture ? brush.texture->size() : area.size();
    // Borders are in texels, and this scale takes them to units of the object. Below, a plain rim
    // of 0.2 pixels becomes 1 and one of 1.4 becomes 1, while `sign` keeps a rim of 0 at 0.
    Vec4 rim = border * border_scale;
    // A plain line is a whole number of pixels wide, or the four sides of a frame would differ.
    if (!brush.texture && scale() > 0) rim = glm::max(glm::round(rim * scale()), glm::sign(rim)) / scale();
    const auto x = cuts(area.x, area.width, rim[0], rim[2]);
    // The area runs y up, so its first rim is the bottom one, `border[3]`. The texture runs
    // downwards and begins with the top, `border[1]`, which is why the rows of `v` are taken in
    // reverse below.
    const auto y = cuts(area.y, area.height, rim[3], rim[1]);
    const auto u = cuts(brush.uv.x, brush.uv.width, border[0] / texels.x, border[2] / texels.x);
    const auto v = cuts(brush.uv.y, brush.uv.height, border[1] / texels.y, border[3] / texels.y);
    Brush piece = brush;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            piece.uv = between({u[column], v[2 - row]}, {u[column + 1], v[3 - row]});
            rectangle(piece, between({x[column], y[row]}, {x[column + 1], y[row + 1]}), part);
        }
    }
}

void Painter::sector(const Brush& brush, const Rect& area, float share) {
    const auto on_edge = [&](float octants) {
        const float angle = octants / kOctants * 2 * kPi;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point out to the rectangle's edge: one
        // octant, at 45 degrees, lands exactly on the corner. Between whole octants the edge is
        // straight, so one piece for each is exact.
        return area.centre() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.size() / 2.0F;
    };
    const float end = clamp01(share) * kOctants;
    for (float start = 0; start < end; ++start) {
        // The centre is given twice, which makes the quad a triangle. A share of 0.3 is 2.4
        // octants: two full pieces and one that stops at 2.4.
        quad(brush, area, {area.centre(), on_edge(start), on_edge(std::min(start + 1, end)), area.centre()});
    }
}

}  // namespace nw::ui

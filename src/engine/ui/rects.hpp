#pragma once

#include "engine/core/math.hpp"

namespace nw::ui {

inline Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
inline Rect centred(Vec2 centre, Vec2 size) { return between(centre - size / 2.0F, centre + size / 2.0F); }
inline Rect grown(const Rect& rect, Vec2 margin) { return between(rect.min() - margin, rect.max() + margin); }
inline Rect around(const Rect& a, const Rect& b) {
    return between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

/// Without width or height when they do not meet.
inline Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    return between(min, glm::max(min, glm::min(a.max(), b.max())));
}

inline bool is_empty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

/// (0, 0) is the corner with the least coordinates, (1, 1) the opposite one.
inline Vec2 point_in(const Rect& rect, Vec2 fraction) { return rect.min() + rect.size() * fraction; }
inline Rect part_of(const Rect& rect, const Rect& fractions) {
    return between(point_in(rect, fractions.min()), point_in(rect, fractions.max()));
}

/// The upright rectangle around `rect` once it is transformed.
inline Rect transformed(const Mat4& matrix, const Rect& rect) {
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * rect.width + glm::abs(Vec2(matrix[1])) * rect.height;
    return centred(matrix * Vec4(rect.centre(), 0, 1), reach);
}

}  // namespace nw::ui

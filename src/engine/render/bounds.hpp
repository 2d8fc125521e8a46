#pragma once

#include <array>
#include <limits>

#include "engine/core/math.hpp"

namespace nw {

/// A box along the axes. It starts empty and grows to hold what is added.
struct Aabb {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5F; }
    Vec3 half_size() const { return (max - min) * 0.5F; }
    std::array<Vec3, 8> corners() const;

    void add(Vec3 point);
    void add(const Aabb& other);

    /// A negative margin shrinks the box, at most down to its centre.
    Aabb grown(float margin) const;
    /// The smallest box around this one after the transform.
    Aabb transformed(const Mat4& transform) const;

    bool contains(Vec3 point) const;
    bool overlaps(const Aabb& other) const;
    Vec3 closest_point(Vec3 point) const { return glm::clamp(point, min, max); }
};

/// A part of the picture, from -1 to 1 on both axes.
struct ClipWindow {
    Vec2 min{-1};
    Vec2 max{1};

    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(const ClipWindow& other) const;
    ClipWindow intersected(const ClipWindow& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    ClipWindow united(const ClipWindow& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// The space that a projection shows through a window, in the coordinates that the matrix starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& to_clip, const ClipWindow& window = {});

    /// Never false for a box that is in view, but may be true for one just outside a corner.
    bool touches(const Aabb& box) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace nw

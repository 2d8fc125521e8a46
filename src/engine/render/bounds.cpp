/*
 * Box, window and frustum tests that can rule out what is not in view. Boxes are handled by centre
 * and half size where that saves going through eight corners. Comparisons include the border, so
 * things that just touch count as overlapping.
 */
#include "engine/render/bounds.hpp"

#include <algorithm>

#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace nw {

std::array<Vec3, 8> Aabb::corners() const {
    std::array<Vec3, 8> result;
    // Bits 0, 1 and 2 choose x, y and z: corner 5 is max x, min y, max z.
    for (int i = 0; i < 8; ++i) result[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return result;
}

void Aabb::add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Aabb::add(const Aabb& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// From 0 to 4 with a margin of -3, the sides would cross at 3 and 1; the centre stops both at 2.
Aabb Aabb::grown(float margin) const { return {glm::min(min - margin, centre()), glm::max(max + margin, centre())}; }

Aabb Aabb::transformed(const Mat4& transform) const {
    // The extreme limits of an empty box would overflow in `half_size`.
    if (empty()) return {};
    const Vec3 middle = transform * Vec4(centre(), 1);
    Vec3 reach(0);
    // Adds up how far each transformed axis reaches: a half size of 1 in x and y, turned by 45
    // degrees about z, reaches 0.707 + 0.707 = 1.414 on both.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half_size()[axis];
    return {middle - reach, middle + reach};
}

bool Aabb::contains(Vec3 point) const { return overlaps({point, point}); }

bool Aabb::overlaps(const Aabb& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

bool ClipWindow::contains(const ClipWindow& other) const {
    return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max));
}

Frustum::Frustum(const Mat4& to_clip, const ClipWindow& window) {
    // GLM stores columns, hence the transpose. A clip condition such as x >= min.x * w becomes the
    // plane row 0 - row 3 * min.x, positive inside.
    const Mat4 rows = glm::transpose(to_clip);
    planes_ = {rows[0] - rows[3] * window.min.x,
               rows[3] * window.max.x - rows[0],
               rows[1] - rows[3] * window.min.y,
               rows[3] * window.max.y - rows[1],
               rows[3] + rows[2],
               rows[3] - rows[2]};
}

bool Frustum::touches(const Aabb& box) const {
    const Vec3 centre = box.centre();
    const Vec3 half = box.half_size();
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner furthest along the normal; if even that is behind one plane, the box is
        // out. Only the sign counts, so the planes need no normalising.
        return glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace nw

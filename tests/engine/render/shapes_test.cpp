/*
 * Checks that built shapes fill a unit cube around the origin and that their triangles are wound
 * alike. The sign of facing() depends on the winding convention, so the quad's first triangle sets
 * the reference and the others are compared with it.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

/// Each triangle's winding, as the side that it shows: outwards for a solid, towards its face for a flat shape.
float facing(const Mesh& mesh, std::size_t first, Vec3 outwards) {
    const Vec3 a = mesh.position(mesh.indices[first]);
    const Vec3 b = mesh.position(mesh.indices[first + 1]);
    const Vec3 c = mesh.position(mesh.indices[first + 2]);
    return glm::dot(glm::cross(b - a, c - a), outwards);
}

TEST(Shapes, FillTheUnitCubeAndShowEveryTriangleTheSameSideOut) {
    const float front = facing(build_shape(Shape::Quad), 0, -kForward);
    ASSERT_NE(front, 0);
    // A zero vector as the flat face marks a solid. Flat shapes have no thickness along their
    // normal.
    for (const auto& [shape, flat_face, size] : {std::tuple{Shape::Cube, Vec3(0), Vec3(1)},
                                                 {Shape::Sphere, Vec3(0), Vec3(1)},
                                                 {Shape::Cylinder, Vec3(0), Vec3(1)},
                                                 {Shape::Quad, -kForward, Vec3(1, 1, 0)},
                                                 {Shape::Plane, kUp, Vec3(1, 0, 1)}}) {
        const Mesh mesh = build_shape(shape);
        EXPECT_THAT(mesh.bounds.min, IsAt(-size / 2.0F, 1e-5)) << static_cast<int>(shape);
        EXPECT_THAT(mesh.bounds.max, IsAt(size / 2.0F, 1e-5)) << static_cast<int>(shape);
        int shown = 0;
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const Vec3 centre = (mesh.position(mesh.indices[first]) + mesh.position(mesh.indices[first + 1]) +
                                 mesh.position(mesh.indices[first + 2])) /
                                3.0F;
            // For a solid around the origin, the triangle's centre itself points outwards: on the
            // cube's +x side it has x = 0.5.
            const float side = facing(mesh, first, flat_face == Vec3(0) ? centre : flat_face);
            if (std::abs(side) < 1e-9F) continue;  // The sphere's triangles at its poles have no area.
            EXPECT_GT(side * front, 0) << static_cast<int>(shape) << " triangle " << first / 3;
            ++shown;
        }
        // Without this, a shape with no triangles, or only empty ones, would pass.
        EXPECT_GT(shown, 0);
    }
}

}  // namespace
}  // namespace nw

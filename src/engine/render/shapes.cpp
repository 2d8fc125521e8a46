/*
 * Builds the meshes of the basic shapes from formulas. build_shape picks the shape, whose function
 * describes it as one or more surfaces over u and v, and add_surface appends each of them to the
 * same mesh as a grid of triangles. The solid shapes are one unit across and centred on the
 * origin.
 */
#include <functional>

#include "engine/render/mesh.hpp"

namespace nw {
namespace {

constexpr int kAround = 24;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Adds a grid over a surface that, seen from the front, runs right with u and down with v.
void add_surface(Mesh& mesh, int columns, int rows, const std::function<SurfacePoint(Vec2)>& surface) {
    // There is one more vertex each way than there are cells, so the vertex below another comes
    // columns + 1 later. A grid of one cell has a stride of 2 and the triangles 0 1 3 and 0 3 2.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = surface(uv);
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({.position = point.position, .normal = point.normal, .uv = uv});
            // The last row and column only close the cells before them and start none.
            if (row == rows || column == columns) continue;
            mesh.indices.insert(mesh.indices.end(),
                                {here, here + 1, here + stride + 1, here, here + stride + 1, here + stride});
        }
    }
}

void add_square(Mesh& mesh, Vec3 normal, float offset) {
    // A normal along y needs another up, since the cross product with a parallel one would be
    // zero.
    const Vec3 up = normal.y == 0 ? kUp : Vec3(0, 0, normal.y);
    const Vec3 right = glm::cross(normal, up);
    add_surface(mesh, 1, 1, [&](Vec2 uv) {
        return SurfacePoint{normal * offset + right * (uv.x - 0.5F) + up * (0.5F - uv.y), normal};
    });
}

Vec3 around(float turns) { return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)}; }

void add_cube(Mesh& mesh) {
    for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        add_square(mesh, axis, 0.5F);
        add_square(mesh, -axis, 0.5F);
    }
}

void add_sphere(Mesh& mesh) {
    // The first and last rows shrink to the poles. The column at u = 1 repeats the place of u = 0,
    // so that the texture can run to its edge there.
    add_surface(mesh, kAround, kAround / 2, [](Vec2 uv) {
        const Vec3 normal = around(uv.x) * std::sin(uv.y * kPi) + kUp * std::cos(uv.y * kPi);
        return SurfacePoint{normal * 0.5F, normal};
    });
}

void add_cylinder(Mesh& mesh) {
    // The caps and the side share no vertices, because their normals differ at the rim.
    add_surface(mesh, kAround, 1, [](Vec2 uv) { return SurfacePoint{(around(uv.x) * uv.y + kUp) * 0.5F, kUp}; });
    add_surface(mesh, kAround, 1, [](Vec2 uv) {
        return SurfacePoint{around(uv.x) * 0.5F + kUp * (0.5F - uv.y), around(uv.x)};
    });
    add_surface(mesh, kAround, 1, [](Vec2 uv) { return SurfacePoint{(around(uv.x) * (1 - uv.y) - kUp) * 0.5F, -kUp}; });
}

}  // namespace

Mesh build_shape(Shape shape) {
    Mesh mesh;
    switch (shape) {
        case Shape::Cube: add_cube(mesh); break;
        case Shape::Sphere: add_sphere(mesh); break;
        case Shape::Cylinder: add_cylinder(mesh); break;
        case Shape::Quad: add_square(mesh, -kForward, 0); break;
        case Shape::Plane: add_square(mesh, kUp, 0); break;
    }
    mesh.finish();
    return mesh;
}

}  // namespace nw

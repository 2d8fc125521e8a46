#pragma once

#include "engine/render/renderer.hpp"

namespace nw {

/// A flat picture in the object's x-y plane, to be seen looking along +z.
class SpriteRenderer : public Renderer {
public:
    Asset<Texture> sprite;  ///< With none, a rectangle of plain colour.
    Color color = kWhite;
    float pixels_per_unit = 100;
    Vec2 size{0};      ///< When set, it holds in place of the picture's own size.
    Vec2 pivot{0.5F};  ///< Where in the picture the object is, from the bottom left.
    bool flip_x = false;

    static void describe(Schema<SpriteRenderer>& schema);

    Aabb bounds() const override;
    void draw(DrawList& list) override;

private:
    std::array<Vec3, 4> corners() const;
};

}  // namespace nw

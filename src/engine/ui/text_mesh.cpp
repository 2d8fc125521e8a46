/*
 * Prints the text to a texture and lays that on a quad in the object's x-y plane. Metres are
 * divided by `unit` to get the box the text is fitted to, and the rectangle of the ink is
 * multiplied by it to come back to the world.
 */
#include "engine/ui/text_mesh.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/ui/lettering_schema.hpp"
#include "engine/ui/rects.hpp"

namespace nw::ui {

void TextMesh::describe(Schema<TextMesh>& schema) {
    schema.inherit<Renderer>();
    describe_lettering(schema);
    schema.add(MEMBERS(size, unit, resolution, lit));
}

/// Generous, so that a text is not laid out before a camera comes near it.
Aabb TextMesh::bounds() const {
    Aabb box;
    if (text.empty()) return box;
    const float font_height = static_cast<float>(font_size) * unit;
    // At a font size of 24 and a unit of 0.004 the font is 0.096 m high, so ten bytes of text
    // claim 1.92 m on an axis without a limit.
    const float longest = 2 * font_height * static_cast<float>(text.size());
    const Vec2 extent{size.x > 0 ? size.x : longest, size.y > 0 ? size.y : longest};
    for (const Vec3 corner : quad_corners(object().to_world(), centred(Vec2(0), extent + font_height))) box.add(corner);
    return box;
}

void TextMesh::draw(DrawList& list) {
    // A text fitted at 24 units with a resolution of 48 is printed at 2 pixels to a unit.
    const auto& [texture, ink] = print(static_cast<float>(resolution) / fit().font_size);
    if (!texture) return;
    const Vec2 top_left = size * Vec2(-0.5F, 0.5F);
    const Rect area{top_left.x + ink.x * unit, top_left.y - ink.max().y * unit, ink.width * unit, ink.height * unit};
    list.add_quad(*shared_material(), texture.get(), quad_corners(object().to_world(), area),
                  kWhite.with_alpha(color.a));
}

Asset<Material> TextMesh::default_material(int /*slot*/) const {
    static const auto paint = [] {
        Material made = *Material::flat();
        made.unlit = false;
        return std::make_shared<const Material>(made);
    }();
    return lit ? paint : Material::flat();
}

}  // namespace nw::ui

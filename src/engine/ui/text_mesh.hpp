#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/lettering.hpp"

namespace nw::ui {

/// Text in the world. It lies in its object's x-y plane, centred on it, and is read by looking along the object's z.
class TextMesh : public Renderer, public Lettering {
public:
    Vec2 size{0};         ///< The box it wraps and shrinks to fit, in metres; 0 on an axis is no limit.
    float unit = 0.004F;  ///< Metres to a unit of `font_size`.
    int resolution = 48;  ///< Texels to the height of the font.
    bool lit = false;     ///< Takes the scene's light as paint does, instead of showing in the dark.

    TextMesh() : Lettering(Texture::Mipmaps::Yes) {}

    static void describe(Schema<TextMesh>& schema);

    Aabb bounds() const override;
    void draw(DrawList& list) override;

private:
    Vec2 text_box() override { return size / unit; }
    Asset<Material> default_material(int slot) const override;
};

}  // namespace nw::ui

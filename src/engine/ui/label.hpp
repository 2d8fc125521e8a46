#pragma once

#include "engine/ui/lettering.hpp"
#include "engine/ui/widget.hpp"

namespace nw::ui {

/// Text on a canvas. It wraps and shrinks to fit its rectangle.
class Label : public Widget, public Lettering {
public:
    Label() : Lettering(Texture::Mipmaps::No) {}

    static void describe(Schema<Label>& schema);

private:
    Vec2 text_box() override { return rect().size(); }
    void paint(Painter& painter, const Rect& area) override;

    float last_scale_ = 0;
    float print_scale_ = 0;
};

}  // namespace nw::ui

#pragma once

#include "engine/ui/lettering.hpp"
#include "engine/ui/widget.hpp"

namespace nw::ui {

/// Text on a canvas. It wraps and shrinks to fit its rectangle.
class Label : public Widget, public Lettering {
public:
    Vec2 inset{14, 2};  ///< From the edges of a rectangle that it shares with another widget, such as a button.

    Label() : Lettering(Texture::Mipmaps::No) {}

    static void describe(Schema<Label>& schema);

    /// The part of its rectangle that the text may take.
    Rect text_area();

private:
    Vec2 text_box() override { return text_area().size(); }
    void paint(Painter& painter, const Rect& area) override;

    float last_scale_ = 0;
    float print_scale_ = 0;
};

}  // namespace nw::ui

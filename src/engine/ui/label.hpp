#pragma once

#include "engine/ui/lettering.hpp"
#include "engine/ui/widget.hpp"

namespace nw::ui {

/// Text on a canvas. It wraps and shrinks to fit its rectangle.
class Label : public Widget, public Lettering {
public:
    /// The smallest size that it shrinks to, in canvas units: 14 pixels at 1280 x 720, and more on a larger window.
    /// Smaller, letters blur into each other without hinting: the strokes of dense Chinese characters and the marks
    /// stacked over Thai letters first, then a Latin or Cyrillic x-height of 7 pixels.
    static constexpr float kSmallestReadableSize = 14;

    Vec2 inset{14, 2};  ///< From the edges of a rectangle that it shares with another widget, such as a button.

    Label() : Lettering(Texture::Mipmaps::No) {}

    static void describe(Schema<Label>& schema);

    /// The part of its rectangle that the text may take.
    Rect text_area();

private:
    Vec2 text_box() override { return text_area().size(); }
    float smallest_readable_size() const override { return kSmallestReadableSize; }
    void paint(Painter& painter, const Rect& area) override;

    float last_scale_ = 0;
    float print_scale_ = 0;
};

}  // namespace nw::ui

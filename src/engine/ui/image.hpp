#pragma once

#include "engine/core/resources.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/widget.hpp"

namespace nw::ui {

/// The way a filled image grows. `Clockwise` starts at twelve o'clock.
enum class Fill { None, Right, Left, Up, Down, Clockwise };

/// How a picture meets a rectangle of another shape: pulled to it, whole inside it, or cut to cover it.
enum class Fit { Stretch, Contain, Cover };

/// A picture, or without a texture a rectangle of plain colour.
class Image : public Widget {
public:
    Asset<Texture> texture;
    Color color = kWhite;
    Fit fit = Fit::Stretch;
    Rect uv{0, 0, 1, 1};  ///< The part of the texture that is shown, from its top left.
    Vec4 border{0};       ///< Left, top, right and bottom, in texels: the rim that keeps its size when it is stretched.
    float border_scale = 1;  ///< Units to a texel of that rim.
    bool hollow = false;     ///< Draws only the rim.
    Fill fill = Fill::None;
    float fill_amount = 1;

    static void describe(Schema<Image>& schema);

    bool filled() const { return fill != Fill::None; }

protected:
    /// One layer of paint. It is fitted and sliced as the image is.
    struct Coat {
        const Asset<Texture>& texture;
        Color color;
        Fill fill;
        float fill_amount;
    };

    void paint(Painter& painter, const Rect& area) override;
    void paint_with(Painter& painter, const Rect& area, const Coat& coat) const;
};

}  // namespace nw::ui

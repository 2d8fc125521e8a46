#pragma once

#include <map>
#include <string>

#include "engine/render/overlay.hpp"
#include "engine/ui/text/text_sheet.hpp"

namespace nw::desktop {

/// The screen in the units that the device's own layer is laid out in: y down, and at least 640 x 360, as on a phone.
struct DeviceScreen {
    explicit DeviceScreen(Vec2 pixels) : scale(std::min(pixels.x / 640, pixels.y / 360)), size(pixels / scale) {}

    /// To and from the game's screen positions, which are pixels from the bottom left.
    Vec2 point_at(Vec2 position) const { return {position.x / scale, size.y - position.y / scale}; }
    Vec2 position_of(Vec2 point) const { return Vec2(point.x, size.y - point.y) * scale; }

    float scale;  ///< Pixels to a unit.
    Vec2 size;
};

struct TextStyle {
    float size = 12;
    Color color = kWhite;
    bool bold = false;
    ui::TextAlign align = ui::TextAlign::Left;
};

/// The few shapes that ads and toasts are made of, in the units of `DeviceScreen`. They are drawn while the game's
/// widgets stand still, so they cannot be widgets.
class Sketch {
public:
    /// Keeps texts set from one picture to the next.
    using TextCache = std::map<std::pair<std::string, float>, ui::TextSheet>;

    Sketch(Overlay& overlay, TextCache& texts) : overlay_(overlay), texts_(texts), screen_(overlay.size()) {}

    const DeviceScreen& screen() const { return screen_; }

    void fill(const Rect& area, Color color);
    void fade_down(const Rect& area, Color top, Color bottom);
    /// Round at both ends; a disc when the area is square.
    void pill(const Rect& area, Color color);
    /// Cut to cover the area, and then enlarged about its middle by `zoom`.
    void picture(const Rect& area, const Texture& texture, float zoom = 1);
    /// One line, centred in height, and shrunk when it does not fit.
    void text(const Rect& area, const std::string& words, const TextStyle& style);

private:
    Rect in_pixels(const Rect& area) const;

    Overlay& overlay_;
    TextCache& texts_;
    DeviceScreen screen_;
};

}  // namespace nw::desktop

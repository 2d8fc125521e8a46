#pragma once

#include <string>

#include "engine/core/resources.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text/typesetter.hpp"

/// Drawing without widgets, from `on_gui`: over every canvas, for this frame only. Rectangles are in pixels from the
/// top left of the screen, y down.
namespace nw::ui {

struct GuiStyle {
    int font_size = 16;
    Color color = kWhite;
    TextAlign align = TextAlign::Left;
};

/// The text hangs from the top of `area`, and may reach below it.
void gui_label(const Rect& area, std::string text, const GuiStyle& style = {});
void gui_picture(const Rect& area, const Asset<Texture>& texture);

}  // namespace nw::ui

#include "engine/ui/gui.hpp"

#include <deque>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/text/text_sheet.hpp"

namespace nw::ui {
namespace {

class Gui : public System {
public:
    Gui() {
        graphics().add_painter(OverlayLayer::Gui, [this](Overlay& overlay) {
            for (const auto& stroke : strokes) stroke(overlay);
        });
    }

    /// The nth label of a frame gets the sheet of the last frame's nth, which mostly says the same.
    TextSheet& next_sheet() {
        if (sheets_used_ == sheets_.size()) sheets_.emplace_back();
        return sheets_[sheets_used_++];
    }

    std::vector<Graphics::Painter> strokes;

private:
    void begin_frame() override {
        strokes.clear();
        sheets_used_ = 0;
    }

    std::deque<TextSheet> sheets_;
    std::size_t sheets_used_ = 0;
};

}  // namespace

void gui_label(const Rect& area, std::string text, const GuiStyle& style) {
    Paragraph paragraph;
    paragraph.text = std::move(text);
    paragraph.font_size = paragraph.min_font_size = static_cast<float>(style.font_size);
    paragraph.box = {area.width, 0};
    paragraph.align = style.align;
    paragraph.vertical_align = VerticalAlign::Top;

    Gui& gui = system_of<Gui>();
    TextSheet& sheet = gui.next_sheet();
    sheet.set(std::move(paragraph));
    gui.strokes.emplace_back([&sheet, area, style](Overlay& overlay) { sheet.draw(overlay, area.min(), style.color); });
}

void gui_picture(const Rect& area, const Asset<Texture>& texture) {
    system_of<Gui>().strokes.emplace_back(
        [area, picture = texture->shared_from_this()](Overlay& overlay) { overlay.add(area, picture.get()); });
}

}  // namespace nw::ui

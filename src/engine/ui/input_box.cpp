#include "engine/ui/input_box.hpp"

#include <algorithm>

#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/painter.hpp"

namespace nw::ui {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;

bool begins_letter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

void drop_last_letter(std::string& text) {
    while (!text.empty() && !begins_letter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputBox::describe(Schema<InputBox>& schema) {
    schema.inherit<Image>();
    schema.add(MEMBERS(label, max_length, on_submit));
}

void InputBox::on_create() {
    Widget::on_create();
    if (!label) label = object().get_in_children<Label>(Hidden::Include);
}

void InputBox::on_update() {
    if (!editing()) return;
    std::string& text = label->text;
    if (input().went_down(Key::Backspace)) drop_last_letter(text);
    text += input().typed_text();
    while (std::ranges::count_if(text, begins_letter) > std::max(max_length, 0)) drop_last_letter(text);
    if (!input().went_down(Key::Return)) return;
    select({});
    on_submit.fire();
}

void InputBox::paint(Painter& painter, const Rect& area) {
    Image::paint(painter, area);
    if (!editing() || repeat(static_cast<float>(game_time().unscaled_now), kCaretPeriod) > kCaretPeriod / 2) return;
    const Rect box = label->sibling<Widget>() == this ? label->text_area() : label->rect_in(object());
    const TextFit& line = label->fit();
    const float start = box.x + (box.width - line.size.x) * static_cast<float>(label->align) / 2;
    painter.rectangle({nullptr, label->color},
                      centred({start + line.size.x + kCaretWidth, box.centre().y}, {kCaretWidth, line.font_size}));
}

}  // namespace nw::ui

#include "engine/ui/label.hpp"

#include <utility>

#include "engine/ui/lettering_schema.hpp"
#include "engine/ui/painter.hpp"

namespace nw::ui {
namespace {

constexpr float kScaleTolerance = 1e-3F;
constexpr float kLargestInset = 0.125F;  // Of the rectangle, so that a small key still has room for its digit.

bool same_scale(float a, float b) { return std::abs(a - b) <= kScaleTolerance * b; }

}  // namespace

void Label::describe(Schema<Label>& schema) {
    schema.inherit<Widget>();
    describe_lettering(schema);
    schema.add(MEMBERS(inset));
}

Rect Label::text_area() {
    const Rect area = rect();
    return sibling<Widget>() == this ? area : grown(area, -glm::min(inset, area.size() * kLargestInset));
}

void Label::paint(Painter& painter, const Rect& /*area*/) {
    if (text.empty() || color.a <= 0) return;

    // While the label grows or shrinks its picture is stretched; it is printed anew once it has come to rest.
    const float scale = painter.scale();
    const bool resting = same_scale(std::exchange(last_scale_, scale), scale);
    if (resting && !same_scale(print_scale_, scale)) print_scale_ = scale;
    if (!resting && print_scale_ < painter.canvas_scale()) print_scale_ = std::max(scale, painter.canvas_scale());

    const auto& [texture, ink] = print(print_scale_);
    if (!texture) return;
    const Rect area = text_area();
    const Rect place{area.x + ink.x, area.max().y - ink.max().y, ink.width, ink.height};
    if (same_scale(print_scale_, scale)) painter.snap(place.min());
    painter.rectangle({texture.get(), kWhite.with_alpha(color.a)}, place);
}

}  // namespace nw::ui

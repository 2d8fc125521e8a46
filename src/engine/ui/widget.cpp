/*
 * Places an object by its first widget's anchor, offset and size, and carries the rectangle into
 * other spaces. Asking for a rectangle is also what moves the object: `rect` first asks the
 * nearest widget above for its own, so a chain is placed from the top down. When the object is not
 * where `placed_` says, something else has moved it, and `at` is worked out from its new position.
 */
#include "engine/ui/widget.hpp"

#include <glm/matrix.hpp>

#include "engine/core/schema.hpp"
#include "engine/ui/rects.hpp"

namespace nw::ui {

void Widget::describe(Schema<Widget>& schema) {
    schema.add(MEMBERS(anchor, pivot, at, size, depth, blocks, touch_margin));
}

void Widget::on_assemble() {
    if (&lead() == this || (anchor == kCentre && !pivot && at == Vec2(0) && size == Vec2(0))) return;
    throw Fault(object().name() +
                ": only the first widget of an object can have an anchor, a pivot, a place or a size");
}

// Without this the copy would count as never placed, and `place` would add the object's position
// to `at` a second time.
void Widget::on_copy(const Component& source) { placed_ = static_cast<const Widget&>(source).placed_; }

Widget& Widget::lead() { return *sibling<Widget>(); }

Rect Widget::place(const Rect& frame) {
    Object& own = object();
    const Vec3 position = own.local_position();
    const Vec2 anchor_point = point_in(frame, anchor.point);
    if (!placed_) {
        // The first time, the object's own position is a further offset: `at` (10, 0) on an object
        // at (5, 0) becomes (15, 0).
        at += Vec2(position);
    } else if (*placed_ != Vec2(position)) {
        at = Vec2(position) - anchor_point;
    }
    placed_ = anchor_point + at;
    own.set_local_position({*placed_, position.z});

    // Below a width of 300, a size of -20 gives 280 and 0 gives 300; the result stops at 0 when
    // the widget above is too small.
    const auto length = [](float given, float above) { return given > 0 ? given : std::max(above + given, 0.0F); };
    const Vec2 extent{length(size.x, frame.width), length(size.y, frame.height)};
    const Vec2 corner = -extent * pivot.value_or(anchor).point;
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect Widget::rect() { return lead().place(frame_of(object())); }

Vec2 Widget::anchored_position() {
    rect();
    return lead().at;
}

void Widget::set_anchored_position(Vec2 position) {
    // Takes in any outside move first; otherwise the second call would notice it and overwrite the
    // new offset.
    rect();
    lead().at = position;
    rect();
}

void Widget::move_to(Vec2 local_position) {
    const Rect frame = frame_of(object());
    Widget& first = lead();
    first.place(frame);
    first.at = local_position - point_in(frame, first.anchor.point);
    first.place(frame);
}

Rect Widget::screen_rect() {
    const Rect own = rect();
    return transformed(object().to_world(), own);
}

Rect Widget::rect_in(const Object& space) {
    const Rect own = rect();
    // A space scaled to nothing has no inverse.
    if (glm::determinant(space.to_world()) == 0) return {};
    return transformed(glm::inverse(space.to_world()) * object().to_world(), own);
}

Rect frame_of(const Object& object) {
    // The search starts at the parent, so that an object is not its own frame.
    const Ref<Widget> above = object.parent() ? object.parent()->get_in_parents<Widget>() : Ref<Widget>();
    return above ? above->rect() : Rect();
}

std::optional<Vec2> to_local(const Object& object, Vec2 screen_point) {
    const glm::mat2 axes(object.to_world());
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (screen_point - Vec2(object.position()));
}

std::optional<Rect> widget_bounds(const Object& root, const Object& space) {
    std::optional<Rect> bounds;
    for (const Ref<Widget>& widget : root.get_all_in_children<Widget>()) {
        if (!widget->running()) continue;
        const Rect rect = widget->rect_in(space);
        // The first rectangle starts the union, so that the origin is not drawn into it.
        bounds = around(bounds.value_or(rect), rect);
    }
    return bounds;
}

}  // namespace nw::ui

namespace nw {

void Codec<ui::Anchor>::read(ui::Anchor& anchor, const Data& data, const Linker&) {
    enum class Named { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };
    if (data.is_list()) {
        anchor.point = read_as<Vec2>(data);
        return;
    }
    const int index = static_cast<int>(read_as<Named>(data));
    // The order of the names matters: they run in rows of three from the bottom left. Left is 3,
    // which gives (0, 1) / 2 = (0, 0.5).
    anchor.point = Vec2(index % 3, index / 3) / 2.0F;
}

}  // namespace nw

/*
 * Computes the bounds of a scroll view from a count of data instead of from existing row objects.
 * The box spans two markers, the first cell's and the last cell's, joined with the widget's own
 * rectangle if it is enabled.
 */
#include "extras/widgets/data_scroll_view.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void UIScrollviewExtension::describe(Schema<UIScrollviewExtension>& schema) {
    schema.inherit<ui::ScrollView>();
    schema.add(MEMBERS(gridEx, itemCenterOffset, size, _dataCnt, _maxPerLine, _lineCnt, useEmptyBox, _goTopLeft,
                       _goBottomRight));
    schema.add(MEMBERS(set_dataCnt));
}

void UIScrollviewExtension::set_dataCnt(int count) {
    _dataCnt = count;
    invalidate_bounds();
}

Rect UIScrollviewExtension::CalculateRelativeWidgetBounds() {
    std::optional<Rect> own;
    if (const Ref<ui::Widget> widget = sibling<ui::Widget>(); widget && widget->enabled()) own = widget->rect();
    if (!gridEx || (_dataCnt <= 0 && !useEmptyBox)) return own.value_or(Rect());

    const Object& grid = gridEx->object();
    // The offset is in the grid's space, so the first marker's position goes there and back to
    // world space.
    goBottomRight().set_position(grid.point_to_world(grid.point_to_local(goTopLeft().position()) + last_cell_offset()));
    const Rect cells = ui::around(ui::centred(goTopLeft().local_position(), size),
                                  ui::centred(goBottomRight().local_position() + itemCenterOffset, size));
    // Without a widget of its own the cells stand in for it, so no empty rectangle at the origin
    // stretches the box.
    return ui::around(own.value_or(cells), cells);
}

Vec3 UIScrollviewExtension::last_cell_offset() const {
    // Rounds up: 10 entries at 3 per line give 9 / 3 + 1 = 4 lines. The offset is then 2 cells
    // along and 3 across, as if the last line were full.
    const int lines = _dataCnt > 0 ? (_dataCnt - 1) / maxPerLine() + 1 : lineCnt();
    const int along = maxPerLine() - 1;
    const int across = lines - 1;
    const Vec2 cells = gridEx->arrangement == ui::Arrangement::Vertical ? Vec2(across, -along) : Vec2(along, -across);
    return {cells * size, 0};
}

Object& UIScrollviewExtension::marker(Ref<Object>& kept, const char* name) {
    if (!kept) kept = &object().add_child(name);
    return *kept;
}

}  // namespace nw

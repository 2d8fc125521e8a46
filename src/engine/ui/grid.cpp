#include "engine/ui/grid.hpp"

#include <algorithm>

#include "engine/core/schema.hpp"

namespace nw::ui {
namespace {

void centre_on(Object& object, Vec2 point) {
    if (const Ref<Widget> widget = object.get<Widget>()) {
        widget->move_to(point - widget->rect().centre() * Vec2(object.local_scale()));
    } else {
        object.set_local_position({point, object.local_position().z});
    }
}

}  // namespace

void Grid::describe(Schema<Grid>& schema) { schema.add(MEMBERS(arrangement, cell, max_per_line, align)); }

void Grid::arrange(Setting& setting) {
    const auto& children = object().children();
    const int count = static_cast<int>(std::ranges::count_if(children, &Object::active));
    if (count == 0) return;
    const int per_line = max_per_line > 0 ? std::min(max_per_line, count) : count;
    const auto columns_and_rows = [this](int along, int across) {
        return arrangement == Arrangement::Horizontal ? Vec2(along, across) : Vec2(across, along);
    };

    const Vec2 block = cell * columns_and_rows(per_line, (count + per_line - 1) / per_line);
    const Vec2 top_left = point_in(setting.frame, align.point) + block * (kTopLeft.point - align.point);
    int index = 0;
    for (const auto& child : children) {
        if (!child->active()) continue;
        centre_on(*child,
                  top_left + (columns_and_rows(index % per_line, index / per_line) + 0.5F) * cell * Vec2(1, -1));
        ++index;
    }
}

}  // namespace nw::ui

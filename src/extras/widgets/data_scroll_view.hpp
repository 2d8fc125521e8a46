#pragma once

#include <algorithm>

#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"

namespace nw {

/// A scroll view as long as its data, whatever rows exist as objects: its owner places the visible ones.
/// Only `set_dataCnt` renews the bounds, so call it after changing anything else.
class UIScrollviewExtension : public ui::ScrollView {
public:
    Ref<ui::Grid> gridEx;      ///< Says which way the cells run. Without it no cell counts.
    Vec3 itemCenterOffset{0};  ///< From the last cell's marker to its centre.
    Vec2 size{0};              ///< Of a cell.
    bool useEmptyBox = false;  ///< With no data it is still `lineCnt` lines long.

    static void describe(Schema<UIScrollviewExtension>& schema);

    int dataCnt() const { return _dataCnt; }
    void set_dataCnt(int count);
    int maxPerLine() const { return std::max(_maxPerLine, 1); }
    void set_maxPerLine(int count) { _maxPerLine = std::max(count, 1); }
    int lineCnt() const { return std::max(_lineCnt, 1); }
    void set_lineCnt(int count) { _lineCnt = std::max(count, 1); }

    /// Markers of the first cell, which the owner places, and of the last. Each is made when it is first asked for.
    Object& goTopLeft() { return marker(_goTopLeft, "createdByCode_dummyTopL"); }
    Object& goBottomRight() { return marker(_goBottomRight, "createdByCode_dummyBottomR"); }

private:
    Rect measure_content() override { return CalculateRelativeWidgetBounds(); }
    Rect CalculateRelativeWidgetBounds();
    /// From the first cell to the last, in the grid's space.
    Vec3 last_cell_offset() const;
    Object& marker(Ref<Object>& kept, const char* name);

    int _dataCnt = 0;
    int _maxPerLine = 0;
    int _lineCnt = 0;
    Ref<Object> _goTopLeft;
    Ref<Object> _goBottomRight;
};

}  // namespace nw

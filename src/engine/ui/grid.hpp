#pragma once

#include "engine/ui/widget.hpp"

namespace nw::ui {

/// The way the cells of one line follow each other. Lines go down, or to the right.
enum class Arrangement { Horizontal, Vertical };

/// Puts each active child of its object in the middle of a cell.
class Grid : public Element {
public:
    Arrangement arrangement = Arrangement::Horizontal;
    Vec2 cell{100};
    int max_per_line = 0;  ///< 0 is all in one line.
    Anchor align;          ///< Where the block of cells lies in the nearest widget on or above its object.

    static void describe(Schema<Grid>& schema);

private:
    void arrange(Setting& setting) override;
};

}  // namespace nw::ui

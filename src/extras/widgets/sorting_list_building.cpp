/*
 * Builds the objects of an open drop-down list and places it beside its control. CreateDropList
 * hangs a panel on the canvas, or on the nearest panel if there is no canvas, and fills a root
 * widget with an optional background, one item per text and an optional highlight. Sizes are
 * worked out once in Measures and shared by these steps. Each label's pointer events lead back to
 * OnItemClick and OnItemHover.
 */
#include <fmt/core.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "extras/widgets/sorting_list.hpp"

namespace nw {
namespace {

constexpr int kListDepth = 1000000;
constexpr int kRoomAroundFont = 4;
constexpr float kRoundingSlack = 0.01F;  // A width that has been through two matrices may fall just short.

// The values rise from background to label, which puts the highlight between an item's sprite and
// its text.
enum Depth { kBackgroundDepth, kItemDepth, kHighlightDepth, kLabelDepth };

template <class T>
T& add_widget(Object& parent, std::string name, Depth depth, ui::Anchor pivot, Vec2 size, Vec2 position = Vec2(0)) {
    T& widget = parent.add_child(std::move(name)).add<T>();
    widget.depth = depth;
    widget.pivot = pivot;
    widget.size = glm::max(size, 1.0F);  // Anything less would mean "as large as the parent".
    widget.move_to(position);
    return widget;
}

void dress(ui::Image& image, const SpriteAtlas& atlas, const std::string& sprite, Color tint) {
    image.color = tint;
    atlas.dress(image, sprite);
}

}  // namespace

/// Whole units.
struct UISortingList::Measures {
    Vec2 item;
    Vec2 margin;
    Vec2 padding;

    // The margin surrounds the item and the padding lies within it. An item of 100 by 20 with
    // margin 4 and padding 3 makes a row of 108 by 28 and content of 94 by 14.
    Vec2 row() const { return item + 2.0F * margin; }
    Vec2 content() const { return item - 2.0F * padding; }
};

void UISortingList::CreateDropList() {
    const Ref<ui::Panel> panel = object().get_in_parents<ui::Panel>();
    if (!panel) return;
    const Ref<ui::Canvas> canvas = panel->object().get_in_parents<ui::Canvas>();
    Object& parent = canvas ? canvas->object() : panel->object();

    goChild = &parent.add_child("Drop_DownList");
    goChild->set_layer(object().layer());
    auto& list_panel = goChild->add<ui::Panel>();
    list_panel.depth = kListDepth;
    list_panel.sorting_order = panel->sorting_order;

    // The cast cuts off the fraction, so 119.995 becomes 120 thanks to the slack. The result is
    // stored, and later openings keep it even if the control is resized.
    if (itemWidth < 1) itemWidth = static_cast<int>(own_bounds(parent).width + kRoundingSlack);
    if (itemHeight < 1) itemHeight = fontSize + kRoomAroundFont;
    // A negative margin becomes 0, while padding loses its sign after rounding down: -2.5 gives 3.
    const Measures measures{
        {itemWidth, itemHeight}, glm::max(glm::floor(marginBG), 0.0F), glm::abs(glm::floor(padding))};
    const Vec2 whole = measures.row() * Vec2(1, stringList.count());

    Object& root = add_widget<ui::Widget>(*goChild, "root", kBackgroundDepth, ui::kTopLeft, whole).object();
    if (atlasBG) {
        dress(add_widget<ui::Image>(root, "Background", kBackgroundDepth, ui::kTopLeft, whole), *atlasBG,
              backgroundSprite, backgroundColor);
    }
    // add_item appends, and OnItemClick takes a label's place here as its item's index, so the
    // list must start out empty.
    dropListLabels.clear();
    for (int i = 0; i < stringList.count(); ++i) add_item(root, i, measures);
    if (atlasHighlight) add_highlight(root, measures);
    // Needs the labels and the highlight to exist. The highlight hangs below root, so it moves
    // along when the list is placed.
    SetHighLight();
    place_list(whole.y);
}

// Without a running widget this is a point of no size. itemWidth then stays 0 and is measured
// again at the next opening.
Rect UISortingList::own_bounds(const Object& space) const {
    const Ref<ui::Widget> widget = sibling<ui::Widget>();
    if (widget && widget->running()) return widget->rect_in(space);
    return ui::centred(space.point_to_local(object().position()), Vec2(0));
}

void UISortingList::add_item(Object& root, int index, const Measures& measures) {
    const std::string number = fmt::format("{:06}", index);
    const Vec2 inset = measures.margin + measures.padding;
    Object& item = root.add_child("Item_" + number);
    // Rows run downwards, hence the minus. With margin 4, padding 3 and rows 28 high, item 2 lies
    // at x 7 and y -(7 + 56) = -63.
    item.set_local_position({inset.x, -(inset.y + static_cast<float>(index) * measures.row().y), 0});

    // The label is held by the middle of its left edge. For item height 20 and padding 3 this is 3
    // - 10 = -7; with the inset of 7 that makes 14 below the row's top, half of 28.
    const Vec2 label_position{0, measures.padding.y - std::floor(measures.item.y / 2)};
    auto& label =
        add_widget<ui::Label>(item, "Label_" + number, kLabelDepth, ui::kLeft, measures.content(), label_position);
    style(label);
    SetLabel(stringList[index], &label);
    dropListLabels.emplace_back(&label);

    if (atlasItem) {
        dress(add_widget<ui::Image>(item, "Sprite", kItemDepth, ui::kTopLeft, measures.content()), *atlasItem,
              itemSprite, itemColor);
    }

    label.touch_margin = measures.padding;
    // Sits on the label's own object, because the handlers look for a Label on the object they are
    // given.
    auto& listener = label.object().add<ui::PointerListener>();
    listener.clicked.listen(*this, [this](Object& go) { OnItemClick(go); });
    listener.hovered.listen(*this, [this](Object& go, bool over) { OnItemHover(go, over); });
}

void UISortingList::style(ui::Label& label) const {
    // The same preference as in ambigiousFont: trueTypeFont wins when both are set.
    label.font = bitmapFont && !trueTypeFont ? bitmapFont->face : trueTypeFont;
    label.font_size = fontSize;
    label.min_font_size = 1;
    label.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    label.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    label.letter_case = textModifier;
    label.color = textColor;
    label.align = alignment;
}

void UISortingList::add_highlight(Object& root, const Measures& measures) {
    // Never smaller than the content nor larger than the row. For an item 100 wide, content 94 and
    // row 108, a margin of 10 asks for 120 and gets 108.
    const Vec2 size =
        glm::clamp(measures.item + 2.0F * glm::floor(marginHighlight), measures.content(), measures.row());
    sprHighlight = &add_widget<ui::Image>(root, "HighLight", kHighlightDepth, ui::kCentre, size);
    dress(*sprHighlight, *atlasHighlight, highlightSprite, highlightColor);
    sprHighlight->object().hide();
}

void UISortingList::place_list(float height) {
    const Rect control = own_bounds(*goChild->parent());
    // y grows upwards and the list hangs down from its top. For a control from y 100 to 130 and a
    // list 140 high, Above puts the top at 270, so the list ends at 130; otherwise it starts at
    // 100.
    const float top = position == Position::Above ? control.max().y + height : control.y;
    goChild->set_local_position(Vec3(control.x, top, 0) + PosOffset);
}

}  // namespace nw

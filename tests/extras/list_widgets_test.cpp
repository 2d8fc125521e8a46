/*
 * Drives a drop-down list and a data-driven scroll view through scripted taps and drags, then
 * compares pixel rectangles, texts and reported values with worked-out numbers. Each fixture's
 * make splices the fields under test into a YAML scene and returns the widget, so another call
 * starts from a fresh scene. Values chosen in the drop-down gather in one vector that lasts for
 * the whole test, across repeated calls of make.
 */
#include <vector>

#include "engine/ui/canvas.hpp"
#include "extras/widgets/data_scroll_view.hpp"
#include "extras/widgets/sorting_list.hpp"
#include "support/ui_test.hpp"

namespace nw {
namespace {

class DropDown : public UiTest {
protected:
    UISortingList& make(const std::string& fields) {
        write_asset("list.png", "");
        // The empty asset is written first so that the name has a path to locate; the real picture
        // is then saved over it.
        Image(8, 8, {255, 255, 255, 255}).save_png(resources().locate("list.png"));
        write_asset("list.yaml", "{texture: list.png, sprites: {plate: {area: [0, 0, 4, 8], border: 1}}}");
        show(R"(Other: {Button: {at: [400, 0], size: 50}},
                Control: {Image: {size: [120, 30]}, Label: {}, UISortingList: {textLabel: Control,
                    atlasBG: list.yaml, backgroundSprite: plate, atlasHighlight: list.yaml, highlightSprite: plate, )" +
             fields + "}}");
        UISortingList& list = on<UISortingList>("Control");
        // Three texts share two data values, which leaves Roof as the item without data.
        list.SetItems({"Ward", "Morgue", "Roof"}, {10, 20});
        list.onChangeValue = [this](const Argument& data) { chosen.push_back(std::get<int>(data)); };
        return list;
    }

    std::vector<int> chosen;
};

}  // namespace

TEST_F(DropDown, OpensHighlightsAndReportsTheChoice) {
    make("position: Below");
    play("tap Control");
    // The 30 high control is centred at y 360 and so starts at 345. The 60 high list ends exactly
    // there, because y grows upwards.
    EXPECT_TRUE(is_near(pixels_of("root"), {580, 285, 120, 60}));
    EXPECT_EQ(centre_of("HighLight"), centre_of("Label_000000"));

    point_at(centre_of("Label_000001"));
    point_at({5, 5});
    EXPECT_EQ(centre_of("HighLight"), centre_of("Label_000001"));

    play("tap Label_000001 \n expect text Control Morgue \n expect gone Drop_DownList");
    play("tap Control \n expect hidden HighLight \n tap Label_000001");
    play("tap Control \n tap Label_000002 \n expect text Control Roof");
    EXPECT_EQ(chosen, (std::vector{20, 20})) << "the same item counts twice, and one without data is silent";
}

TEST_F(DropDown, AKeptValueIsNotChosenAgain) {
    UISortingList& list = make("keepValue: true");
    play("tap Control \n tap Label_000001 \n tap Control \n tap Label_000001");
    list.SetSelection("Attic", true);
    // An unknown text leaves the selection alone. Ward is then selected from code, and its 10
    // never reaches the callback.
    EXPECT_EQ(list.selectedString(), "Morgue");
    list.SetSelection("Ward", false);
    EXPECT_EQ(list.selectionIdx(), 0);
    EXPECT_EQ(chosen, std::vector{20});
}

TEST_F(DropDown, LaysItsItemsOutFromMarginsAndPadding) {
    UISortingList& list = make(
        "itemWidth: 20, itemHeight: 20, marginBG: [2, 3], padding: [4, 1], marginHighlight: [9, -9], PosOffset: [5, 0, "
        "0]");
    list.SetItems(List<std::string>(10, "x"));
    play("tap Control");
    // A row takes 20 + 2 * 3 = 26, so ten rows make 260, and item 3 starts at -(3 * 26 + 3 + 1) =
    // -82. The label loses the padding on both sides: 20 - 2 * 4 = 12 wide, 20 - 2 * 1 = 18 high.
    EXPECT_TRUE(is_near(pixels_of("Background"), {585, 375, 24, 260}));
    EXPECT_EQ(object("Item_000003").local_position(), Vec3(6, -82, 0));
    EXPECT_EQ(object("Label_000003").local_position(), Vec3(0, -9, 0));
    EXPECT_EQ(pixels_of("Label_000003").size(), Vec2(12, 18));
    EXPECT_EQ(pixels_of("HighLight").size(), Vec2(24, 18));
    EXPECT_EQ(on<ui::Image>("Background").uv, (Rect{0, 0, 0.5F, 1}));
    // Nine pixels sideways is past the label's half width of 6, yet the label must still take the
    // pointer.
    EXPECT_EQ(ui::object_at(centre_of("Label_000003") + Vec2(9, 0)), &object("Label_000003"));
}

TEST_F(DropDown, ClosesWithoutAChoice) {
    for (const char* way : {"tap Control", "tap Other", "hide Control"}) {
        make("");
        play(std::string("tap Control \n frames 3 \n expect shown Drop_DownList \n") + way);
        play("frames 1 \n expect gone Drop_DownList");
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DropDown, NeedsItemsAndAPanel) {
    make("").Clear();
    play("tap Control \n expect gone Drop_DownList");
    // This list has an item but is built by load instead of show, and it is opened by a direct
    // call because the test is about the absent panel, not the tap.
    load("Control: {Widget: {size: 50}, UISortingList: {stringList: [a]}}");
    play("call Control:UISortingList.ShowDropList \n frames 2 \n expect gone Drop_DownList");
}

namespace {

class DataScrollView : public UiTest {
protected:
    UIScrollviewExtension& make(const std::string& fields, const std::string& others = "Grid: {}") {
        show("Window: {Widget: {size: [200, 100]}, children: {Cells: {" + others + "}, " +
             "View: {UIScrollviewExtension: {gridEx: Cells, size: [100, 50], " + fields + "}}}}");
        return on<UIScrollviewExtension>("View");
    }
};

}  // namespace

TEST_F(DataScrollView, ReachesFromTheFirstCellToTheLast) {
    struct Case {
        const char* fields;
        const char* grid;
        Rect bounds;
    };
    // Seven cells at two per line need 4 lines of 50, so 200 high. The first cell is centred on
    // the origin, hence top 25 and bottom -175. At scale 2 the second centre lies 100 down, and
    // 100 + 25 + 10 of offset gives -135.
    for (const Case& c : {
             Case{"_dataCnt: 7, _maxPerLine: 2", "Grid: {}", {-50, -175, 200, 200}},
             Case{"_dataCnt: 8, _maxPerLine: 2", "Grid: {arrangement: Vertical}", {-50, -75, 400, 100}},
             Case{"_dataCnt: 2, itemCenterOffset: [0, -10, 0]", "Grid: {}, scale: 2", {-50, -135, 100, 160}},
             Case{"_lineCnt: 4", "Grid: {}", {}},
             Case{"_lineCnt: 4, useEmptyBox: true", "Grid: {}", {-50, -175, 100, 200}},
         }) {
        EXPECT_TRUE(is_near(make(c.fields, c.grid).bounds(), c.bounds)) << c.fields;
    }
}

TEST_F(DataScrollView, IsMeasuredAgainWhenTheCountIsSetAndScrollsThatFar) {
    UIScrollviewExtension& view = make("_dataCnt: 1");
    view.goTopLeft().set_local_position({0, 25, 0});
    EXPECT_EQ(view.bounds().height, 50);
    view.size.y = 40;
    // The measured bounds are kept until the count is set; only then do 10 cells of the new height
    // 40 give 400.
    EXPECT_EQ(view.bounds().height, 50);
    view.set_dataCnt(10);
    EXPECT_EQ(view.bounds().height, 400);

    drag({640, 320}, {0, 390});
    // The marker stands at the centre of the last cell, so half of 40 is taken off to reach the
    // edge that must meet the window's.
    EXPECT_NEAR(view.goBottomRight().position().y - 20, pixels_of("Window").y, 0.01);
}

}  // namespace nw

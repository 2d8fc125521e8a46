/*
 * Checks where widgets end up: first anchors, shared rectangles and grids, then tweens that move,
 * fade or scale objects over time. The scenes are laid out on a 1280 by 720 canvas with y running
 * up from the bottom, so the centre is (640, 360). Results are read back through the support
 * helpers after the frames or waits that the layout or tween needs.
 */
#include "engine/render/graphics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/tween.hpp"
#include "support/ui_test.hpp"

namespace nw::ui {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheEdgesOfAnyScreen) {
    show(R"(Corner: {Widget: {anchor: TopRight, at: [-20, -10], size: [100, 50]}},
            Group: {children: {Bar: {Widget: {anchor: Bottom, size: [-40, 60]}}}},
            Middle: {Widget: {size: [1280, 720]}})");
    struct Case {
        glm::ivec2 screen;
        Rect corner, bar, middle;
    };
    // The scale is the smaller of the two ratios to 1280 by 720. At 640 by 480 that is 0.5, so the
    // corner's right edge is 640 - 10 = 630 and its left edge 580, and the middle leaves 60 pixels
    // below and above. The bar's size of -40 means the screen's width less 40 units: 640 - 20 =
    // 620.
    for (const Case& c : {
             Case{{1280, 720}, {1160, 660, 100, 50}, {20, 0, 1240, 60}, {0, 0, 1280, 720}},
             Case{{640, 480}, {580, 450, 50, 25}, {10, 0, 620, 30}, {0, 60, 640, 360}},
             Case{{3360, 1440}, {3120, 1320, 200, 100}, {40, 0, 3280, 120}, {400, 0, 2560, 1440}},
         }) {
        graphics().screen_size = c.screen;
        frames(1);
        EXPECT_TRUE(is_near(pixels_of("Corner"), c.corner));
        EXPECT_TRUE(is_near(pixels_of("Bar"), c.bar));
        EXPECT_TRUE(is_near(pixels_of("Middle"), c.middle));
    }
}

TEST_F(UiLayout, AMovedObjectStaysWhereItWasPutAndKeepsItsAnchor) {
    show("Stick: {Widget: {anchor: BottomLeft, pivot: Centre, at: [50, 50], size: 80}}");
    object("Stick").set_position({300, 200, 0});
    frames(2);
    EXPECT_EQ(on<Widget>("Stick").anchored_position(), Vec2(300, 200));

    // The height still limits the scale to 1, so a widget tied to the bottom left must not move.
    // One tied to the centre would shift by 200.
    graphics().screen_size = {1680, 720};
    frames(1);
    EXPECT_EQ(centre_of("Stick"), Vec2(300, 200));

    Object& copy = copy_of(object("Stick"), &object("Screen"));
    EXPECT_EQ(copy.get<Widget>()->screen_rect().centre(), Vec2(300, 200));
}

TEST_F(UiLayout, ASecondWidgetSharesTheRectangleAndMayNotHaveItsOwn) {
    show("Play: {Button: {size: [200, 60]}, Label: {}}");
    // Index 1 is the label, which gives no size and reports the button's.
    EXPECT_EQ(object("Play").get_all<Widget>()[1]->rect().size(), Vec2(200, 60));
    EXPECT_THROW(show("Play: {Label: {}, Button: {size: [200, 60]}}"), DataFault);
}

TEST_F(UiLayout, AGridPlacesItsActiveChildren) {
    const std::string cells = R"(children: {A: {Widget: {size: 10, anchor: TopLeft}}, Gone: {active: false},
                                            B: {Widget: {size: 10}}, C: {Widget: {size: 10}}}})";
    show("G: {Grid: {cell: [100, 50], max_per_line: 2, align: TopLeft}, " + cells);
    // The first cell's centre is half a cell in from the top left: (50, 720 - 25). The inactive
    // child takes no cell, so the third active one starts the second row at 645.
    EXPECT_EQ(centre_of("A"), Vec2(50, 695));
    EXPECT_EQ(centre_of("B"), Vec2(150, 695));
    EXPECT_EQ(centre_of("C"), Vec2(50, 645));

    show("G: {Grid: {cell: [100, 50], arrangement: Vertical}, " + cells);
    // Three cells of 50 make a column 150 high around 360, with centres at 410, 360 and 310.
    EXPECT_EQ(centre_of("A"), Vec2(640, 410));
    EXPECT_EQ(centre_of("C"), Vec2(640, 310));
}

using Tweens = UiTest;

TEST_F(Tweens, WaitRunAndStopEvenWhileTheGameIsPaused) {
    set_time_scale(0);
    show(R"(Done: {active: false},
            Card: {Widget: {size: 10}, TweenPosition: {from: [-100, 0, 0], to: [100, 0, 0], delay: 0.5, on_finished: "Done:show"}})");
    // One second covers the 0.5 delay and half of the run, hence the midpoint. The reverse run
    // must not wait out the delay again: 1.1 seconds would then leave it short of 540.
    play(R"(
        expect position Card 540,360,0
        wait 1
        expect position Card 640,360,0 5
        expect hidden Done
        wait 0.6
        expect position Card 740,360,0
        expect shown Done
        expect field Card:TweenPosition.enabled false
        call Card:TweenPosition.PlayReverse
        wait 1.1
        expect position Card 540,360,0
    )");
}

TEST_F(Tweens, RepeatAsTheirStyleSays) {
    show(
        R"(Loop: {TweenAlpha: {style: Loop}}, Swing: {TweenAlpha: {style: PingPong}}, Again: {TweenAlpha: {replay: true}})");
    const auto alpha = [&](const char* name) { return on<CanvasGroup>(name).alpha; };
    // A quarter of the way into the second run, Loop has restarted from 0, PingPong is on its way
    // back from 1, and the plain one has stopped at 1.
    wait(1.25F);
    EXPECT_NEAR(alpha("Loop"), 0.25, 0.03);
    EXPECT_NEAR(alpha("Swing"), 0.75, 0.03);
    EXPECT_EQ(alpha("Again"), 1);

    play("hide Again \n show Again \n wait 0.5");
    EXPECT_NEAR(alpha("Again"), 0.5, 0.03);
}

TEST_F(Tweens, BeginReusesTheObjectsTween) {
    show("Card: {TweenScale: {to: 2, duration: 0.1}}");
    wait(0.2F);
    Tween::begin<TweenScale>(object("Card"), 1).to = Vec3(3);
    wait(0.5F);
    EXPECT_EQ(object("Card").components().size(), 1U);
    // Halfway from 1 to 3 is 2. Starting from the 2 already reached would give 2.5, so the reused
    // tween keeps its starting value.
    EXPECT_NEAR(object("Card").local_scale().x, 2, 0.05);
}

}  // namespace nw::ui

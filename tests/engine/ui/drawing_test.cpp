/*
 * Renders small UI scenes to an image and checks single pixels, or counts lit ones, where a widget
 * should or should not show. Most tests load a scene from text, call draw() to refresh the picture
 * the fixture keeps, then read it with at() or lit_pixels(); reading without a new draw() sees the
 * earlier frame. The last test looks at no pixels and counts the batches and quads of an overlay
 * instead.
 */
#include <fmt/core.h>

#include "engine/render/display.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/image.hpp"
#include "support/ui_test.hpp"

namespace nw {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

/// Draws at a quarter of the reference size, and reads the picture in canvas units from its centre.
class UiDrawing : public UiTest {
protected:
    static constexpr glm::ivec2 kSize{320, 180};
    static constexpr float kScale = 0.25F;

    UiDrawing() { restart({.game = {.screen_size = kSize}}); }

    /// What the last frame left to draw.
    void draw() {
        playtest().display().draw();
        picture_ = playtest().display().capture();
    }
    // Canvas y runs up while picture rows run down, hence the subtraction: at(0, 100) reads column
    // 160, row 90 - 25 = 65. A y of -360 would already give row 180, one past the last.
    Pixel at(float x, float y) const {
        return picture_.at(kSize.x / 2 + static_cast<int>(x * kScale), kSize.y / 2 - static_cast<int>(y * kScale));
    }
    int lit_pixels(const Rect& area) const {
        int count = 0;
        // A step of 1 / kScale is 4 canvas units, exactly one pixel, so no pixel is counted twice.
        for (float y = area.y; y < area.max().y; y += 1 / kScale) {
            for (float x = area.x; x < area.max().x; x += 1 / kScale) count += at(x, y).r > 127 ? 1 : 0;
        }
        return count;
    }

    /// Green with a red top half.
    static Asset<Texture> two_tone() {
        Image image(16, 16, kGreen);
        std::fill_n(image.pixels.begin(), image.pixels.size() / 2, kRed);
        return {std::make_shared<const Texture>(image)};
    }

private:
    Image picture_;
};

}  // namespace

TEST_F(UiDrawing, FillsClipsAndFadesCoverWhatTheyShould) {
    struct Case {
        const char* widget;
        Vec2 inside, outside;
        int level = 255;
    };
    // A 400 wide image spans -200 to 200, so a quarter filled rightwards ends at -100, between the
    // two sample points. Clockwise from the top, 0.3 is 108 degrees: (180, -30) lies at about 99
    // and (180, -100) at about 119. A group alpha of 0.4 over black leaves 255 * 0.4 = 102.
    for (const Case& c : {
             Case{"Image: {size: 400, fill: Right, fill_amount: 0.25}", {-120, 0}, {-80, 0}},
             Case{"Image: {size: 400, fill: Down, fill_amount: 0.25}", {0, 120}, {0, 80}},
             Case{"Image: {size: 400, fill: Clockwise, fill_amount: 0.3}", {180, -30}, {180, -100}},
             Case{"Image: {size: 400, border: [0, 40, 0, 0], hollow: true}", {0, 180}, {0, -180}},
             Case{"Slider: {size: 400, value: 0.75, color: '#000000', bar_color: '#ffffff'}", {80, 0}, {120, 0}},
             Case{"Panel: {at: [0, 100], size: 100, clip: true}, children: {B: {Image: {size: 900}}}",
                  {0, 100},
                  {0, -100}},
             Case{"CanvasGroup: {alpha: 0.4}, children: {B: {Image: {size: 100}}}", {0, 0}, {80, 0}, 102},
         }) {
        show(std::string("Back: {Image: {color: '#000000'}}, A: {") + c.widget + "}");
        draw();
        EXPECT_NEAR(at(c.inside.x, c.inside.y).r, c.level, 1) << c.widget;
        EXPECT_EQ(at(c.outside.x, c.outside.y).r, 0) << c.widget;
    }
}

TEST_F(UiDrawing, APictureIsUprightAndItsRimKeepsItsSize) {
    show("A: {Image: {size: 400}}");
    auto& image = on<ui::Image>("A");
    image.texture = two_tone();
    draw();
    EXPECT_EQ(at(0, 100), kRed);
    EXPECT_EQ(at(0, -100), kGreen);

    // The top 9 texture rows, 8 red and 1 green, are drawn 9 * 5 = 45 units high, from 200 down to
    // 155. The stretched rest is green, so y = 100 changes colour while y = 185 stays red.
    image.border = {0, 9, 0, 0};
    image.border_scale = 5;
    draw();
    EXPECT_EQ(at(0, 185), kRed);
    EXPECT_EQ(at(0, 100), kGreen);
}

TEST_F(UiDrawing, AButtonAndItsChildrenLookPressedAndDisabled) {
    show("A: {Button: {size: 400}, children: {Face: {Image: {}}}}");
    draw();
    EXPECT_EQ(at(196, 0).r, 255);

    touch(TouchPhase::Began, centre_of("A"));
    wait(0.2F);
    draw();
    EXPECT_NEAR(at(0, 0).r, 184, 2);
    // This point is 4 units inside the resting edge at 200. It turns darker than the dimmed face,
    // which shows that the button has also shrunk away from it.
    EXPECT_LT(at(196, 0).r, 100);

    play("set A:Button.interactable false \n frames 1");
    draw();
    EXPECT_LT(at(0, 0).r, 150);
}

TEST_F(UiDrawing, TextStandsWhereItIsAlignedOnACanvasAndInTheWorld) {
    const Rect top_left{-640, 0, 640, 356};
    const Rect everywhere{-640, -356, 1280, 712};
    const std::string text = "text: L, align: Left, vertical_align: Top, font_size: 200";
    const std::string camera = "Eye: {Camera: {background: '#000000'}, position: [0, 0, -2]}";
    for (const std::string& holder :
         {"Canvas: {}, children: {A: {Label: {" + text + "}}}", "TextMesh: {size: 2, " + text + "}"}) {
        load(fmt::format("{{{}, Holder: {{{}}}}}", camera, holder));
        frames(1);
        draw();
        EXPECT_GT(lit_pixels(top_left), 100) << holder;
        // Equal counts mean that no lit pixel lies outside the quarter; the check above rules out
        // two empty counts.
        EXPECT_EQ(lit_pixels(top_left), lit_pixels(everywhere)) << holder;
    }
}

TEST_F(UiDrawing, ImmediateDrawingLiesOverTheCanvasForOneFrame) {
    show("Back: {Image: {color: '#000000'}}");
    const Rect top_left{-640, 180, 640, 176};
    ui::gui_picture({160, 90, 50, 50}, two_tone());
    ui::gui_label({0, 0, 320, 3}, "60 fps", {.font_size = 30});
    draw();
    // The immediate calls measure in pixels from the top left. This point is pixel (185, 100),
    // inside the red upper half of the picture, which covers rows 90 to 114.
    EXPECT_EQ(at(100, -40), kRed);
    EXPECT_GT(lit_pixels(top_left), 100);

    frames(1);
    draw();
    EXPECT_EQ(at(100, -40).r, 0);
    EXPECT_EQ(lit_pixels(top_left), 0);
}

TEST_F(UiDrawing, NeighboursShareADrawCallAndWhatIsInvisibleCostsNothing) {
    show(R"(A: {Image: {size: 10}}, B: {Image: {size: 20}}, Clear: {Image: {color: "#ffffff00"}},
            Empty: {Image: {texture: textures/ui/clear.png, size: 720}},
            Faded: {CanvasGroup: {alpha: 0}, Label: {text: unseen}})");
    Overlay overlay(kSize);
    graphics().paint(overlay);
    // Stops the test here on a mismatch, since the next line indexes the first batch.
    ASSERT_EQ(overlay.batches().size(), 1U);
    EXPECT_EQ(overlay.batches()[0].quad_count, 2U);
}

}  // namespace nw

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "waking.hpp"

namespace nw {
namespace {

/// The mean of a small square of a picture around a screen point, counted from the bottom left.
struct Patch {
    double luma = 0;
    double red = 0, blue = 0;
};

Patch patch_at(const Image& picture, Vec3 point) {
    constexpr int kHalf = 1;
    Patch sum;
    int count = 0;
    for (int dy = -kHalf; dy <= kHalf; ++dy) {
        for (int dx = -kHalf; dx <= kHalf; ++dx) {
            const Pixel& pixel =
                picture.at(static_cast<int>(point.x) + dx, picture.height - 1 - static_cast<int>(point.y) + dy);
            sum.luma += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
            sum.red += pixel.r;
            sum.blue += pixel.b;
            ++count;
        }
    }
    return {sum.luma / count, sum.red / count, sum.blue / count};
}

class FirstGoal : public WakingInTheHospital {
protected:
    FirstGoal() : WakingInTheHospital({640, 360}) {}
};

// Stepping out of the isolation room into the passage, before the flashlight is taken and at the darkest setting, the
// quiet room's door tells of itself: its hatch shines warm, well above the wall beside it and the leaf below, and
// yellower than a flashlight's white, so that nobody takes it for their own light.
TEST_F(FirstGoal, TheQuietRoomsDoorShinesWarmDownThePassageWhereThePlayerWakes) {
    wake();
    play(R"(
place Player -7.6,0,17
set Player:FirstPersonExample_Cam.rotation 0
frames 2
)");
    object("Player").set_euler({0, 90, 0});
    const Image picture = playtest().picture();
    const Vec3 door = object("PaddedCellDoor").position();  // the middle of its threshold, on the passage's north wall
    const Rect inside{2, 2, static_cast<float>(picture.width - 4), static_cast<float>(picture.height - 4)};
    const auto seen = [&](Vec3 offset) {
        const Vec3 point = Camera::main()->world_to_screen(door + offset);
        EXPECT_GT(point.z, 0);
        EXPECT_TRUE(inside.contains(Vec2(point))) << point.x << ", " << point.y;
        return patch_at(picture, point);
    };
    const Patch hatch = seen({0, 1.62F, -0.05F});
    const Patch wall = seen({1.1F, 1.62F, -0.14F});
    const Patch leaf = seen({0, 1.1F, -0.05F});

    EXPECT_GE(hatch.luma, 1.8 * wall.luma) << "hatch " << hatch.luma << ", wall " << wall.luma;
    EXPECT_GE(hatch.luma, 1.8 * leaf.luma) << "hatch " << hatch.luma << ", leaf " << leaf.luma;
    EXPECT_GE(hatch.red, 1.4 * hatch.blue) << "red " << hatch.red << ", blue " << hatch.blue;
}

}  // namespace
}  // namespace nw

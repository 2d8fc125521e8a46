/*
 * Checks how a walking character copes with floors, stairs, walls, slopes, a moving door and an
 * explosion, at three frame rates. build sets up a level with a Player, and walk gives its Walker
 * a wish, which goes to the controller in each update while the world is stepped. Distances and
 * speeds are in metres and seconds, so the same numbers have to hold at each rate.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/physics/rigidbody.hpp"
#include "support/level_blocks.hpp"
#include "support/touch_recorder.hpp"

namespace nw {
namespace {

/// Walks its character as a player's controls would.
class Walker : public Component {
public:
    Vec3 wish{0};

private:
    // The wish has to be renewed in each frame: once the Walker is disabled, the character stops.
    void on_update() override { sibling<CharacterController>()->walk(wish); }
};

/// The parameter is the frame rate.
class CharacterTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void build(const std::string& level) {
        world().registry().add<Walker, TouchRecorder>();
        load(level + "Player: {CharacterController: {}, Rigidbody: {}, Walker: {}, TouchRecorder: {}}");
    }

    /// Returns the longest move of one frame, as a speed.
    float walk(Vec3 wish, float seconds) {
        on<Walker>("Player").wish = wish;
        const auto rate = static_cast<float>(GetParam());
        float fastest = 0;
        // Rounding keeps a product that falls just short of a whole number from losing a frame;
        // 0.2 s at 10 frames a second are 2.
        for (long frame = std::lround(seconds * rate); frame > 0; --frame) {
            const Vec3 before = position();
            world().step(1 / rate);
            // The distance includes height, so a hop or a push out of a wall shows as a high
            // speed.
            fastest = std::max(fastest, glm::distance(before, position()) * rate);
        }
        return fastest;
    }

    Vec3 position() { return object("Player").position(); }
    CharacterController& character() { return on<CharacterController>("Player"); }
};

TEST_P(CharacterTest, WalksEvenlyAndThenStandsExactlyStill) {
    build(floor_block());
    // The wish (3, 0, 4) has length 5, so that is the speed expected in each frame.
    EXPECT_NEAR(walk({3, 0, 4}, 1), 5, 0.01);
    EXPECT_THAT(position(), IsAt(Vec3(3, 0, 4), 0.002));
    EXPECT_THAT(character().velocity(), IsAt(Vec3(3, 0, 4), 0.01));

    // Compared with exactly 0, because even a slight tremble at rest would be a fault.
    EXPECT_EQ(walk(Vec3(0), 1), 0);
    EXPECT_EQ(character().velocity(), Vec3(0));

    walk({1, 0, 0}, 1);
    on<Walker>("Player").set_enabled(false);
    walk({1, 0, 0}, 0.2F);
    EXPECT_EQ(character().velocity(), Vec3(0));
}

TEST_P(CharacterTest, GoesUpAndDownAStairWithoutJoltsOrLosingSpeed) {
    build(floor_block() + stair({0, 0, 1}, 10) + block("Landing", {-1, 0, 3.8}, {1, 1.75, 8}));
    // Two seconds at 2.5 m/s lead to z = 5, on the landing, if the steps cost no speed. The limit
    // of 4.2 allows for the climb but not for a leap onto a step.
    EXPECT_LT(walk({0, 0, 2.5}, 2), 4.2);
    walk(Vec3(0), 0.5F);
    EXPECT_THAT(position(), IsAt(Vec3(0, 1.75, 5), 0.01));

    // Asked after each fifth of a second, since a character that flew off the steps would still
    // reach the ground in the end.
    for (int stretch = 0; stretch < 10; ++stretch) {
        walk({0, 0, -5}, 0.2F);
        EXPECT_TRUE(character().grounded());
    }
    walk(Vec3(0), 0.5F);
    EXPECT_NEAR(position().y, 0, 0.001);
}

TEST_P(CharacterTest, SlidesIntoACornerRestsThereAndWalksOut) {
    build(floor_block() + block("North", {-9, 0, 2}, {9, 3, 2.2}) + block("East", {4, 0, -9}, {4.2, 3, 9}));
    walk({2, 0, 2}, 1.4F);
    // The wall at z = 2 stops it at z = 1.7 after 0.85 s, but the one at x = 4 is not reached
    // before 1.85 s. At 1.4 s it is therefore still sliding along x.
    EXPECT_THAT(character().velocity(), IsAt(Vec3(2, 0, 0), 0.15));
    walk({2, 0, 2}, 1);
    EXPECT_THAT(position(), IsAt(Vec3(3.7, 0, 1.7), 0.01));
    EXPECT_EQ(walk({2, 0, 2}, 0.5F), 0);
    EXPECT_EQ(character().velocity(), Vec3(0));

    // The way out is free at once: one second at -1 leads from 3.7 to 2.7 and from 1.7 to 0.7.
    walk({-1, 0, -1}, 1);
    EXPECT_THAT(position(), IsAt(Vec3(2.7, 0, 0.7), 0.01));
}

TEST_P(CharacterTest, LeavesANarrowingWedge) {
    build(floor_block() + R"(
Left: {position: [-0.6, 1.5, 3], rotation: [0, 12, 0], BoxCollider: {size: [0.1, 3, 8]}}
Right: {position: [0.6, 1.5, 3], rotation: [0, -12, 0], BoxCollider: {size: [0.1, 3, 8]}}
)");
    walk({0.3, 0, 6}, 2);
    // The walls lean towards each other, and near z = 4.1 they leave only 0.3 m on either side of
    // the character.
    EXPECT_NEAR(position().z, 4.1, 0.2);
    EXPECT_EQ(walk({0.3, 0, 6}, 0.5F), 0);
    walk({0, 0, -3}, 1);
    EXPECT_LT(position().z, 1.3);
}

TEST_P(CharacterTest, IsStoppedByThinWallsLowBedsAndSteepSlopes) {
    // The number is the furthest z that the character may reach. The check below takes it from
    // 0.11 short of that to 0.01 beyond, so the pane, whose face is at 2, has to stop it between
    // 1.6 and 1.72.
    const std::pair<std::string, float> obstacles[]{
        {block("Pane", {-9, 0, 2}, {9, 3, 2.01}), 1.71F},
        {block("Bed", {-9, 0, 2}, {9, 0.45, 4}), 1.85F},
        {block("Beam", {-9, 1.6, 2}, {9, 1.7, 4}), 1.8F},
        {"Slope: {position: [0, 0, 2], rotation: [-65, 0, 0], BoxCollider: {size: [18, 0.01, 9]}}\n", 2},
    };
    for (const auto& [obstacle, limit] : obstacles) {
        restart();
        build(floor_block() + obstacle);
        // At 10 frames a second this wish covers 0.8 m in a frame, far more than the pane's
        // centimetre.
        walk({0.5, 0, 8}, 2);
        EXPECT_NEAR(position().z, limit - 0.05, 0.06) << obstacle;
        // Standing at height 0 shows that it was stopped and did not climb the obstacle.
        EXPECT_NEAR(position().y, 0, 0.001) << obstacle;
    }
}

TEST_P(CharacterTest, FallsOffAnEdgeAndLandsOnAThinFloor) {
    build(block("Ledge", {-1, -1, -1}, {1, 0, 1}) + block("Below", {-20, -20.01, -20}, {20, -20, 20}));
    walk({2, 0, 0}, 1);
    EXPECT_FALSE(character().grounded());
    // The floor is 1 cm thick, and at the lowest rate a falling character covers many times that
    // in one frame.
    walk(Vec3(0), 3);
    EXPECT_TRUE(character().grounded());
    EXPECT_THAT(position(), IsAt(Vec3(2, -20, 0), 0.002));
}

TEST_P(CharacterTest, ADoorThatPinsItToAWallNeitherFlingsNorTrapsIt) {
    build(floor_block() + block("Wall", {-9, 0, -0.5}, {9, 3, -0.4}) +
          "Door: {position: [-0.7, 0, -0.3], rotation: [0, -90, 0],"
          "       BoxCollider: {size: [1.2, 2.1, 0.05], centre: [0.6, 1.05, 0]}}\n");
    // The door swings towards the wall in steps of 10 degrees and presses the character against
    // it.
    for (int degrees = -90; degrees <= -20; degrees += 10) {
        object("Door").set_euler({0, degrees, 0});
        EXPECT_LT(walk(Vec3(0), 0.1F), 4);
        // The wall's face is at -0.4, and 0.3 m of clearance make -0.1. Anything below -0.11 would
        // mean being pushed into the wall.
        EXPECT_GT(position().z, -0.11);
    }
    const Vec3 pinned = position();
    walk({2, 0, 0}, 1);
    EXPECT_GT(position().x, pinned.x + 1.9);
}

TEST_P(CharacterTest, IsKnockedBackByAnExplosionUnlessKinematic) {
    build(floor_block());
    Rigidbody& body = on<Rigidbody>("Player");
    body.kinematic = true;
    body.add_explosion_force(400, {0, 0, -1}, 5, 2);
    // A kinematic body takes no push and does not save it up for later either, as the second
    // explosion is judged from the same spot.
    EXPECT_EQ(walk(Vec3(0), 1), 0);

    body.kinematic = false;
    body.add_explosion_force(400, {0, 0, -1}, 5, 2);
    walk(Vec3(0), 0.4F);
    // The blast comes from 1 m behind, so it throws the character up and forwards. By the end it
    // has landed and stands about 0.4 m further on.
    EXPECT_GT(position().y, 0.5);
    walk(Vec3(0), 2);
    EXPECT_THAT(position(), IsAt(Vec3(0, 0, 0.4), 0.15));
    EXPECT_EQ(character().velocity(), Vec3(0));
}

TEST_P(CharacterTest, ReportsTheWallsItTouches) {
    build(floor_block() + block("Wall", {-9, 0, 1}, {9, 3, 2}));
    walk({0, 0, 2}, 1);
    // The normal points from the wall towards the character.
    EXPECT_THAT(on<TouchRecorder>("Player").last_normal, IsAt(Vec3(0, 0, -1), 0.01));
    walk({0, 0, -2}, 1);
    // A contact is noted once, however many frames it lasts, and the floor is never left.
    EXPECT_THAT(TouchRecorder::heard(),
                testing::ElementsAre("Player hit Floor", "Player hit Wall", "Player left Wall"));
}

TEST_P(CharacterTest, IsStoppedByAMesh) {
    build(floor_block() + "Locker: {position: [0, 0, 2], MeshCollider: {model: models/props/locker.glb}}\n");
    walk({0, 0, 6}, 1);
    EXPECT_THAT(position(), IsAt(Vec3(0, 0, 1.3), 0.1));
}

// Few frames make long moves that could skip over thin things, while many make tiny ones in which
// small errors add up.
INSTANTIATE_TEST_SUITE_P(FrameRates, CharacterTest, testing::Values(10, 60, 145));

}  // namespace
}  // namespace nw

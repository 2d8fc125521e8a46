/*
 * Lets bodies fall, fly and push against blocks, then checks where they end up. Each test first
 * calls build, which puts a floor into the level beside the test's own objects. A fixed step lasts
 * 0.02 s and a frame 1/60 s, and the expected distances follow from these.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/physics/physics.hpp"
#include "support/level_blocks.hpp"
#include "support/touch_recorder.hpp"

namespace nw {
namespace {

class RigidbodyTest : public GameTest {
protected:
    void build(const std::string& things) {
        // The level text names TouchRecorder, so the type has to be registered before load reads
        // it.
        world().registry().add<TouchRecorder>();
        load(floor_block() + things);
    }
};

TEST_F(RigidbodyTest, FallsComesToRestAndReportsTheCollision) {
    build(R"(
Crate:
  position: [0, 2, 0]
  Rigidbody: {}
  TouchRecorder: {}
  children: {Shell: {position: [0, 0.5, 0], BoxCollider: {}}}
)");
    fixed_steps(150);
    EXPECT_THAT(object("Crate").position(), IsAt(Vec3(0), 0.02));
    // The collider sits on the child Shell, but the report names Crate, which holds the body.
    // Lying still adds no second line.
    EXPECT_THAT(TouchRecorder::heard(), testing::ElementsAre("Crate hit Floor"));

    ignore_collisions(on<Collider>("Shell"), on<Collider>("Floor"));
    fixed_steps(50);
    EXPECT_LT(object("Crate").position().y, -4);
}

TEST_F(RigidbodyTest, AForceActsForOneStepAndAKinematicBodyIgnoresIt) {
    build("Ball: {position: [0, 5, 0], SphereCollider: {}, Rigidbody: {mass: 2, use_gravity: false}}");
    Rigidbody& ball = on<Rigidbody>("Ball");
    ball.add_force({100, 0, 0});
    // 100 N on 2 kg for one step gives 1 m/s, which covers 1 m in 50 steps.
    fixed_steps(50);
    EXPECT_THAT(object("Ball").position(), IsAt(Vec3(1, 5, 0), 0.001));

    ball.kinematic = true;
    ball.add_force({100, 0, 0}, ForceMode::Impulse);
    // The ball must also lose the 1 m/s it had, or it would reach x 2.
    fixed_steps(50);
    EXPECT_THAT(object("Ball").position(), IsAt(Vec3(1, 5, 0), 0.001));
}

TEST_F(RigidbodyTest, NeitherAThrowNorAMovePassesAThinWall) {
    build(block("Pane", {-9, 0, 5}, {9, 9, 5.02}) + R"(
Bottle: {position: [3, 3, 0], SphereCollider: {radius: 0.1}, Rigidbody: {velocity: [0, 0, 37]}}
Rig: {position: [0, 1, 0], CapsuleCollider: {}, Rigidbody: {freeze_rotation: true}}
)");
    // Bottle covers 0.74 m a step against a pane 0.02 m thick. Rig asks for 10 m in all and stops
    // with its centre 0.5 short of the pane.
    for (int step = 0; step < 100; ++step) {
        on<Rigidbody>("Rig").move_position(object("Rig").position() + kForward * 0.1F);
        fixed_steps(1);
    }
    EXPECT_LT(object("Bottle").position().z, 5);
    EXPECT_THAT(object("Rig").position(), IsAt(Vec3(0, 1, 4.5), 0.05));
}

TEST_F(RigidbodyTest, AnInterpolatedBodyMovesEvenlyInEveryFrame) {
    build("Ball: {position: [0, 5, 0], Rigidbody: {interpolate: true, use_gravity: false, velocity: [6, 0, 0]}}");
    frames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = object("Ball").position().x;
        frames(1);
        // One step moves the ball 0.12 m, so without blending a frame would show 0.12 or 0.
        EXPECT_NEAR(object("Ball").position().x - before, 0.1, 0.001);
    }
}

TEST_F(RigidbodyTest, TheSameSeedGivesTheSamePositions) {
    const auto tumble = [this] {
        restart();
        build("Crate: {position: [0, 1, 0], BoxCollider: {size: 0.5}, Rigidbody: {}}");
        std::vector<Ref<Object>> crates;
        for (int i = 0; i < 12; ++i) {
            const Vec3 position(random_float(-0.5F, 0.5F), 2 + i, random_float(-0.5F, 0.5F));
            crates.emplace_back(&copy_of(object("Crate"), position, from_euler(position * 50.0F)));
        }
        wait(3);
        std::vector<Vec3> positions;
        positions.reserve(crates.size());
        for (const Ref<Object>& crate : crates) positions.push_back(crate->position());
        return positions;
    };
    const std::vector<Vec3> first = tumble();
    EXPECT_LT(first.back().y, 3);
    // Compared without tolerance, so restart has to reset the random numbers along with the world.
    EXPECT_EQ(tumble(), first);
}

}  // namespace
}  // namespace nw

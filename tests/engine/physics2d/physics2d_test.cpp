/*
 * Drops, pushes and moves 2D colliders above a ground whose top is at y 0, then checks positions,
 * velocities, reports and overlap queries. Each test calls build first, which registers the
 * recorder and loads the ground with the test's objects. The simulation works in x and y and
 * leaves z alone, so Hero keeps its z of 3.
 */
#include "engine/physics2d/physics2d.hpp"

#include "support/level_blocks.hpp"
#include "support/touch_recorder.hpp"

namespace nw {
namespace {

using testing::ElementsAre;

class Physics2DTest : public GameTest {
protected:
    void build(const std::string& things) {
        world().registry().add<TouchRecorder>();
        load("Ground: {layer: Ground, position: [0, -0.5, 0], BoxCollider2D: {size: [20, 1]}}\n" + things);
    }
};

TEST_F(Physics2DTest, ABodyLandsJumpsAndFallsThroughAsATrigger) {
    build(
        "Hero: {position: [0, 2, 3], BoxCollider2D: {}, TouchRecorder: {},"
        "       Rigidbody2D: {mass: 2, gravity_scale: 3, freeze_rotation: true}}");
    fixed_steps(50);
    EXPECT_THAT(object("Hero").position(), IsAt(Vec3(0, 0.5, 3), 0.02));
    EXPECT_THAT(TouchRecorder::heard(), ElementsAre("Hero hit Ground"));

    Rigidbody2D& body = on<Rigidbody2D>("Hero");
    body.add_impulse({0, 27});
    body.add_force({700, 0});
    fixed_steps(10);
    EXPECT_NEAR(body.velocity.x, 7, 0.01);
    // The impulse gives 27 / 2 = 13.5 m/s at once, and the force 700 / 2 * 0.02 = 7 m/s in its
    // single step. Ten steps of threefold gravity then take 5.886 off the rise.
    EXPECT_NEAR(body.velocity.y, 13.5 - 3 * 9.81 * 0.2, 0.01);

    on<Collider2D>("Hero").set_trigger(true);
    fixed_steps(50);
    EXPECT_LT(object("Hero").position().y, -2);
    EXPECT_THAT(TouchRecorder::heard(), testing::Contains("Hero enter Ground"));
}

TEST_F(Physics2DTest, ACircleTestSeesLayersMirroringAndMovesAtOnce) {
    build("Enemy: {position: [0, 5, 0], layer: Enemy, PolygonCollider2D: {offset: [2, 0]}}");
    const LayerMask ground = LayerMask::only(layer_named("Ground"));
    // The circle's lowest point is at y -0.05 here, inside the ground, and at 0.05 in the next
    // check.
    EXPECT_TRUE(overlap_circle({0, 0.1}, 0.15F, ground));
    EXPECT_FALSE(overlap_circle({0, 0.2}, 0.15F, ground));
    EXPECT_FALSE(overlap_circle({2, 5}, 0.15F, ground));
    EXPECT_TRUE(overlap_circle({2, 5}, 0.15F));

    object("Enemy").set_local_scale({-1, 1, 1});
    EXPECT_FALSE(overlap_circle({2, 5}, 0.15F));
    EXPECT_TRUE(overlap_circle({-2, 5}, 0.15F));
    // A height of zero leaves no area that a circle could overlap.
    object("Enemy").set_local_scale({1, 0, 1});
    EXPECT_FALSE(overlap_circle({2, 5}, 0.15F));
}

TEST_F(Physics2DTest, AShotMovedByItsTransformSetsOffATrigger) {
    build(R"(
Zone: {position: [0, 5, 0], BoxCollider2D: {trigger: true}, TouchRecorder: {}}
Shot: {position: [-3, 5, 0], CircleCollider2D: {radius: 0.2, trigger: true}}
)");
    // Shot stands at x -2.2, -1.4, -0.6, 0.2, 1.0 and 1.8 in turn. It overlaps within 0.5 + 0.2 of
    // the centre, so the third step enters, the fourth stays and the fifth exits.
    for (int step = 0; step < 6; ++step) {
        object("Shot").translate({0.8, 0, 0});
        fixed_steps(1);
    }
    EXPECT_THAT(TouchRecorder::heard(), ElementsAre("Zone enter Shot", "Zone stay Shot", "Zone exit Shot"));
}

TEST_F(Physics2DTest, SeparatedLayersPassAndALostBodyStaysPut) {
    build(R"(
Low: {layer: Enemy, position: [0, 0.5, 0], BoxCollider2D: {}, Rigidbody2D: {}}
High: {layer: Enemy, position: [0, 1.5, 0], BoxCollider2D: {}, Rigidbody2D: {}}
)");
    fixed_steps(50);
    EXPECT_NEAR(object("High").position().y, 1.5, 0.05);
    // High was resting on Low and now has to start falling, down to the ground, which still stops
    // the Enemy layer.
    ignore_layer_collisions_2d(layer_named("Enemy"), layer_named("Enemy"));
    fixed_steps(50);
    EXPECT_NEAR(object("High").position().y, 0.5, 0.05);

    on<Rigidbody2D>("High").destroy();
    fixed_steps(1);
    object("High").set_position({0, 4, 0});
    fixed_steps(50);
    // Without its body High no longer falls, but its collider still follows the object to y 4.
    EXPECT_EQ(overlap_circle({0, 4}, 0.1F), &on<Collider2D>("High"));
}

}  // namespace
}  // namespace nw

/*
 * Checks path finding and the agents that walk the paths, in a level with a stair, an upper floor
 * behind a doorway and a sealed cell. build loads that level with a NavMesh, whose settings a test
 * can replace, a trigger in the doorway and an agent named Ghost. Tests either give Ghost a
 * destination and let frames pass, or question find_path directly.
 */
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "support/level_blocks.hpp"
#include "support/touch_recorder.hpp"

namespace nw {
namespace {

constexpr Vec3 kUpstairs{-5, 3.15, 12};

/// A stair leads to an upper floor, which a wall with a shut door 1.1 m wide divides. A sealed cell stands below.
std::string two_floors() {
    // The pieces have to meet: the walls leave a gap from x = 2 to 3.1, which Leaf fills up to the
    // lintel at 5.3. The walls stand on the slab's upper side at 3.15, which is also the height of
    // kUpstairs.
    return floor_block() + stair({5, 0, 0}, 18) + block("Upper", {-8, 2.95, 5.04}, {8, 3.15, 15}) +
           block("WallWest", {-8, 3.15, 8}, {2, 6, 8.2}) + block("WallEast", {3.1, 3.15, 8}, {8, 6, 8.2}) +
           block("Lintel", {2, 5.3, 8}, {3.1, 6, 8.2}) + block("Leaf", {2, 3.15, 8}, {3.1, 5.3, 8.05}, "Door") +
           block("Cell", {-14, 0, -2}, {-10, 2.5, 2});
}

class NavigationTest : public GameTest {
protected:
    void build(const std::string& mesh = "{}") {
        world().registry().add<TouchRecorder>();
        load(two_floors() + "Level: {NavMesh: " + mesh + R"(}
Doorway: {position: [2.55, 4, 8.1], BoxCollider: {size: 0.5, trigger: true}, TouchRecorder: {}}
Ghost: {NavAgent: {speed: 3}, CapsuleCollider: {radius: 0.3, centre: [0, 1, 0]}}
)");
    }

    NavAgent& agent() { return on<NavAgent>("Ghost"); }
    Vec3 position() { return object("Ghost").position(); }
};

TEST_F(NavigationTest, AnAgentReachesAnotherFloorThroughADoorway) {
    build();
    agent().set_destination(kUpstairs);
    EXPECT_NEAR(agent().remaining_distance(), 22, 1);
    // 22 m at 3 m/s take a little over 7 s, so 9 s leave time for starting and braking.
    for (int frame = 0; frame < 9 * 60; ++frame) {
        const Vec3 before = position();
        frames(1);
        // A frame at 3 m/s covers 0.05 m. The limit leaves room for climbing but not for a jump to
        // another place.
        ASSERT_LT(glm::distance(before, position()), 0.12) << "in frame " << frame;
    }
    EXPECT_THAT(position(), IsAt(kUpstairs, 0.03));
    EXPECT_EQ(agent().remaining_distance(), 0);
    EXPECT_EQ(agent().velocity(), Vec3(0));
    // The last stretch leads from the doorway near x = 2.5 to x = -5, so the agent ends up facing
    // mostly along -x.
    EXPECT_LT(object("Ghost").forward().x, -0.8);
    EXPECT_THAT(TouchRecorder::heard(), testing::Contains("Doorway enter Ghost"));
}

TEST_F(NavigationTest, AFastAgentWithLongFramesArrivesWithoutBraking) {
    build();
    agent().speed = 10;
    agent().auto_braking = false;
    for (int frame = 0; frame < 40; ++frame) {
        // The goal shifts by a centimetre each frame, so that a new destination is set all the
        // time, while one frame at full speed covers a metre.
        agent().set_destination(kUpstairs + Vec3(frame % 2, 0, 0) * 0.01F);
        world().step(0.1F);
    }
    EXPECT_THAT(position(), IsAt(kUpstairs, 0.05));
}

TEST_F(NavigationTest, APathEndsAtTheNearestPointThatCanBeReached) {
    build();
    const NavPath to_cell = find_path(Vec3(0), {-13, 0, 0});
    EXPECT_FALSE(to_cell.complete);
    // The cell's wall at x = -14 is the closest to the goal, so the path goes around and ends
    // outside it.
    EXPECT_THAT(to_cell.corners.back(), IsAt(Vec3(-14.35, 0, 0), 0.15));
    EXPECT_THAT(find_path(Vec3(0), {60, 0, 0}).corners.back(), IsAt(Vec3(24.7, 0, 0), 0.15));

    // The point lies 1.15 m below the surface of the upper floor and 2 m above the ground, and
    // still counts as the ground beneath it.
    const NavPath to_high_shelf = find_path(Vec3(0), {0, 2, 12});
    EXPECT_TRUE(to_high_shelf.complete);
    EXPECT_THAT(to_high_shelf.corners.back(), IsAt(Vec3(0, 0, 12), 0.02));
}

TEST_F(NavigationTest, ADoorThatIsNotLeftOutBlocksTheWay) {
    // By default the mesh leaves the door's leaf out. With an empty list the shut door closes the
    // only way up.
    build("{leave_out: []}");
    EXPECT_FALSE(find_path(Vec3(0), kUpstairs).complete);
}

TEST_F(NavigationTest, StoppingKeepsTheDestinationAndDisablingForgetsIt) {
    build();
    agent().set_destination({0, 0, -20});
    wait(1);
    // Reaching 3 m/s at 8 m/s² costs 9 / 16 = 0.56 m, so the first second covers 2.44 m.
    EXPECT_NEAR(position().z, -(3 - 3 * 3 / (2 * 8.0)), 0.05);

    agent().stop();
    const Vec3 halted = position();
    wait(1);
    EXPECT_EQ(position(), halted);
    agent().resume();
    // Moved while on its way, the agent still heads for the old destination, now 1 m off.
    object("Ghost").set_position({0, 0, -19});
    wait(1);
    EXPECT_THAT(position(), IsAt(Vec3(0, 0, -20), 0.02));

    agent().set_destination(Vec3(0));
    agent().set_enabled(false);
    agent().set_enabled(true);
    wait(1);
    EXPECT_THAT(position(), IsAt(Vec3(0, 0, -20), 0.02));
    EXPECT_EQ(agent().remaining_distance(), 0);
}

TEST_F(NavigationTest, AgentsStandThroughTheHeadStart) {
    build("{head_start: 1}");
    agent().set_destination({0, 0, -2});
    wait(0.9F);
    EXPECT_EQ(position(), Vec3(0));
    // While it waits, the remaining distance is huge and not 0, so standing is not taken for
    // having arrived.
    EXPECT_GT(agent().remaining_distance(), 1000);
    wait(2);
    EXPECT_THAT(position(), IsAt(Vec3(0, 0, -2), 0.05));
}

TEST_F(NavigationTest, TheNextSceneDoesNotInheritTheMesh) {
    build();
    load("Ghost: {NavAgent: {speed: 50, acceleration: 100}}");
    // In the level before, this point lay in the sealed cell. Without a mesh the agent goes there
    // directly and stays at its own height, so y remains 0.
    agent().set_destination({-13, 1, 0});
    wait(2);
    EXPECT_THAT(position(), IsAt(Vec3(-13, 0, 0), 0.001));
}

}  // namespace
}  // namespace nw

/*
 * Casts a ray from the origin along +z through one small level and compares the name of the first
 * collider it meets. Each test starts from the level the fixture loads, and no physics step runs
 * between a change and the next ray.
 */
#include "engine/physics/physics.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

class RaycastTest : public GameTest {
protected:
    RaycastTest() {
        load(R"(
Eye: {CapsuleCollider: {}}
Mist: {position: [0, 0, 2], layer: IgnoreRay, SphereCollider: {trigger: true}}
Hinge:
  position: [-1, 0, 4]
  children:
    Leaf: {position: [1, 0, 0], scale: [2, 2, 0.2], BoxCollider: {}}
Locker: {position: [0, -1, 8], MeshCollider: {model: models/props/locker.glb}}
)");
    }

    static std::string seen(float length = kUnlimited, LayerMask layers = {}, Triggers triggers = Triggers::Ignore) {
        const auto hit = raycast({}, length, layers, triggers);
        return hit ? hit->object().name() : "nothing";
    }
};

TEST_F(RaycastTest, FindsTheNearestWithinLengthAndLayers) {
    EXPECT_EQ(seen(9, {}, Triggers::Hit), "Mist");
    EXPECT_EQ(seen(9, LayerMask{}.without(layer_named("IgnoreRay")), Triggers::Hit), "Leaf");
    // Hinge puts Leaf at z 4, and a depth of 0.2 puts its near face at 3.9, so 3.89 falls short
    // and 3.91 reaches it.
    EXPECT_EQ(seen(3.89F), "nothing");

    const auto hit = raycast({}, 3.91F, {}, Triggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsAt(Vec3(0, 0, 3.9), 1e-4));
    EXPECT_THAT(hit->normal, IsAt(-kForward, 1e-4));
}

TEST_F(RaycastTest, SeesEveryChangeAtOnce) {
    EXPECT_EQ(seen(), "Leaf");
    object("Hinge").set_euler({0, 90, 0});
    EXPECT_EQ(seen(), "Locker");
    object("Hinge").set_euler(Vec3(0));
    EXPECT_EQ(seen(), "Leaf");
    // The offset shrinks along with the size: Leaf now spans x -1 to -0.5, and the ray at x 0
    // passes it.
    object("Hinge").set_local_scale(Vec3(0.25));
    EXPECT_EQ(seen(), "Locker");
    object("Locker").hide();
    EXPECT_EQ(seen(), "nothing");
    on<Collider>("Mist").set_trigger(false);
    EXPECT_EQ(seen(), "Mist");
    object("Mist").set_local_scale(Vec3(0));
    EXPECT_EQ(seen(), "nothing");
}

}  // namespace
}  // namespace nw

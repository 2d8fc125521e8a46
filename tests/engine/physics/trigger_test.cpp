/*
 * Moves, hides, disables and destroys colliders around trigger zones and compares the exact lines
 * the recorders wrote. Tests make their changes between fixed steps, and step then runs one and
 * returns just the lines that are new since the last call. Only objects with a TouchRecorder write
 * lines, which is why Key never speaks.
 */
#include "engine/physics/physics.hpp"
#include "support/level_blocks.hpp"
#include "support/touch_recorder.hpp"

namespace nw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public GameTest {
protected:
    TriggerTest() {
        world().registry().add<TouchRecorder>();
        load(floor_block() + R"(
Zone: {BoxCollider: {size: 2, trigger: true}, TouchRecorder: {}}
Beyond: {position: [9, 0, 0], SphereCollider: {radius: 2, trigger: true}, TouchRecorder: {}}
Key: {tag: Key, BoxCollider: {size: 0.1}}
Ghost:
  position: [0, 0, 5]
  CapsuleCollider: {}
  TouchRecorder: {}
  children:
    Axe: {active: false, SphereCollider: {trigger: true}}
)");
    }

    static TouchRecorder::Lines step() {
        fixed_steps(1);
        return TouchRecorder::heard();
    }

    void enter_zone() {
        object("Ghost").set_position(Vec3(0));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_THAT(step(), ElementsAre("Zone enter Ghost", "Ghost enter Zone"));
    }
};

TEST_F(TriggerTest, ReportsToBothAndExitsComeFirstWhenMovedAtOnce) {
    // Key lies inside Zone from the start, and that is not reported.
    EXPECT_THAT(step(), IsEmpty());
    enter_zone();
    EXPECT_THAT(step(), ElementsAre("Zone stay Ghost", "Ghost stay Zone"));
    object("Ghost").set_position({9, 0, 0});
    EXPECT_THAT(step(), ElementsAre("Zone exit Ghost", "Ghost exit Zone", "Beyond enter Ghost", "Ghost enter Beyond"));
}

TEST_F(TriggerTest, OnlyThePartnerHearsAHiddenColliderLeave) {
    enter_zone();
    object("Ghost").hide();
    EXPECT_THAT(step(), ElementsAre("Zone exit Ghost"));
    EXPECT_THAT(step(), IsEmpty());
    object("Ghost").show();
    EXPECT_THAT(step(), ElementsAre("Zone enter Ghost", "Ghost enter Zone"));
}

TEST_F(TriggerTest, ADestroyedColliderLeavesWhileItCanStillBeRead) {
    enter_zone();
    object("Ghost").destroy_now();
    // The line carries Ghost's name, so the report has to read it before the object is gone.
    EXPECT_THAT(step(), ElementsAre("Zone exit Ghost"));
}

TEST_F(TriggerTest, NobodyLeavesBecauseTheSceneEnds) {
    enter_zone();
    load("Other: {}");
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(TriggerTest, SwitchedOffAndOnBetweenStepsItEntersAgain) {
    enter_zone();
    on<Collider>("Ghost").set_enabled(false);
    on<Collider>("Ghost").set_enabled(true);
    // The short gap counts as leaving, so an exit and a new enter come instead of a stay. Ghost
    // hears no exit, as when it is hidden.
    EXPECT_THAT(step(), ElementsAre("Zone exit Ghost", "Zone enter Ghost", "Ghost enter Zone"));
}

TEST_F(TriggerTest, AHandlerMayDisarmOrDestroyEitherSide) {
    // Zone's handler runs first and switches Zone off, yet Ghost still gets its enter in that
    // step. One step later Zone is disabled and only Ghost hears the exit.
    on<TouchRecorder>("Zone").when_entered = [this](Collider&) { on<Collider>("Zone").set_enabled(false); };
    enter_zone();
    EXPECT_THAT(step(), ElementsAre("Ghost exit Zone"));

    // Destroying Ghost inside the handler drops Ghost's own enter, and Beyond hears the exit
    // within the same step.
    on<TouchRecorder>("Beyond").when_entered = [](Collider& other) { other.object().destroy_now(); };
    object("Ghost").set_position({9, 0, 0});
    EXPECT_THAT(step(), ElementsAre("Beyond enter Ghost", "Beyond exit Ghost"));
}

TEST_F(TriggerTest, ATriggerCarriedByItsParentMeetsOthersButNotItsOwnerOrScenery) {
    object("Axe").show();
    object("Axe").add<TouchRecorder>();
    on<Collider>("Zone").set_enabled(false);
    // Axe sits inside Ghost's capsule here, and neither of them reports the other.
    EXPECT_THAT(step(), IsEmpty());
    object("Ghost").set_position(Vec3(0));
    EXPECT_THAT(step(), ElementsAre("Axe enter Key"));
}

TEST_F(TriggerTest, IgnoredPairsAndLayersStaySilent) {
    ignore_collisions(on<Collider>("Zone"), on<Collider>("Ghost"));
    object("Ghost").set_position(Vec3(0));
    EXPECT_THAT(step(), IsEmpty());

    // Ghost moves on to Beyond, which the ignored pair does not cover, so here the layer rule
    // alone keeps the step silent.
    object("Ghost").set_layer(layer_named("Enemy"));
    ignore_layer_collisions(layer_named("Enemy"), layer_named("Default"));
    object("Ghost").set_position({9, 0, 0});
    EXPECT_THAT(step(), IsEmpty());
}

}  // namespace
}  // namespace nw

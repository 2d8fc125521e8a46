/*
 * Plays a side-scrolling level by keyboard at three frame rates, then tries its enemies one at a
 * time in small scenes built for the purpose. The level tests share a scene that is restarted at
 * the chosen rate before it loads, so their time limits must hold at 30, 60 and 144 fps alike. The
 * enemy tests put a walker on a long floor, send it right and record how far it gets, or read its
 * script fields while time passes.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/renderer.hpp"
#include "extras/platformer2d/coins.hpp"
#include "extras/platformer2d/roaming_enemies.hpp"
#include "extras/platformer2d/walking_enemy.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

class Platformer : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The restart belongs in the constructor because SetUp runs after it and loads the scene into
    // the game that has the requested frame rate.
    Platformer() { restart({.fps = GetParam()}); }
    // The half second lets the hero settle on the ground before a test presses a key.
    void SetUp() override { play("scene platformer \n wait 0.5"); }
};
INSTANTIATE_TEST_SUITE_P(Fps, Platformer, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(Platformer, TheHeroRunsAndJumpsUpThroughAPlatform) {
    // S on the bare ground must not drop the hero, so he is still at 0.5 afterwards. At x 3.2 he
    // stands beneath the platform, and the jump has to carry him through it from below.
    play(R"(
        key S
        wait 0.2
        expect position Hero 0,0.5,0 0.05
        hold D
        until 2 position Hero 3.2,0.5,0 0.2
        release D
        wait 0.5
        key W
        wait 0.3
    )");
    EXPECT_TRUE(on<Animator>("Hero").get_bool("Jump"));
    // W is pressed again in mid-air, 0.3 s into the jump. The hero must still end up standing on
    // the platform, at 2.2.
    play("key W \n wait 1.5 \n expect field Hero:MyPlayerController.grounded true");
    EXPECT_NEAR(object("Hero").position().y, 2.2, 0.05);
    EXPECT_FALSE(on<PolygonCollider2D>("Hero").is_trigger()) << "the field top makes him solid";

    // Walking left takes him off the platform and back to the ground, where the collider is a
    // trigger again; the negative x scale is how he faces left.
    play("hold A \n wait 1.3 \n release A \n wait 0.5");
    EXPECT_NEAR(object("Hero").position().y, 0.5, 0.05);
    EXPECT_TRUE(on<PolygonCollider2D>("Hero").is_trigger());
    EXPECT_EQ(object("Hero").local_scale().x, -1);
}

// Drawn where it last stood, a body looks still in a frame without a physics step, though it is rising.
TEST_P(Platformer, AHeroDrawnWithoutInterpolationStillJumpsUpThroughAPlatform) {
    // The same jump is repeated with interpolation off, where the drawn position changes only when
    // physics has stepped. At 144 fps some frames have no step, and those must not be taken for
    // standing still.
    play("set Hero:Rigidbody2D.interpolate false \n hold D \n until 2 position Hero 3.2,0.5,0 0.2 \n release D");
    play("wait 0.5 \n key W \n wait 1.8 \n expect field Hero:MyPlayerController.grounded true");
    EXPECT_NEAR(object("Hero").position().y, 2.2, 0.05);
}

TEST_P(Platformer, ThreeShotsSendAnEnemyBackToItsDenAndOneWhileItBlinksPassesOn) {
    // Of the four shots, the second is fired while the walker blinks and must cost nothing, so the
    // lives go 3, 2, 2, 1 and then death. The wait of 2 s before the last shot lets the second
    // blink run out, otherwise that shot would be ignored as well.
    play(R"(
        key LeftControl
        until 2 field Walker:EnemyHitAndDieController.EnemyLives 2
        expect gone Bullet(Clone)
        expect field Walker:SpriteRenderer.enabled false
        key LeftControl
        until 2.3 field Walker:EnemyHitAndDieController.isBlinking false
        expect field Walker:EnemyHitAndDieController.EnemyLives 2
        expect field Walker:SpriteRenderer.enabled true
        key LeftControl
        until 2 field Walker:EnemyHitAndDieController.EnemyLives 1
        wait 2
        key LeftControl
        until 2 field Walker:EnemyMoveAutoScript.StopWalking true
    )");
    EXPECT_TRUE(on<Animator>("Walker").get_bool("Die"));
    // The dead walker is not removed: it reappears at its den with all three lives.
    play("until 0.3 position Walker 14,6,0 0.2 \n expect field Walker:EnemyHitAndDieController.EnemyLives 3");
}

TEST_P(Platformer, AShotOrAnEnemyKillsTheHeroAndOneOtherTakesHisPlace) {
    // The successor comes about a second after the death: after 0.9 s there must be no clone yet,
    // and within 0.2 s more the old hero must be gone.
    play(R"(
        show Turret
        until 6 field Hero:MyPlayerController.PlayerDie true
        hide Turret
        wait 0.9
        expect gone Hero(Clone)
        until 0.2 gone Hero
        expect position Hero(Clone) 0,0.5,0 0.05
    )");
    EXPECT_EQ(find_all_tagged("Player").count(), 1);
    // The reference tests false once its object is destroyed, so it can tell this hero from a
    // successor that may carry the same name.
    const Ref<Object> second = find_tagged("Player");
    play("hold D \n until 6 field Hero(Clone):MyPlayerController.PlayerDie true \n release D \n wait 1.2");
    EXPECT_FALSE(second);
    // A single tagged hero shows that the second death also brought exactly one replacement.
    EXPECT_EQ(find_all_tagged("Player").count(), 1);
}

TEST_P(Platformer, TheTeleporterTakesAHeroWhoStaysForTwoSeconds) {
    // The first visit is cut short and the countdown must be back at its full 2, so time spent
    // inside does not add up over visits. On the second visit the effect is already showing after
    // 1.8 s while the hero is still waiting, and the Dungeon appears only with the move.
    play(R"(
        hold A
        until 2 field Teleporter:Teleport.Stay_Check true
        release A
        hold D
        until 1 field Teleporter:Teleport.Stay_Check false
        release D
        expect field Teleporter:Teleport.Stay_Time 2
        hold A
        until 2 field Teleporter:Teleport.Stay_Check true
        release A
        wait 1.8
        expect shown FX_ING_Time_Roation(Clone)
        expect hidden Dungeon
        until 0.4 position Hero -30,0.5,0 0.1
        expect shown Dungeon
        until 0.1 gone FX_ING_Time_Roation(Clone)
    )");
}

class Enemies2D : public GameTest {
protected:
    /// A floor, and a walker at the origin who has set off to the right.
    void walker_among(const std::string& others, const std::string& fields = "") {
        load(fmt::format(
            "Floor: {{prefab: platformer/Ground, position: [0, -0.5, 0], scale: [100, 1, 1]}}\n"
            "Walker: {{prefab: platformer/Walker, position: [0, 0.52, 0], EnemyMoveAutoScript: {{{}}}}}\n{}",
            fields, others));
        // The direction is forced after one frame, once the script has started, so each test
        // begins with the walker going right.
        play("frames 1 \n set Walker:EnemyMoveAutoScript.moveRight true");
    }

    struct Extent {
        Vec3 low, high;
    };
    // Returns the corners of the box that the object's path fills, not two places it has been:
    // each axis keeps its own minimum and maximum. Sampling after single physics steps keeps a
    // short peak from being missed. The step count is cut down to a whole number.
    Extent extent_over(const std::string& name, float seconds) {
        Extent extent{object(name).position(), object(name).position()};
        for (int i = 0; i < static_cast<int>(seconds / kFixedStep); ++i) {
            fixed_steps(1);
            extent = {glm::min(extent.low, object(name).position()), glm::max(extent.high, object(name).position())};
        }
        return extent;
    }
};

TEST_F(Enemies2D, AWalkerTurnsAtEdges) {
    walker_among(
        "L: {prefab: platformer/Edge, position: [-3, 0, 0]}\nR: {prefab: platformer/Edge, position: [3, 0, 0]}");
    const Extent beat = extent_over("Walker", 12);
    // The walker turns with its centre 0.5 short of the edges at -3 and 3.
    EXPECT_NEAR(beat.low.x, -2.5, 0.15);
    EXPECT_NEAR(beat.high.x, 2.5, 0.15);
}

TEST_F(Enemies2D, AStatePointDecidesHowAWalkerGoesOn) {
    struct Case {
        const char *point, *walker;
        float hero_height, peak;
        bool goes_on;
    };
    // A peak of 0.5 is the walker's resting height, so it means no jump. Without PlayerFollowing
    // the point's own order is obeyed wherever the hero is. With it the hero's height decides: at
    // 9 a plain Move_Forward turns into a jump of 1.1, and at 0 a Jump_Forward turns into walking.
    for (const Case& each : {Case{"Jump_Up", "", 0, 2.35, true}, Case{"Jump_Forward", "", 0, 1.1, true},
                             Case{"Move_Forward", "", 9, 0.5, true}, Case{"Move_DirectionChange", "", 0, 0.5, false},
                             Case{"Move_Forward", "PlayerFollowing: true", 9, 1.1, true},
                             Case{"Jump_Forward", "PlayerFollowing: true", 0, 0.5, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.point, each.walker));
        walker_among(
            fmt::format("Hero: {{tag: Player, position: [0, {}, 0]}}\nPoint: {{position: [2, 2, 0],"
                        " BoxCollider2D: {{trigger: true, size: [0.2, 9]}}, EnemyStatePointController: {{{}: true}}}}",
                        each.hero_height, each.point),
            each.walker);
        EXPECT_NEAR(extent_over("Walker", 5).high.y, each.peak, 0.1);
        EXPECT_EQ(object("Walker").position().x > 4, each.goes_on);
    }
}

TEST_F(Enemies2D, AWalkerLooksAboutAndJumpsThroughWhatIsAbove) {
    walker_among("Shelf: {prefab: platformer/Ground, position: [0, 1.4, 0], scale: [40, 0.2, 1]}",
                 "EnemyAutoPeriodJumpUp: true, JumpThroughWalls: true");
    // The walker set off to the right, so the look about begins with a turn to the left, then
    // right, then left again, before it walks on.
    play(R"(
        until 5.1 field Walker:EnemyMoveAutoScript.StopWalking true
        expect field Walker:EnemyMoveAutoScript.facingRight false
        wait 0.45
        expect field Walker:EnemyMoveAutoScript.facingRight true
        wait 0.3
        expect field Walker:EnemyMoveAutoScript.facingRight false
        wait 1.7
        expect field Walker:EnemyMoveAutoScript.StopWalking false
    )");
    // The shelf's top is at 1.4 + 0.1 = 1.5, and the walker's centre rests 0.5 above that.
    EXPECT_NEAR(object("Walker").position().y, 2, 0.05);
}

TEST_F(Enemies2D, AWalkerInsideAnotherObjectJumpsThroughWhatIsAboveAsWell) {
    // The parent is at y 2, so the local -1.48 is 0.52 in the world. A jump worked out from the
    // local height would be wrong here.
    load(R"(
Floor: {prefab: platformer/Ground, position: [0, -0.5, 0], scale: [100, 1, 1]}
Shelf: {prefab: platformer/Ground, position: [0, 1.4, 0], scale: [40, 0.2, 1]}
Rig:
  position: [0, 2, 0]
  children:
    Walker:
      prefab: platformer/Walker
      position: [0, -1.48, 0]
      EnemyMoveAutoScript: {JumpThroughWalls: true, EnemyState: JUMP_UP}
)");
    play("wait 3");
    EXPECT_NEAR(object("Walker").position().y, 2, 0.05);
}

TEST_F(Enemies2D, AWalkerWhoseLookAboutIsDueFromTheSceneWalksOnUntilAScriptClearsIt) {
    walker_among("",
                 "EnemyAutoPeriodJumpUp: true, EnemyAutoJumpUpTimeDelayMin: 0.2, EnemyAutoJumpUpTimeDelayMax: 0.2, "
                 "IsInCoRoutineAutoJumpUp: true");
    // The flag loaded as true counts as a look about in progress, so no new one starts although
    // the delay is just 0.2 s. Once it is cleared the walker stops, and the script raises the flag
    // itself.
    play(R"(
        wait 1
        expect field Walker:EnemyMoveAutoScript.StopWalking false
        set Walker:EnemyMoveAutoScript.IsInCoRoutineAutoJumpUp false
        until 0.5 field Walker:EnemyMoveAutoScript.StopWalking true
        expect field Walker:EnemyMoveAutoScript.IsInCoRoutineAutoJumpUp true
    )");
}

TEST_F(Enemies2D, AWalkerShootsOnlyAtAHeroAheadOnItsLevel) {
    // The cases are a hero ahead, one behind, and one ahead but 0.3 higher. The bool is compared
    // with the number of shots, so true demands exactly one.
    for (const auto& [place, fires] : {std::pair{"30, 0.5", true}, {"-30, 0.5", false}, {"30, 0.8", false}}) {
        walker_among(fmt::format("Hero: {{tag: Player, position: [{}, 0]}}", place));
        play("wait 0.1 \n set Walker:EnemyAutoShootController.enabled true \n wait 0.6");
        ASSERT_EQ(find_all_tagged("Shot").count(), fires) << place;
        if (fires) play("expect field Shot(Clone):ShootFlying.FlyRight true");
    }
}

TEST_F(Enemies2D, ATurretFiresEachWayAndAKillZoneTakesOnlyEnemyShots) {
    load(R"(
Turret: {EnemyHorizontalVerticalAutoShoot: {Shot: prefabs/platformer/Shot.yaml, ShotRight: true, ShotUp: true,
                                            ShotDown: true, ShotAfterTimeMin: 2, ShotAfterTimeMax: 2}}
Zone: {position: [5, 0, 0], BoxCollider2D: {trigger: true}, Killzone: }
Bullet: {prefab: platformer/Bullet, ShootFlying: none, EnemyShootFlying: {FlyRight: true, FlyUp: true}}
)");
    // After 2 s of delay the turret's shots have flown for one second, about 10 units. The one to
    // the right is swallowed by the zone at x 5, which leaves two of three. Bullet crosses the
    // same zone, and with both directions set it flies right: 3 s * 10 = 30.
    play("wait 3 \n expect position Bullet 30,0,0 0.3");
    const auto shots = find_all_tagged("Shot");
    ASSERT_EQ(shots.count(), 2);
    EXPECT_THAT(shots[0]->position(), IsAt(Vec3(0, 10, 0), 0.6F));
    EXPECT_THAT(shots[1]->position(), IsAt(Vec3(0, -10, 0), 0.6F));
}

TEST_F(Enemies2D, ABouncerVisitsEverySideOfItsBoxAndStaysInIt) {
    load(R"(
Floor: {prefab: platformer/Ground, position: [0, -3, 0], scale: [20, 1, 1]}
Roof: {prefab: platformer/Ground, position: [0, 3, 0], scale: [20, 1, 1]}
L: {prefab: platformer/Edge, position: [-5, 0, 0]}
R: {prefab: platformer/Edge, position: [5, 0, 0]}
Bat:
  EnemyBounceWalkScript:
  children:
    Up: {position: [0, 0.5, 0], CircleCollider2D: {trigger: true, radius: 0.1}, BounceTrigger: {Top: true, bounceScript: ..}}
    Down: {position: [0, -0.5, 0], CircleCollider2D: {trigger: true, radius: 0.1}, BounceTrigger: {Bottom: true, bounceScript: ..}}
    Nose: {position: [0.5, 0, 0], CircleCollider2D: {trigger: true, radius: 0.1}, BounceTrigger: {Front: true, bounceScript: ..}}
)");
    const Extent flight = extent_over("Bat", 30);
    // The roof's lower side is at 2.5, and the Up sensor reaches 0.5 + 0.1 = 0.6 above the centre,
    // so the flight must turn at 1.9. The floor mirrors this below.
    EXPECT_LT(glm::distance(Vec2(flight.low), Vec2(-4.3, -1.9)), 0.2F);
    EXPECT_LT(glm::distance(Vec2(flight.high), Vec2(4.3, 1.9)), 0.2F);
}

TEST_F(Enemies2D, AWaypointWalkerGoesRoundAndFacesItsWay) {
    load("A: {position: [3, 0, 0]}\nB: {position: [0, 4, 0]}\nBee: {EnemyWaypointWalker: {WaypointPositions: [A, B]}}");
    // Coming back to the first waypoint shows that the round repeats, and the facing has to change
    // with each leg.
    play(R"(
        until 3 position Bee 3,0,0 0.11
        until 5 position Bee 0,4,0 0.11
        expect field Bee:EnemyWaypointWalker.facingRight false
        until 5 position Bee 3,0,0 0.11
        expect field Bee:EnemyWaypointWalker.facingRight true
    )");
}

TEST_F(Enemies2D, ThePlatformersCoinsStartAtTwentyFive) {
    load("Purse: {Label: , MainMenuUpdateCoins: {coins: .}}");
    play("frames 1 \n expect text Purse 25 \n expect stored Coins 25");
    // The stored value is changed behind the label's back, and the next frame has to show it.
    GlobalValue::SavedCoins(3);
    play("frames 1 \n expect text Purse 3");
}

}  // namespace
}  // namespace nw

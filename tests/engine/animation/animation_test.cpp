/*
 * Plays clips written as YAML, and clips from a character model, and checks the poses, fields and
 * events that come out. The first fixture builds one object with a recording component for the
 * clips to drive. The second freezes two characters in different poses and measures how far a
 * third one's bones are from each. The expected numbers rest on fixed steps of 0.02 seconds.
 */
#include "engine/animation/animation.hpp"

#include "engine/core/registry.hpp"
#include "support/level_blocks.hpp"

namespace nw {
namespace {

// The target of the clips' fields and events. It notes each Chime in the order of the calls, so
// that tests can compare whole sequences.
class Lamp : public Component {
public:
    float glow = 0;
    Color tint;
    std::vector<int> chimes;

    // Clips reach these members by name. `chimes` is left out, as just the tests read it.
    static void describe(Schema<Lamp>& schema) { schema.add(MEMBERS(glow, tint, Chime, Vanish)); }

    void Chime(int note) { chimes.push_back(note); }
    void Vanish() { object().destroy_now(); }
};

class AnimationTest : public GameTest {
protected:
    // The registry has to know Lamp before build() loads a level that names it.
    AnimationTest() { world().registry().add<Lamp>(); }

    Animation& build(const std::string& clips) {
        write_asset("clips.yaml", clips);
        load(
            "Thing: {position: [1, 0, 0], rotation: [0, 90, 0], Lamp: {}, Animation: {clips: clips.yaml},"
            "        children: {Knob: {}}}");
        return on<Animation>("Thing");
    }

    Lamp& lamp() { return on<Lamp>("Thing"); }
};

TEST_F(AnimationTest, MovesTransformsFieldsAndSwitchesThenStopsInTheLastPose) {
    Animation& animation = build(R"(
Open:
  turn: {0: 0, 1: [0, 80, 0]}
  move: {0: 0, 1: [0, 0, 2]}
  Lamp.glow: {ease: Linear, 0: 0, 1: 10}
  Lamp.tint: {0: "#000000", 1: [1, 0, 0]}
  Knob:active: {0: true, 0.6: false}
)");
    animation.play();
    fixed_steps(10);
    // Playing a clip that is already running does not start it over: 10 + 15 steps make 0.5
    // seconds, so glow is halfway to 10 and the turn is 90 + 40 = 130 degrees. Knob stays active
    // until 0.6.
    animation.play("Open");
    fixed_steps(15);
    EXPECT_NEAR(object("Thing").euler().y, 130, 0.01);
    EXPECT_NEAR(lamp().glow, 5, 0.001);
    EXPECT_TRUE(object("Knob").active());
    EXPECT_TRUE(animation.is_playing());

    fixed_steps(30);
    // The move follows the axes of the starting pose. Turned by 90 degrees, two units forward
    // point along x, which leads from 1 to 3.
    EXPECT_THAT(object("Thing").position(), IsAt(Vec3(3, 0, 0), 1e-4));
    EXPECT_EQ(lamp().tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(object("Knob").active());
    EXPECT_FALSE(animation.is_playing());
    // A clip that has run out goes back to time 0, though the object keeps the last pose.
    EXPECT_EQ(animation.state("Open").time, 0);
}

TEST_F(AnimationTest, WrapsAndRunsEventsInBothDirections) {
    struct Case {
        Wrap wrap;
        float speed;
        float glow;
        bool playing;
        std::vector<int> chimes;
    };
    // After 65 steps, or 1.3 seconds, Loop is at 0.3 and PingPong is on its way back at 0.7. Loop
    // at speed -0.5 has gone back 0.65 from the start, to 0.35. Once at speed -1 begins at the
    // end, hence 10, 5, 0. Where the forward loop wraps, the start's chime is expected before the
    // end's.
    const Case cases[]{
        {Wrap::Once, 1, 10, false, {0, 5, 10}},   {Wrap::Once, -1, 0, false, {10, 5, 0}},
        {Wrap::Hold, 2, 10, true, {0, 5, 10}},    {Wrap::Loop, 1, 3, true, {0, 5, 0, 10}},
        {Wrap::PingPong, 1, 7, true, {0, 5, 10}}, {Wrap::Loop, -0.5F, 3.5F, true, {0, 5}},
    };
    for (const Case& each : cases) {
        Animation& animation =
            build("Rise: {ease: Linear, Lamp.glow: {0: 0, 1: 10}, events: {0: Chime 0, 0.5: Chime 5, 1: [Chime 10]}}");
        animation.state("Rise").wrap = each.wrap;
        animation.state("Rise").speed = each.speed;
        animation.play("Rise");
        fixed_steps(65);
        SCOPED_TRACE(&each - cases);
        EXPECT_NEAR(lamp().glow, each.glow, 0.01);
        EXPECT_EQ(animation.is_playing("Rise"), each.playing);
        EXPECT_EQ(lamp().chimes, each.chimes);
    }
}

TEST_F(AnimationTest, AnEventMayDestroyTheObject) {
    // Both events share one key, so Vanish destroys the object, with its Lamp and Animation, while
    // Chime 1 is still waiting its turn.
    build("Go: {events: {0.1: [Vanish, Chime 1]}}").play();
    wait(1);
    EXPECT_FALSE(find("Thing"));
}

TEST_F(AnimationTest, BadClipsNameTheirFileAndLine) {
    for (const char* clip : {"twist: {0: 1}", "scale: {1: 1, 0.5: 2}", "scale: {}", "wrap: Twice", "like: Other",
                             "scale: {0: [1, 2, 3, 4, 5]}", "scale: {soon: 1}"}) {
        EXPECT_THAT([&] { build(std::string("Bad:\n  ") + clip); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr("clips.yaml:2")))
            << clip;
    }
}

TEST_F(AnimationTest, AMissingClipOrTargetIsAFault) {
    Animation& animation = build("Go:\n  Lever:scale: {0: 1}");
    // An unknown clip throws from play() itself, whereas a target that is not there, such as
    // Lever, is logged while the clip runs.
    EXPECT_THROW(animation.play("Come"), Fault);
    animation.play("Go");
    frames(3);
    EXPECT_TRUE(logged("\"Lever\", which is not below Thing"));
}

/// Three orderlies: two hold a pose each, for the third to be compared with.
class SkinnedTest : public GameTest {
protected:
    SkinnedTest() {
        write_asset("prefabs/posed.yaml", R"(
ModelInstance: {model: models/characters/orderly.glb}
Animation: {clips: {model: models/characters/orderly.glb, loop: [Run, AttackAxe]}}
)");
        load("Runner: {prefab: posed}\nChopper: {prefab: posed}\nMixed: {prefab: posed}");
        // At speed 0 both clips stay at 0.15 seconds, so any later change in a bone comes from the
        // blending and not from the passing of time.
        for (const char* name : {"Runner", "Chopper", "Mixed"}) {
            for (const char* clip : {"Run", "AttackAxe"}) {
                on<Animation>(name).state(clip).time = 0.15F;
                on<Animation>(name).state(clip).speed = 0;
            }
        }
        on<Animation>("Runner").play("Run");
        on<Animation>("Chopper").play("AttackAxe");
        on<Animation>("Mixed").play("Run");
        fixed_steps(1);
    }

    /// In degrees, between one of the third's bones and the same bone of another.
    float apart(const std::string& other, const std::string& bone) {
        // Local rotations leave out what a bone inherits from its parents, so a thigh can match
        // while the spine above the arms differs.
        return angle_between(object("Mixed").find_below(bone)->local_rotation(),
                             object(other).find_below(bone)->local_rotation());
    }
};

TEST_F(SkinnedTest, ACrossFadeAskedForInEveryFrameTakesTheBonesAcross) {
    const float whole = apart("Chopper", "thigh_l");
    // Poses that are too alike would let the comparisons below pass without any fade.
    ASSERT_GT(whole, 10);
    const auto fade = [this] {
        for (int frame = 0; frame < 10; ++frame) {
            // Asking again in each step must not restart the fade. Ten steps are 0.2 of its 0.4
            // seconds, so the bone is halfway; thirty steps are more than enough to finish it and
            // end Run.
            on<Animation>("Mixed").cross_fade("AttackAxe", 0.4F);
            fixed_steps(1);
        }
    };
    fade();
    EXPECT_NEAR(apart("Runner", "thigh_l"), whole / 2, 0.2);
    EXPECT_NEAR(apart("Chopper", "thigh_l"), whole / 2, 0.2);
    fade();
    fade();
    EXPECT_NEAR(apart("Chopper", "thigh_l"), 0, 0.1);
    EXPECT_FALSE(on<Animation>("Mixed").is_playing("Run"));
}

TEST_F(SkinnedTest, AnUpperLayerCoversOnlyWhatIsBelowItsMixingRoot) {
    ASSERT_GT(apart("Chopper", "upper_arm_r"), 10);
    ClipState& chop = on<Animation>("Mixed").state("AttackAxe");
    chop.layer = 5;
    // The higher layer takes over from the spine down its branch, so the arm follows Chopper while
    // the thigh, outside that branch, keeps running.
    chop.mixing_root = object("Mixed").find_below("spine");
    on<Animation>("Mixed").blend("AttackAxe");
    wait(1);
    EXPECT_NEAR(apart("Chopper", "upper_arm_r"), 0, 0.1);
    EXPECT_NEAR(apart("Runner", "thigh_l"), 0, 0.1);

    // Stop::All ends the clip on layer 5 as well, which gives the arm back to Run within a frame.
    on<Animation>("Mixed").play("Run", Stop::All);
    frames(1);
    EXPECT_NEAR(apart("Runner", "upper_arm_r"), 0, 0.1);
}

}  // namespace
}  // namespace nw

/*
 * Plays small scenes built from the reusable kits and checks their effect on the player, camera,
 * lamps, fades, touch stick and health. A test loads a scene from YAML, drives it with script
 * lines or direct messages, and compares fields of the live components with numbers that follow
 * from the scene's own sizes and times. Held keys and changed fields carry over from one step to
 * the next, so the order of steps within a test matters.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/canvas.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/first_person/footsteps.hpp"
#include "kits/horror/lamps.hpp"
#include "kits/horror/mouse_zoom.hpp"
#include "kits/touch/virtual_joystick.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

class Kits : public GameTest {
protected:
    /// The shipped player, without the part that needs a game controller.
    void load_player(const std::string& more = "") {
        // Entries set to none take a part out of the prefab. The respawn delay of 1 second is what
        // the spectator test waits for.
        load(R"(
Floor: {prefab: block, position: [0, -0.5, 0], scale: [60, 1, 60]}
Canvas: {prefab: plain_hud, children: {UpMenu_InGame_UI: none, ResultMenu: none, ING_Pausemenu: none, ING_QuitMenu: none}}
Player: {prefab: player, Tavo_HealthManager: none, Tavo_SpawnManager: {respawnDelay: 1}}
)" + more);
        frames(2);
    }
};

TEST_F(Kits, TheGroundSetsTheStepsAndThePace) {
    // The zone is 4 units deep around z = 6, so it reaches from z = 4 to z = 8.
    load_player("Puddle: {position: [0, 0, 6], BoxCollider: {trigger: true, size: 4}, GroundZone: {ground: water}}");
    const auto& legs = on<FirstPersonController>("Player");
    const auto& steps = on<AudioSource>("StepSound");
    const auto& splashes = on<Grel_Footsteps>("Player").groundTypes.back().footstepsounds;
    EXPECT_FALSE(steps.playing());

    play("hold W \n until 4 position Player 0,0,6 0.1");
    EXPECT_NEAR(legs.ground_speed(), 2, 0.01F);
    EXPECT_TRUE(std::ranges::any_of(splashes, [&](const Sound& splash) { return steps.playing(splash); }));
    // W is still held: 2 seconds at speed 2 carry the player from z = 6 to about z = 10, past the
    // puddle's edge, where the normal pace of 2.3 applies again.
    wait(2);
    EXPECT_NEAR(legs.ground_speed(), 2.3F, 0.01F);
}

TEST_F(Kits, ASpectatorFliesThroughWallsAndTheSpawnManagerBringsThemBack) {
    load_player("Wall: {prefab: block, position: [0, 1, 2], scale: [9, 3, 1]}");
    // The wall's near face is at z = 1.5, so a solid player stops at 1.2, while a spectator passes
    // the far face at 2.5. W stays held throughout: after the respawn at the origin, the player
    // walks up to the wall again, which proves that it is solid once more.
    play(R"(
        hold W
        wait 2
        expect position Player 0,0,1.2 0.1
        set Player:Tavo_PlayerMovement.playerType spectator
        until 1 position Player 0,0,5 0.2
        set Player:Tavo_PlayerMovement.playerType rigidBodyPlayer
        call Player:Tavo_SpawnManager.Die
        until 1.1 position Player 0,0,0 0.1
        until 1 position Player 0,0,1.2 0.1
    )");
}

TEST_F(Kits, APeekStopsShortOfAWallAndAShakeDiesAway) {
    // The wall is 1 wide around x = 0.9, so its face is at 0.4. The free side allows the full peek
    // of 0.45, the other ends at 0.2.
    load_player("Wall: {prefab: block, position: [0.9, 1, 0], scale: [1, 3, 9]}");
    const Object& head = object("CamHolder");
    play("hold Z \n wait 1");
    EXPECT_NEAR(head.position().x, -0.45F, 0.01F);
    play("release Z \n hold X \n wait 1");
    EXPECT_NEAR(head.position().x, 0.2F, 0.01F);
    play("release X \n wait 1");

    object("Player").send("Shake", 1.0F);
    frames(2);
    EXPECT_GT(angle_between(head.local_rotation(), kNoRotation), 0.3F);
    wait(3);
    EXPECT_LT(angle_between(head.local_rotation(), kNoRotation), 0.1F);
}

TEST_F(Kits, ZoomOutEndsTheZoomAndLeavesTheCameraToOthers) {
    load_player();
    auto& camera = on<Camera>("CamHolder/Camera");
    play("hold MouseRight \n wait 0.5");
    EXPECT_EQ(camera.field_of_view, 42);
    object("Player").send("ZoomOut");
    EXPECT_EQ(camera.field_of_view, 60);
    // The mouse button is still held here, yet the zoom must not write its own value over one set
    // from outside.
    camera.field_of_view = 20;
    wait(0.5F);
    EXPECT_EQ(camera.field_of_view, 20);
}

TEST_F(Kits, AKeyWorksItsButtonOnlyWhileThatIsShown) {
    load(R"(
Lamp: {Grel_SwitchableLamp: {lit: [Bulb]}, children: {Bulb: {}}}
Hand: {VirtualButton: {key: E, on_press: "Lamp:Grel_SwitchableLamp.SwitchOn", on_release: "Lamp:Grel_SwitchableLamp.SwitchOff"}}
)");
    // Hiding the button while its key is down counts as a release and puts the lamp out. Showing
    // it again with E still held must not count as a new press.
    play(R"(
        hold E
        frames 5
        expect shown Bulb
        hide Hand
        expect hidden Bulb
        show Hand
        frames 5
        expect hidden Bulb
    )");
}

TEST_F(Kits, AFlickerDimsWhateverIsSetAndLeavesThat) {
    load("Lamp: {Light: {intensity: 2}, Grel_LightFlicker: {}}");
    auto& light = on<Light>("Lamp");
    wait(20);
    EXPECT_LT(light.intensity, 2);
    // The new value is set while the flicker runs. It must become the level that the flicker dims
    // from and puts back when disabled, not the earlier 2.
    light.intensity = 5;
    wait(20);
    on<Grel_LightFlicker>("Lamp").set_enabled(false);
    EXPECT_EQ(light.intensity, 5);
}

TEST_F(Kits, AFadeTakesASecondEachWay) {
    load("Hint: {Grel_UIFade: {}}");
    play("call Hint:Grel_UIFade.FadeIn \n wait 0.5");
    EXPECT_NEAR(on<ui::CanvasGroup>("Hint").alpha, 0.5F, 0.02F);
    // The wait of 3 seconds outlasts the fade, so alpha rests at 1 before fading out; 0.75 seconds
    // later a quarter is left.
    play("wait 3 \n call Hint:Grel_UIFade.FadeOut \n wait 0.75");
    EXPECT_NEAR(on<ui::CanvasGroup>("Hint").alpha, 0.25F, 0.02F);
}

TEST_F(Kits, TheStaticJoystickStaysPutAndCountsFromTheLastFinger) {
    load(R"(
Canvas:
  Canvas: {}
  children:
    Joystick:
      Widget: {}
      Tavo_StaticVirtualJoystick: {background: Stick, handle: Knob}
      children: {Stick: {active: false, Image: {size: 200}, children: {Knob: {Image: {size: 50}}}}}
)");
    play("frames 2 \n expect shown Stick");
    const auto& stick = on<Tavo_VirtualJoystick>("Joystick");
    const Vec3 place = object("Stick").position();
    const auto input_after = [&](const FingerEvent& touch) {
        input().push(touch);
        frames(1);
        return stick.InputVector();
    };
    // A finger's first touch is the centre, so it gives zero. Moving it 400 up goes far beyond the
    // stick and is cut to length 1. A second finger starts a new centre, which brings the input
    // back to zero although the first is still down.
    EXPECT_EQ(input_after({0, TouchPhase::Began, {100, 100}}), Vec2(0));
    EXPECT_EQ(input_after({0, TouchPhase::Moved, {100, 500}}), Vec2(0, 1));
    EXPECT_EQ(input_after({1, TouchPhase::Began, {900, 100}}), Vec2(0));
    EXPECT_EQ(object("Stick").position(), place);
}

TEST_F(Kits, AnEmptyPoolOfHealthSaysSoAndStaysEmpty) {
    load(R"(Body: {Grel_PlayerHealth: {on_death: "Lamp:Grel_SwitchableLamp.SwitchOn"}}
Lamp: {Grel_SwitchableLamp: {isOn: false}})");
    // Healing stops at 100. Damage of 150 then leaves 0 rather than a negative value and fires
    // on_death, after which healing has no effect.
    play(R"(
        call Body:Grel_PlayerHealth.ApplyDamage 30
        call Body:Grel_PlayerHealth.Heal 50
        expect field Body:Grel_PlayerHealth.health 100
        expect field Lamp:Grel_SwitchableLamp.isOn false
        call Body:Grel_PlayerHealth.ApplyDamage 150
        call Body:Grel_PlayerHealth.Heal 50
        expect field Body:Grel_PlayerHealth.health 0
        expect field Lamp:Grel_SwitchableLamp.isOn true
    )");
}

}  // namespace
}  // namespace nw

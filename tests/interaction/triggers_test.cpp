/*
 * Drives the trigger volumes: scares, sounds, show and hide triggers, scene changes, music,
 * teleporters, notices and pointer examination. Most tests call load_volume, which puts the
 * components under test on one trigger box, then move a visitor in or out with enter and leave and
 * read the outcome from objects, fields or the audio source. Each load starts from the same small
 * scene, so cases in a table do not depend on one another. Delays are checked from both sides,
 * with a wait that ends just before the change and a short limit for it to happen.
 */
#include <fmt/core.h>

#include "engine/animation/animation.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "ingame/sound_manager.hpp"
#include "interaction/triggers/jump_scares.hpp"
#include "interaction/triggers/random_gate.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

// Reaches the components through fmt or in place of the @ in the sound table.
constexpr const char* kSound = "sounds/doors/steel_slam.ogg";

}  // namespace

class Volumes : public GameTest {
protected:
    /// A volume with these components, and two visitors who stand outside it.
    void load_volume(const std::string& components, const std::string& others = "") {
        // Doubled braces are literal ones for fmt; the two single pairs take the arguments. The
        // components land inside Volume's braces and so must be written in flow style, while
        // others is added at the top level. Off starts inactive and On active, so that both
        // showing and hiding can be seen as a change.
        load(fmt::format(R"(
Player: {{tag: Player, position: [20, 0, 0], SphereCollider: , Grel_CameraShake: }}
_FPSPlayer: {{tag: Enemy, position: [30, 0, 0], SphereCollider: }}
Volume: {{BoxCollider: {{trigger: true}}, AudioSource: , Animation: {{clips: {{Own: {{length: 9}}}}}}, {}}}
Off: {{active: false, Label: }}
On: {{Animation: {{clips: {{Fall: {{length: 9}}}}}}, MotionBlur: {{enabled: false}}, BloomEffect: }}
{})",
                         components, others));
        frames(2);
    }

    // Moving the visitor is not enough: the frames that follow give the trigger time to notice
    // before anything is checked.
    void enter(const std::string& who = "Player") { play("place " + who + " Volume \n frames 2"); }
    void leave(const std::string& who = "Player") { play("place " + who + " 20,0,0 \n frames 2"); }
    bool sounding() { return on<AudioSource>("Volume").playing(); }
};

TEST_F(Volumes, TheRandomGatePassesNineIn199) {
    int passed = 0;
    // The expected count is 199,000 × 9 / 199 = 9000. The standard deviation is about 93, so a
    // margin of 300 is more than three of them and a failure by mere chance is rare.
    for (int i = 0; i < 199'000; ++i) passed += passes_random_gate(true) ? 1 : 0;
    EXPECT_NEAR(passed, 9000, 300);
}

TEST_F(Volumes, APictureScareShowsForAMomentAndRemovesItself) {
    load_volume(fmt::format("Grel_Jumpscare2D: {{jumpScareSprite: Vyr/Image_Portrait/s_paperfox.png, showFor: 0.5, "
                            "spriteColor: '#ff0000ff', ShakeEffect: true, JumpscareSound: {}}}",
                            kSound),
                "Jumpscare_sprite: {Image: {color: '#ffffff00'}}");
    const ui::Image& picture = on<ui::Image>("Jumpscare_sprite");
    // The enemy goes in first and must leave the scare unused for the player.
    enter("_FPSPlayer");
    EXPECT_FALSE(sounding());
    enter();
    EXPECT_TRUE(picture.texture && sounding());
    EXPECT_EQ(picture.color, (Color{1, 0, 0, 1}));
    wait(0.5F);
    // Only the picture changes at the end: the empty one keeps the scare's colour.
    EXPECT_FALSE(picture.texture);
    EXPECT_EQ(picture.color, (Color{1, 0, 0, 1}));
    // The component outlives its picture: the picture goes after 0.5 seconds, the component within
    // two.
    wait(1.5F);
    EXPECT_FALSE(object("Volume").get<Grel_Jumpscare2D>());
}

TEST_F(Volumes, AnAnimatedScareBlursTheViewUntilItEnds) {
    load_volume(
        "Grel_AnimatedJumpscare: {AnimatedObject: On, ObjectAnimation: Fall, MainAnimation: Own, "
        "CameraEffect: On, Time: 1, deactivateColliderAfterCollision: true}");
    enter();
    // Both clips last 9 seconds, so neither can have run out by now.
    EXPECT_TRUE(on<Animation>("On").is_playing("Fall") && on<Animation>("Volume").is_playing("Own"));
    play(R"(
        expect field On:MotionBlur.enabled true
        expect field Volume:BoxCollider.enabled false
        wait 1
        expect field On:MotionBlur.enabled false
    )");
    EXPECT_FALSE(object("Volume").get<Grel_AnimatedJumpscare>());
}

TEST_F(Volumes, SoundsAnswerTheirVisitorAsOftenAsTheyShould) {
    // The three flags tell whether the source sounds on entering, after leaving, and on entering a
    // second time.
    struct Case {
        std::string component;
        std::string visitor;
        bool first, after_leaving, second;
    };
    // Rows differ in what ends a sound and whether it may come again. Two looping rows both fall
    // silent on leaving, but Grel_SoundJumpscare stays silent on the second visit where
    // TriggerSound_C starts anew. The rows that expect silence throughout have a visitor or a
    // component that must not set off the sound.
    const std::vector<Case> cases{
        {"Grel_SoundJumpscare: {JumpscareSound: @}", "Player", true, true, true},
        {"Grel_SoundJumpscare: {JumpscareSound: @, b_LoopSound: true}", "Player", true, false, false},
        {"Grel_TriggerTargetSoundChange: {JumpscareSound: @}", "Player", false, false, false},
        {"TriggerSound_C: {Sfx_Sound: @, b_OncePlay: true}", "Player", true, true, false},
        {"TriggerSound_C: {Sfx_Sound: @, b_LoopSound: true, b_ExitSoundStop: true}", "Player", true, false, true},
        {"TriggerSound_C: {Sfx_Sound: @}", "_FPSPlayer", false, false, false},
        {"'alt_scripts::TriggerSound': {Celldooropensound: @}", "_FPSPlayer", true, true, false},
        {"'alt_scripts::TriggerAnimSound': {Celldooropensound: @}", "Player", true, true, false},
    };
    // Taken by value because the component text is changed below, while the table is const.
    for (Case expected : cases) {
        SCOPED_TRACE(expected.component);
        // Replaces the first @ only. A row without one would make replace throw, since find then
        // returns a position past the end.
        load_volume(expected.component.replace(expected.component.find('@'), 1, kSound));
        enter(expected.visitor);
        EXPECT_EQ(sounding(), expected.first);
        leave(expected.visitor);
        EXPECT_EQ(sounding(), expected.after_leaving);
        // Silences what the first visit may have left playing, so the last check sees only a sound
        // started by the second.
        on<AudioSource>("Volume").stop();
        enter(expected.visitor);
        EXPECT_EQ(sounding(), expected.second);
    }
}

TEST_F(Volumes, EachDoesItsJobWhenThePlayerEnters) {
    // Each row pairs a component with the script run after the player has entered. Some rows
    // belong together: with b_This the volume hides itself along with its Target, but with no
    // Target it stays shown. An OrderCount of 6 hides nothing, though 5 works in a later test.
    // TriggerSound ignores the player and answers _FPSPlayer, and TriggerShowHide_IF_Key does
    // nothing on entering but acts on leaving once Key_E is set.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Grel_SoundJumpscare: {b_Destroy_Trigger: true, TargetObject: On}", "expect gone On"},
        {"Grel_TriggerTargetSoundChange: {b_GameObjectChange: true, OriginalGameObject: On, ChangeGameObject: Off}",
         "expect hidden On \n expect shown Off"},
        {"TriggerAnimSound: ", "expect field Volume:BoxCollider.enabled false"},
        {"TriggerSound: ", R"(expect field Volume:BoxCollider.enabled true
                              place _FPSPlayer Volume
                              until 0.1 field Volume:BoxCollider.enabled false)"},
        {"TriggerShowHide: {b_Enter: true, b_Show: true, Target: [none, Off]}", "expect shown Off"},
        {"TriggerShowHide: {b_Enter: true, b_Hide: true, b_This: true, Target: [On]}",
         "expect hidden On \n expect hidden Volume"},
        {"TriggerShowHide: {b_Enter: true, b_Hide: true, b_This: true}", "expect shown Volume"},
        {"TriggerShowHide_IF_Key: {b_Enter: true, b_Exit: true, b_Show: true, Target: [Off]}",
         R"(expect hidden Off
            set ZelDataManager:ZelDataManager.Key_E true
            place Player 20,0,0
            until 0.1 shown Off)"},
        {"TriggerShowHide_Destroy: {b_Enter: true, b_Show_Destory: true, Target2: Off}",
         "wait 1.9 \n expect shown Off \n until 0.2 gone Off"},
        {"TriggerShowHide_Destroy: {b_Enter: true, b_destroy: true, b_This: true, Target: [On], b_Show_Destory: true, "
         "Target2: Off}",
         "expect gone On \n wait 3 \n expect shown Off"},
        {"TriggerShowHideOrder: {b_Enter: true, b_Show: true, TargetObject02: Off, DelayTime_Order2: 1}",
         "wait 0.9 \n expect hidden Off \n until 0.2 shown Off"},
        {"TriggerShowHideOrder: {b_Enter: true, b_Hide: true, TargetObject01: On, OrderCount: 6}",
         "wait 1 \n expect shown On"},
        {"TriggerFireBaseEvent: {b_Enter: true, b_Wait_Destory: true}", "expect event FirstGhost"},
        {"TriggerResourceUnloadUnused: {b_Enter: true, b_GC: true}",
         "expect field Volume:TriggerResourceUnloadUnused.b_GC false"},
        {"Object_Find_Controller: {Find_Go_Name: On}", "expect hidden On"},
        {"ObjectsTriggerSetting: {TargetTag: Player, ObjectShow: true, GameObj1: Off, GameObj2: On}",
         "wait 1 \n expect shown Off \n expect hidden On \n wait 1.1 \n expect hidden Off"},
        {"ParticleSystem: , ObjectsTriggerSetting: {TargetTag: Player, EffectUsed: true, Effect: prefabs/puff.yaml, "
         "POS_Target: On}",
         "expect shown On/puff(Clone)"},
        {"ObjectsTriggerSetting: {TargetTag: Player, MavGameStartEndUsed: true, UI_Image: On, LoadingScreen: Off, "
         "loadscene: Next}",
         "until 5 scene Next"},
    };
    // The prefab is inactive, so a clone that is shown must have been switched on after it was
    // made.
    write_asset("prefabs/puff.yaml", "{active: false, ParticleSystem: {}}");
    // An empty scene is enough, as the rows ask only for its name.
    write_asset("scenes/Next.yaml", "");
    for (const auto& [component, checks] : cases) {
        SCOPED_TRACE(component);
        load_volume(component);
        enter();
        play(checks);
    }
}

TEST_F(Volumes, TheEndOfACutSceneStopsTheCarAndChangesScene) {
    write_asset("scenes/Next.yaml", "");
    // On is the script target here because it carries the BloomEffect that the ending has to
    // switch off.
    load_volume(
        "ObjectsTriggerSetting: {TargetTag: Player, MavGameStartEndUsed: true, ScriptTargetObject: On, "
        "UI_Image: Off, LoadingScreen: Off, loadscene: Next}");
    enter();
    // The car stops and the lighting effect starts at once. The loading screen follows between 1.6
    // and 1.75 seconds after that, and the next scene within three seconds more.
    play(R"(
        expect field ZelDataStartScene:ZelDataStartScene.ThrottleSpeed 0
        expect field ZelDataStartScene:ZelDataStartScene.LightingEffect_Start true
        wait 1.6
        expect field On:BloomEffect.enabled false
        expect hidden Off
        until 0.15 shown Off
        until 3 scene Next
    )");
}

TEST_F(Volumes, AnUnknownMusicNameSelectsTheInGameMusic) {
    load_volume("TriggerBGM_Change: {BGM_Name: BGM_Dungeon}", "SoundManager: {prefab: sound_manager}");
    const SoundManager& music = on<SoundManager>("SoundManager");
    enter();
    EXPECT_TRUE(music.BGM_Dungeon && !music.BGM_Ingame);
    EXPECT_EQ(music.efxSource->clip, music.Dungeon);
    leave();
    // Changed while the player is outside, since the name is applied on entering. An unknown name
    // must also clear the dungeon flag, not just set the other one.
    play("set Volume:TriggerBGM_Change.BGM_Name Polka");
    enter();
    EXPECT_TRUE(!music.BGM_Dungeon && music.BGM_Ingame);
}

TEST_F(Volumes, PairedPadsDoNotBounceThePlayer) {
    // The pads point at each other, so arriving on one puts the player inside a trigger that leads
    // straight back.
    load_volume("Teleporter: {destination: Far}",
                "Far: {position: [0, 0, 50], BoxCollider: {trigger: true}, Teleporter: {destination: Volume}}");
    enter();
    // A full second on the far pad without being returned shows that arriving does not count as
    // entering.
    play("wait 1 \n expect position Player 0,0,50");
    leave();
    // After stepping out and in again the far pad works, so the block on it does not last.
    play("place Player Far \n wait 1 \n expect position Player 0,0,0");
}

TEST_F(Volumes, ABarrierGivesWayToAnEnemy) {
    // Both colliders are solid at first. The ghost's rigidbody lets it drop from 2 above the
    // barrier, and its touch has to turn the barrier into a trigger.
    load(R"(
        Barrier: {BoxCollider: , TagPassColider: }
        Ghost: {tag: Enemy, position: [0, 2, 0], SphereCollider: , Rigidbody: })");
    play("until 2 field Barrier:BoxCollider.trigger true");
}

TEST_F(Volumes, ANoticeShowsItsLineAndThenGoesForGood) {
    // Row 0 is left empty, so the expected words can come from row 1 only.
    write_asset("text/GameTextData_English.csv", "Key,English\n0,\n1,Find the key");
    play("store Wyn_CK_Lang 0");
    // Shared by both components. With b_StartDelay the text waits about five seconds before it
    // appears.
    const std::string timing = "UItext: Off, b_StartDelay: true, b_AutoDestroy: true, b_Exit: true";

    load_volume("Tavo_D_TriggerTextShow: {" + timing + "}");
    enter();
    // The text is still hidden at 4.9 seconds and shown by 5.1. It then stays for about as long
    // again, until the volume is removed and takes the text away.
    play(R"(
        wait 4.9
        expect hidden Off
        until 0.2 shown Off
        expect text Off "Find the key"
        wait 4.9
        until 0.2 gone Volume
        expect hidden Off
    )");

    load_volume("Tavo_D_TriggerTextShow_Update: {desiredText_Eng: Run, " + timing + "}");
    enter();
    wait(3);
    // Leaves before the text is due. It still appears, but is gone together with its volume by
    // about 5.6 seconds, far sooner than in the case above, where the player stays.
    leave();
    play("wait 2.3 \n expect shown Off \n expect text Off Run \n until 0.3 gone Volume \n expect hidden Off");
}

TEST_F(Volumes, ThePointerExaminesTurnsAndPutsAway) {
    // Model starts inactive and is what examining Doll brings up. Its RotateMouse names Doll as
    // the object being examined.
    load(fmt::format(R"(
        Camera: {{tag: MainCamera, RaycastManager_Examine: {{uiCrosshair: Cross}}, DisableManager: {{crosshair: Cross}}}}
        Sounds: {{AudioSource: , ExamineAudioManager: {{interactSound: {}}}}}
        Cross: {{Image: }}
        Name: {{tag: ItemName, Label: }}
        Model: {{active: false, RotateMouse: {{examineObject: Doll}}}}
        Doll:
          position: [0, 0, 3]
          BoxCollider:
          MeshRenderer: {{shape: Cube}}
          InteractObject: {{ItemName: Doll, autoTag: true, tagName: PickupObj, ExaminableObject: Model}})",
                     kSound));
    // The crosshair turns red over the doll. The button is held and not just pressed, because the
    // turn below needs it down.
    play("frames 2 \n expect field Cross:Image.color 1,0,0,1 \n hold MouseLeft \n expect text Name Doll");
    EXPECT_TRUE(on<AudioSource>("Sounds").playing());
    input().push(MouseEvent{std::nullopt, {20, 0}});
    frames(1);
    // A move of 20 units gives 10 degrees, half a degree for each.
    EXPECT_NEAR(object("Model").local_euler().y, 10, 0.01);
    // The button is let go before the right one puts the model away, which also clears the name.
    // With the doll out of the way the crosshair turns white again, and DisableExamine then
    // removes it altogether.
    play(R"(
        release MouseLeft
        key MouseRight
        expect hidden Model
        expect text Name ""
        place Doll 0,9,0
        frames 1
        expect field Cross:Image.color 1,1,1,1
        call Camera:DisableManager.DisableExamine true
        expect field Cross:Image.enabled false
    )");
}

TEST_F(Volumes, FiveObjectsGoOneAfterAnotherByTheirOwnDelays) {
    load_volume(
        "TriggerShowHideOrder: {b_Enter: true, b_Hide: true, OrderCount: 5, TargetObject01: A, TargetObject02: B,"
        " TargetObject03: C, TargetObject04: D, TargetObject05: E, DelayTime_Order1: 1, DelayTime_Order2: 2,"
        " DelayTime_Order3: 3, DelayTime_Order4: 4, DelayTime_Order5: 5}",
        "A: {}\nB: {}\nC: {}\nD: {}\nE: {}");
    enter();
    // Puts the checks halfway between the delays. A goes at 1 second, so it is shown at 0.5 and
    // hidden at 1.5; B goes at 2 and is checked at 1.5 and 2.5; E ends the row at 4.5 and 5.5.
    wait(0.5F);
    for (const std::string name : {"A", "B", "C", "D", "E"}) {
        // This fits only if the delays all count from the moment of entering. Counted one after
        // another, B would not go until 3 seconds and its second check would fail.
        play(fmt::format("expect shown {0} \n wait 1 \n expect hidden {0}", name));
    }
}

TEST_F(Volumes, AStagedSceneOpensUnderItsLoadingScreen) {
    load_volume("ObjectsTriggerSetting: {SceneChageUsed: true, LoadingScreen: Off, VolNum: 0.3}");
    // Nobody enters the volume: the component shows the inactive loading screen by itself and
    // takes it down again about half a second after loading.
    play("wait 0.4 \n expect shown Off \n until 0.2 hidden Off");
    play(fmt::format("call Volume:ObjectsTriggerSetting.PlaySound {}", kSound));
    EXPECT_TRUE(sounding());
    // VolNum becomes the volume of the source that plays the clip.
    EXPECT_EQ(on<AudioSource>("Volume").volume, 0.3F);
}

}  // namespace nw

/*
 * Checks what the interaction ray offers and takes, and how the views it opens affect the rest of
 * the game. Tests mostly place the player or an item at exact coordinates, let a few frames pass
 * so that the ray looks again, then read the icons and the request flag b_InteractionHand.
 * ViewFlags belong to no object and so outlive a scene, which is why leaving in the middle of a
 * view has a test of its own.
 */
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/canvas.hpp"
#include "ingame/touch_look.hpp"
#include "interaction/equipment/digital_camera.hpp"
#include "interaction/items/interact_object.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "ward_test.hpp"

namespace nw {
namespace {

class TheRay : public WardTest {
protected:
    bool look_locked() { return on<FirstPersonExample_Cam>("Player").b_UseItemShow; }
};

TEST_F(TheRay, ARequestWaitsForSomethingToUse) {
    enter_ward();
    play("place Player -5,0,-2.5");
    // Nothing is in front of the player yet. The request is kept for half a second, then spent on
    // the key as soon as one lies a metre ahead.
    ray().InteractionHand_Use();
    wait(0.5F);
    EXPECT_TRUE(ray().b_InteractionHand);
    play("place Key -5,1.6,-1.5 \n frames 3 \n expect gone Key");
    EXPECT_FALSE(ray().b_InteractionHand);
}

TEST_F(TheRay, NothingIsReachedThroughAWall) {
    enter_ward();
    play("place Player 4.8,0,3.2 \n place Key 4.8,1.6,3.75 \n frames 3 \n expect shown UI_Hand");
    // The key is now 1.4 ahead of the player instead of 0.55. Another test here gets an icon at
    // 1.5, so it is the wall and not the distance that hides the hand.
    play("place Key 4.8,1.6,4.6 \n frames 3 \n expect hidden UI_Hand");
}

TEST_F(TheRay, FoodAndBareLampsOfferNothing) {
    enter_ward();
    play("place Key 0,1.6,1");
    // Made once, before the loop: the request must still be waiting after all three tags, since
    // none of them may use it up.
    ray().InteractionHand_Use();
    for (const char* tag : {"Food", "Lamp", "Paper"}) {
        object("Key").set_tag(tag);
        frames(2);
        EXPECT_EQ(ray().OnTagFood, object("Key").has_tag("Food"));
        EXPECT_TRUE(ray().b_InteractionHand);
        EXPECT_FALSE(object("UI_Hand").shown());
    }
}

TEST_F(TheRay, AnItemsLabelShowsForItsFirstSecondsOnly) {
    write_asset("scenes/labelled.yaml", R"(
Floor: {prefab: block, position: [0, -0.5, 0], scale: [20, 1, 20]}
include: equipped_game.yaml
Sign:
  prefab: items/item
  position: [0, 1.6, 1]
  Grel_InteractObject: {b_AddText_Used: true, GO_Text: Tag, TextGO: Tag, mTextIndex: 5}
  children: {Tag: {active: false, TextMesh: {}}})");
    // Looking away hides the label and looking back brings it up again, but after 7.6 more seconds
    // it is gone although the sign is still in view.
    play(R"(store Wyn_CK_Lang 0
            scene labelled
            wait 1
            expect shown Tag
            expect text Tag "Clue paper"
            place Sign 5,1.6,1
            until 0.1 hidden Tag
            place Sign 0,1.6,1
            until 0.1 shown Tag
            wait 7.6
            expect hidden Tag)");
}

TEST_F(TheRay, AnItemPutBackEarlyKeepsItsNameToItself) {
    enter_ward();
    use("Doll");
    play("tap ExamineFrame \n wait 2");
    // Two seconds are too short a look for the doll to count as examined, yet the view must still
    // close fully and free the camera.
    EXPECT_FALSE(on<Grel_InteractObject>("Doll").Examined);
    EXPECT_FALSE(look_locked());
}

TEST_F(TheRay, ADragTurnsTheExaminedItem) {
    enter_ward();
    use("Doll");
    const Object& turntable = object("Doll/Stage/Turntable");
    // Touching alone must not turn the item; the turn comes from the 100 units of movement that
    // follow.
    input().push(FingerEvent{0, TouchPhase::Began, {600, 400}});
    frames(2);
    EXPECT_LT(angle_between(turntable.rotation(), kNoRotation), 0.1);
    input().push(FingerEvent{0, TouchPhase::Moved, {700, 400}});
    frames(2);
    // angle_delta takes care of the wrap: a turn of -30 degrees may read as 330, which a plain
    // comparison would reject.
    EXPECT_LT(angle_delta(0, turntable.euler().y), -20);
}

TEST_F(TheRay, ACloseUpIgnoresEveryWayOutWhileItSounds) {
    enter_ward();
    use("Note");
    // Two ways out are tried while the opening sound plays, and the panel must survive both. A
    // second later the same tap closes it.
    play("tap UI_Hand \n tap CloseUpFrame \n expect shown CloseUpPanel \n expect hidden Touchpad");
    EXPECT_TRUE(ViewFlags::UsingShowItem);

    play("wait 1 \n tap UI_Hand \n expect hidden CloseUpPanel");
    use();
    EXPECT_FALSE(ViewFlags::UsingShowItem) << "its closing sound is still playing";
    EXPECT_FALSE(look_locked());
    EXPECT_TRUE(object("Touchpad").shown());
}

TEST_F(TheRay, APaperThatStaysCountsAtEachClosingUpToFive) {
    enter_ward();
    play("set Clue:Item_Show_Screen.Used_DestroyObject false");
    // Six closings against a limit of five: the last adds nothing to the count. The text reads one
    // more than the count.
    for (int closings = 0; closings < 6; ++closings) play("call Clue:Item_Show_Screen.ShowItem_Hide");
    EXPECT_EQ(state().Get_Paper_Count, 5);
    play("expect text Papertext 6");
}

TEST_F(TheRay, AViewClosesWhatItOpenedWhereverTheRayHasSlipped) {
    enter_ward();
    use("Locker");
    // Points the ray at another object while the locker is open. CloseCam has to close the view
    // that was opened, not the one now aimed at.
    ray().raycasted_obj = &object("Monitor");
    ray().CloseCam();
    play("expect hidden Locker/View \n expect field Player:Grel_Hiding.Hiding false");
}

TEST_F(TheRay, LeavingTheSceneFromALockerSparesTheNextRun) {
    enter_ward();
    use("Locker");
    ASSERT_TRUE(ViewFlags::UsingSecurityCam);
    // Entered again without closing the locker, so the view flag was still set on the way out. Had
    // it stayed set, the torch key below would be ignored.
    enter_ward();
    use("Flashlight");
    play("wait 1 \n key F \n until 1.3 hidden Arm");
}

TEST_F(TheRay, ViewsPutTheRaisedCamerasOverlayAside) {
    enter_ward();
    use("VideoCamera");
    play("key C \n until 3 shown Viewfinder");
    for (const char* item : {"Monitor", "Doll"}) {
        // The first use opens the view and the second closes it, so the overlay must go from 0
        // back to 1 for both kinds of view.
        use(item);
        EXPECT_EQ(on<ui::CanvasGroup>("Viewfinder").alpha, 0) << item;
        use();
        EXPECT_EQ(on<ui::CanvasGroup>("Viewfinder").alpha, 1) << item;
    }
}

TEST_F(TheRay, ThePrimaryButtonOpensAndClosesThePaperNote) {
    enter_ward();
    // Sets by hand what the ray would find on a paper, so no paper has to be aimed at. The same
    // button then opens the note, which stops the player's controller, and closes it again.
    ray().OnTagPaper = true;
    ray().targetPaperNote = &object("t_door");
    for (const bool reading : {true, false}) {
        play("key MouseLeft \n wait 0.2");
        EXPECT_EQ(ViewFlags::ReadingPaper, reading);
        EXPECT_EQ(on<FirstPersonController>("Player").enabled(), !reading);
    }
}

TEST_F(TheRay, MarkersChooseTheIconsAndSpareAnItemsLight) {
    enter_ward();
    play(R"(
        spawn Candle SphereCollider Grel_InteractObject Light Quil_MagnifierView
        spawn Lantern SphereCollider Grel_InteractObject Light Quil_HandView Grel_WithNoEmission
        set Candle:Light.enabled false
        set Lantern:Light.enabled false
        frames 1
    )");
    for (const std::string name : {"Candle", "Lantern"}) {
        const bool candle = name == "Candle";
        // Food alone offers no hand, so an icon seen here comes from the object's marker
        // component.
        object(name).set_tag("Food");
        // Takes over the layer of an item the ray already finds, because the spawned objects have
        // not been given one.
        object(name).set_layer(object("Key").layer());
        play("place " + name + " 0,1.6,1.5 \n frames 2");
        EXPECT_EQ(object("UI_Magnifier").shown(), candle);
        EXPECT_EQ(object("UI_Hand").shown(), !candle);
        // Both lights start switched off. Looking at the candle lights it, while
        // Grel_WithNoEmission keeps the lantern dark.
        EXPECT_EQ(on<Light>(name).enabled(), candle);
        play("place " + name + " 0,-9,0 \n frames 2");
        // Out of sight the candle's light has to go off again, and the lantern's must not have
        // come on.
        EXPECT_FALSE(on<Light>(name).enabled());
    }
}

}  // namespace
}  // namespace nw

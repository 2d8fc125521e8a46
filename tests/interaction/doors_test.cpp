/*
 * Plays scenes and checks how Grel_DynamicObject answers uses, keys, the stored language, a chaser
 * and a trigger volume. A test enters the ward or writes its own scene, drives the door by direct
 * calls, use() or play() scripts, then reads the door's flags and the interface. Lock flags sit on
 * the door while carried keys sit in state(), so a test that skips the pickup has to set both.
 */
#include "engine/physics/collider.hpp"
#include "engine/ui/label.hpp"
#include "interaction/doors/door.hpp"
#include "ward_test.hpp"

namespace nw {
namespace {

class Doors : public WardTest {
protected:
    Grel_DynamicObject& door(const std::string& name = "LockedDoor") { return on<Grel_DynamicObject>(name); }
};

TEST_F(Doors, EachKeyNumberOpensItsOwnLockAndShowsItsIconUntilThen) {
    enter_ward();
    using Door = Grel_DynamicObject;
    // Pointers to members let one loop set and clear a different lock flag per row. An empty icon
    // name skips the icon checks.
    const std::tuple<int, bool Door::*, std::string> keys[] = {
        {2, &Door::Key_A_Use, "Key_A_UI"}, {3, &Door::Key_B_Use, "Key_B_UI"}, {4, &Door::Key_C_Use, "Key_C_UI"},
        {5, &Door::Key_D_Use, "Key_D_UI"}, {6, &Door::Key_E_Use, "Key_E_UI"}, {7, &Door::Key_F_Use, "Key_F_UI"},
        {8, &Door::Key_Tutorial_Use, ""},  {9, &Door::Key_G_Use, "Key_G_UI"},
    };
    door().Key_A_Use = false;
    for (const auto& [number, lock, icon] : keys) {
        SCOPED_TRACE(number);
        door().Locked = door().*lock = true;
        door().OpenDoor();
        EXPECT_TRUE(door().Locked);

        on<Grel_Key>("Key").KeyNum = number;
        on<Grel_Key>("Key").GetKey();
        EXPECT_TRUE(icon.empty() || object(icon).shown());
        door().OpenDoor();
        EXPECT_FALSE(door().Locked);
        EXPECT_TRUE(icon.empty() || !object(icon).shown());
        // A flag left set would be tried in the next row too, and a door tries one lock only, so
        // the new key might never be asked for.
        door().*lock = false;
    }
}

TEST_F(Doors, OnlyTheFirstKeyOfALockIsTried) {
    enter_ward();
    // The key to this second lock is carried, yet the door refuses: a later key does not make up
    // for the missing first one.
    door().Key_C_Use = state().Key_C = true;
    door().OpenDoor();
    EXPECT_TRUE(door().Locked);
    EXPECT_TRUE(object("LockedText").shown());
}

TEST_F(Doors, TheMasterKeyUnlocksWithoutOpeningAndOnceSpentKeepsOtherKeysOut) {
    enter_ward();
    door().key_Master_Use = true;
    state().HadKeyCount = 1;
    use("LockedDoor");
    EXPECT_TRUE(door().Free);
    EXPECT_FALSE(door().doorOpen);
    EXPECT_EQ(state().HadKeyCount, 0);

    // Locked again by hand with key A carried. This refusal differs from the usual one in that no
    // notice appears.
    door().Locked = state().Key_A = true;
    door().Free = false;
    use();
    EXPECT_TRUE(door().Locked);
    EXPECT_FALSE(object("LockedText").shown());
}

TEST_F(Doors, TheNoticeIsInTheStoredLanguage) {
    std::string table = "Key,Japanese\n";
    // Rows carry their own number, so 鍵13 proves that the notice is row 13, counted from 0 after
    // the header.
    for (int row = 0; row < 20; ++row) table += "row,鍵" + std::to_string(row) + "\n";
    write_asset("text/GameTextData_Japanese.csv", table);
    enter_ward(2);
    use("LockedDoor");
    play("expect shown LockedText \n expect text LockedText 鍵13");
}

TEST_F(Doors, ASwingingDoorBlocksNobodyAndIgnoresAnotherUse) {
    enter_ward();
    door("OpenDoor").doorOpenClose();
    wait(0.3F);
    // Comes 0.3 seconds into the swing. Were it obeyed, the leaf would turn back instead of ending
    // at 96 degrees.
    door("OpenDoor").doorOpenClose();
    EXPECT_TRUE(door("OpenDoor").doorOpen);
    EXPECT_FALSE(on<BoxCollider>("OpenDoor/Leaf").enabled());
    wait(1);
    EXPECT_TRUE(on<BoxCollider>("OpenDoor/Leaf").enabled());
    EXPECT_NEAR(object("OpenDoor/Leaf").local_euler().y, 96, 0.1);
}

TEST_F(Doors, TheChaserLeavesALockedDoorShut) {
    enter_ward();
    door("OpenDoor").Free = false;
    door("OpenDoor").Locked = true;
    play("place Player 5,0,-2 \n set Chaser:Grel_Enemy.chaseDistance 0 \n show Chaser");
    play("until 20 position Chaser -3,0,4 0.8");
    EXPECT_FALSE(door("OpenDoor").doorOpen);
}

TEST_F(Doors, AVolumeClosesAndLocksTheDoorBehindThePlayer) {
    // A box of size 3 around z 5 reaches from 3.5 to 6.5, so the player stands inside it at z 4
    // and has left it at z 9.
    write_asset("scenes/threshold.yaml", R"(
Floor: {prefab: block, position: [0, -0.5, 0], scale: [20, 1, 20]}
include: equipped_game.yaml
Door:
  prefab: doors/door
  position: [0, 0, 5]
  BoxCollider: {trigger: true, size: 3}
  Grel_DynamicObject: {doorOpen: true, Auto_Close_Use: true, Key_Tutorial_Use: true}
  Trigger_Portal_LocknHide: {Target: ., HideData: Behind}
Behind: {})");
    play("store Wyn_CK_Lang 0 \n scene threshold \n place Player 0,0,4 \n wait 0.1 \n expect hidden Behind");
    EXPECT_TRUE(door("Door").doorOpen);
    play("place Player 0,0,9 \n wait 0.1");
    EXPECT_FALSE(door("Door").doorOpen);
    EXPECT_TRUE(door("Door").Locked);
    EXPECT_FALSE(door("Door").Free || door("Door").Key_Tutorial_Use);
}

}  // namespace
}  // namespace nw

/*
 * Plays the 03_Hospital scene through scripted input and checks that its locks open in order, that
 * its things can be reached, and where its enemies and lockers stand. The fixture's search is one
 * chain: open_rooms floods outwards from the waking place through portals that are not barred,
 * aim_at tries standing spots in those rooms, and within_reach and take build on aim_at. begin has
 * to run first, because it loads the scene and sets start_, from which both the flood and the path
 * checks set out. A successful aim_at leaves the player standing there with the ray on the thing,
 * so a key press sent next acts on it.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/rooms.hpp"
#include "ingame/axe_ghost.hpp"
#include "ingame/chaser.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/doors/door.hpp"
#include "interaction/items/interact_object.hpp"
#include "interaction/items/random_placement.hpp"
#include "interaction/ray/raycast_manager.hpp"
#include "support/game_test.hpp"
#include "support/sight_of_her.hpp"

namespace nw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kIntroTime = 10.5F;
// Added to a spot on a room's floor, this lifts the point off the box's lower face before it is
// tested against the room.
constexpr Vec3 kEye{0, 1.6F, 0};

class Hospital : public GameTest {
protected:
    void begin() {
        play("store Wyn_CK_Lang 0 \n scene 03_Hospital");
        // Read before the wait, so that start_ is where the scene sets the player down, whatever
        // the intro does meanwhile.
        start_ = object("Player").position();
        wait(kIntroTime);
    }

    void send_ghosts_away() { play("hide Girl \n hide TheatreOrderly \n hide BoilerOrderly"); }

    // A hidden root takes everything beneath it out of the result. The list is a snapshot: what is
    // hidden later stays in it.
    template <class T>
    List<Ref<T>> all() {
        List<Ref<T>> found;
        for (const auto& root : root_objects()) {
            if (!root->shown()) continue;
            for (const Ref<T>& each : root->get_all_in_children<T>()) found.push_back(each);
        }
        return found;
    }

    // The night ward's doorway goes by the bomb alone, whatever its door says. Any other portal is
    // barred only by a door whose Grel_DynamicObject is not Free; with no door, or no such
    // component above it, the way is open.
    static bool barred(const Portal& portal) {
        if (portal.object().name() == "NightWardDoorway") return static_cast<bool>(find("NightWardBomb"));
        const auto door = portal.door ? portal.door->get_in_parents<Grel_DynamicObject>() : Ref<Grel_DynamicObject>();
        return door && !door->Free;
    }

    /// The rooms that no lock parts from the one where the player woke.
    std::vector<const Room*> open_rooms() {
        const auto rooms = all<Room>();
        const auto portals = all<Portal>();
        std::vector<const Room*> open;
        // A portal overlaps the rooms on both its sides, so entering it adds the far one. Rooms
        // already listed are skipped, which ends the search even where rooms form a ring.
        const auto enter = [&](const Aabb& place) {
            for (const Ref<Room>& room : rooms) {
                if (room->overlaps(place) && std::ranges::count(open, room.get()) == 0) open.push_back(room.get());
            }
        };
        enter({start_ + kEye, start_ + kEye});
        // The list is result and queue at once: enter appends to it while the loop runs, so the
        // size is read anew on each pass and rooms are taken by index, as push_back may move the
        // storage.
        for (std::size_t next = 0; next < open.size(); ++next) {
            for (const Ref<Portal>& portal : portals) {
                if (open[next]->overlaps(*portal) && !barred(*portal)) enter(*portal);
            }
        }
        return open;
    }

    /// Stands the player in an open room, wherever the game's own ray then rests on the thing.
    bool aim_at(Object& thing) {
        // The thing must carry a Collider, since the spots are laid around its centre and not
        // around the object's origin.
        const Vec3 middle = thing.point_to_world(thing.get<Collider>()->shape().centre);
        for (const Room* room : open_rooms()) {
            // Twelve spots on a circle of radius 1.2, each then dropped to the room's floor, so
            // the thing's own height does not matter.
            for (int degrees = 0; degrees < 360; degrees += 30) {
                Vec3 spot = middle + from_euler({0, degrees, 0}) * kForward * 1.2F;
                spot.y = room->min.y;
                // The order matters: ray_rests_on moves the player and runs frames, so it comes
                // last, for spots that have passed the other two tests. After a failure the player
                // stays at the last spot tried that way.
                if (room->contains(spot + kEye) && can_stand_at(spot) && ray_rests_on(thing, spot)) return true;
            }
        }
        return false;
    }

    bool can_stand_at(Vec3 spot) const {
        const NavPath path = find_path(start_, spot);
        // A complete path must also end within 0.2 of the spot itself. The corners are read only
        // once the path is known to be complete.
        return path.complete && glm::distance(path.corners.back(), spot) < 0.2F;
    }

    bool ray_rests_on(Object& thing, Vec3 spot) {
        auto& ray = on<Grel_RaycastManager>("InteractionRay");
        object("Player").set_position(spot);
        play(fmt::format("look \"{}\"", thing.path()));
        // Cleared so that a hit left from an earlier spot cannot pass for a new one; the frames
        // that follow let the ray be cast again.
        ray.raycasted_obj = {};
        frames(2);
        return ray.raycasted_obj.get() == &thing;
    }

    void try_every_locked_door() {
        for (const auto& door : all<Grel_DynamicObject>()) {
            // aim_at works out the open rooms afresh for each door, so a door freed here can bring
            // a later one in the list within reach during the same sweep. An earlier one has to
            // wait for the next sweep.
            if (door->Locked && aim_at(*door->animPrefab)) play("key E \n wait 1.5");
        }
    }

    /// Those of the escape's keys, locks and clues that are within reach.
    std::vector<std::string> within_reach() {
        std::vector<std::string> names;
        // Names come back in this order, not in the order of discovery, and the ElementsAre checks
        // depend on it.
        for (const char* name : {"KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "AdmissionForm", "NightLog",
                                 "DirectorsNotes", "PortersStatement", "MirasLetter", "Charge", "GatePad"}) {
            if (const Ref<Object> thing = find(name); thing && aim_at(*thing)) names.emplace_back(name);
        }
        return names;
    }

    void take(const std::string& name) {
        // A failed assertion here ends only this helper; the test that called it goes on.
        ASSERT_TRUE(aim_at(object(name))) << name;
        // Read before the key press, because the thing is expected to be gone afterwards. A paper
        // takes a second press.
        const bool paper = object(name).has_tag("ShowItem");
        play(paper ? "key E \n wait 1 \n key E" : "key E");
        play("wait 0.2 \n expect gone " + name);
        try_every_locked_door();
    }

    void enter_theatre_code(const std::string& digits) {
        ASSERT_TRUE(aim_at(object("TheatrePad")));
        play("key E \n wait 0.5");
        // "1987" taps Key1, Key9, Key8 and Key7 in turn.
        for (const char digit : digits) play(fmt::format("tap TheatrePad/Pad/Case/Keys/Key{}", digit));
        wait(3);
    }

    /// Where the ray cannot reach. A battery is tried at every place where chance may leave one.
    std::vector<std::string> out_of_reach() {
        std::vector<std::string> paths;
        // Filling every place and then removing the batteries that chance has drawn makes the
        // result independent of the draw.
        for (const auto& spawner : all<SpawnItemSet>()) {
            for (const Ref<Object>& place : spawner->Pos_Item) copy_of(*spawner->Item[0], place).show();
        }
        while (const Ref<Object> drawn = first_drawn_battery()) drawn->destroy_now();
        for (const auto& item : all<Grel_InteractObject>()) {
            if (!aim_at(item->object())) paths.push_back(item->object().path());
        }
        return paths;
    }

    // The copies are made under their places, so a battery without a parent is a drawn one. The
    // caller asks again after destroying each, until none is left.
    static Ref<Object> first_drawn_battery() {
        for (const Ref<Object>& battery : find_all_tagged("FlashlightBattery")) {
            if (!battery->parent()) return battery;
        }
        return {};
    }

    Vec3 start_{0};
};

TEST_F(Hospital, KeysOpenItStepByStepAndFailedPuzzlesBarNothing) {
    begin();
    send_ghosts_away();
    on<ZelDataManager>("ZelDataManager").HadKeyCount = 0;
    try_every_locked_door();
    ASSERT_THAT(within_reach(), ElementsAre("KeyA"));
    take("KeyA");
    ASSERT_THAT(within_reach(), ElementsAre("KeyB", "AdmissionForm"));
    take("AdmissionForm");
    take("KeyB");
    ASSERT_THAT(within_reach(), ElementsAre("KeyC"));
    take("KeyC");
    ASSERT_THAT(within_reach(), ElementsAre("KeyD", "NightLog"));
    take("NightLog");
    take("KeyD");
    enter_theatre_code("1987");
    ASSERT_THAT(within_reach(), ElementsAre("DirectorsNotes"));
    take("DirectorsNotes");
    // After 1987 KeyE was still out of reach; this code brings it within reach.
    enter_theatre_code("4087");
    ASSERT_THAT(within_reach(), ElementsAre("KeyE"));
    take("KeyE");
    ASSERT_THAT(within_reach(), ElementsAre("KeyF", "PortersStatement"));
    take("PortersStatement");
    take("KeyF");
    ASSERT_THAT(within_reach(), ElementsAre("Charge"));

    // The first key press relies on within_reach having left the player aimed at Charge. GatePad,
    // tried after it, moves the player only if a spot beside it lies in an open room and can be
    // stood on. The coins are set in the store and in the running controller alike, before the
    // continue is tapped.
    play(R"(
        store Wyn_Coin 500
        set GameManagerr:GameController_InGame.m_coin 500
        key E
        frames 5
        dial NightWardBomb wrong
        until 10 shown GameManagerr:GameController_InGame.ResultMenu
        tap GameManagerr:GameController_InGame.Btn_ContinueMenu[0]
        wait 16)");
    send_ghosts_away();
    ASSERT_THAT(within_reach(), ElementsAre("KeyG", "MirasLetter"));
    take("MirasLetter");
    take("KeyG");
    ASSERT_THAT(within_reach(), ElementsAre("GatePad"));
    // GatePad is last in within_reach's list, so the player still aims at it. The wrong dial comes
    // first, to show that the pad can be tried again.
    play("key E \n frames 5 \n dial GatePad wrong \n wait 6 \n key E \n frames 5 \n dial GatePad");
    play("expect field GameManagerr:GameController_InGame.GameClear_Check true");
}

TEST_F(Hospital, ASecondRunWithOldKeysAndASpentMasterKeyReachesTheGate) {
    begin();
    auto& state = on<ZelDataManager>("ZelDataManager");
    // Set between two loads of the scene, so that the second one starts with the keys already
    // held.
    state.Key_A = state.Key_B = state.Key_C = state.Key_D = state.Key_E = state.Key_F = state.Key_G = true;
    state.HadKeyCount = 0;
    begin();
    send_ghosts_away();
    // One sweep can miss a door listed before the one that leads to it, hence several.
    for (int depth = 0; depth < 3; ++depth) try_every_locked_door();
    EXPECT_THAT(within_reach(),
                testing::IsSupersetOf({"NightLog", "DirectorsNotes", "PortersStatement", "Charge", "GatePad"}));
}

TEST_F(Hospital, WithEveryLockUndoneTheRayReachesEverything) {
    begin();
    send_ghosts_away();
    for (const auto& door : all<Grel_DynamicObject>()) door->KeyOpenDoor();
    // The bomb must be hidden as well, since barred judges that doorway by it and not by the doors
    // just opened.
    play("hide NightWardBomb \n call Chest:Grel_DynamicObject.doorOpenClose \n wait 1");
    EXPECT_THAT(out_of_reach(), IsEmpty());
}

TEST_F(Hospital, InHalfAnHourTheGirlKeepsToHerRoundAndLeavesTheFirstRoomAlone) {
    constexpr int kStrideTime = 5;
    constexpr int kHalfAnHour = 30 * 60;
    // At 15 frames a second a stride of 5 seconds is 75 frames, and the half hour is 360 strides.
    restart({.game = {}, .fps = 15});
    begin();
    auto& girl = on<Grel_Enemy>("Girl");
    std::vector<int> visits(girl.points.size());
    for (int time = 0; time < kHalfAnHour; time += kStrideTime) {
        float walked = 0;
        for (int frame = playtest().frames_in(kStrideTime); frame > 0; --frame) {
            // Noted before the frame, because destPoint may change during it: the visit belongs to
            // the point she was heading for, and counts only if she was within 1 of it.
            const int heading_for = girl.destPoint;
            const Vec3 before = girl.object().position();
            frames(1);
            walked += glm::distance(before, girl.object().position());
            if (girl.destPoint != heading_for && glm::distance(before, girl.points[heading_for]->position()) < 1)
                ++visits[heading_for];
            ASSERT_GT(girl.distance, girl.chaseDistance);
        }
        // The sum of her steps, not the distance from where she began, so walking there and back
        // counts as moving.
        ASSERT_GT(walked, 3) << "stuck on her way to point " << girl.destPoint;
    }
    EXPECT_THAT(visits, testing::Each(testing::Ge(5)));
}

TEST_F(Hospital, AnOrderlyWakesOnlyForAPlayerWhoComesIntoHisOwnRoom) {
    constexpr float kGirth = 0.3F;  // A person's radius.
    begin();
    const auto ghosts = all<ZombieLogic>();
    ASSERT_EQ(ghosts.size(), 2U);
    for (const Ref<ZombieLogic>& ghost : ghosts) {
        const Vec3 feet = ghost->object().position();
        // Widened by the girth, because a person's side meets the sphere before their middle does.
        const float reach = ghost->sibling<SphereCollider>()->radius + kGirth;
        const auto clear_of = [&](const Aabb& box) {
            // A box wholly below his feet or above eye height belongs to another storey and cannot
            // matter.
            if (box.max.y < feet.y || box.min.y > feet.y + kEye.y) return true;
            const Vec3 nearest = box.closest_point(feet);
            return glm::distance(Vec2(nearest.x, nearest.z), Vec2(feet.x, feet.z)) > reach;
        };
        for (const Ref<Room>& room : all<Room>()) {
            if (room->contains(feet + kEye)) continue;
            EXPECT_TRUE(clear_of(*room)) << ghost->object().name() << " reaches into " << room->object().name();
        }
        // His own room's doorways are tested too, so a player standing in one must still be out of
        // his reach.
        for (const Ref<Portal>& way_in : all<Portal>()) {
            EXPECT_TRUE(clear_of(*way_in)) << ghost->object().name() << " reaches " << way_in->object().name();
        }
    }
}

TEST_F(Hospital, ALockerIsNeverMoreThanTenSecondsRunAway) {
    // A path length: 46 in ten seconds is 4.6 a second.
    constexpr float kTenSecondsRun = 46;
    begin();
    for (const Ref<Room>& room : all<Room>()) {
        // With no locker at all this stays unlimited, and the room fails.
        float nearest = kUnlimited;
        for (const auto& locker : object("Building/Lockers").children()) {
            nearest = std::min(nearest, find_path({room->centre().x, room->min.y, room->centre().z},
                                                  locker->position() + locker->forward())
                                            .length());
        }
        EXPECT_LT(nearest, kTenSecondsRun) << room->object().name();
    }
}

}  // namespace
}  // namespace nw

namespace nw {
namespace {

// The way out of the isolation wing, as a player takes it, and on into her arms. From a moment after the blow, when
// the view has turned, until just before the screen is black, her face fills it from the front.
TEST_F(Hospital, CaughtByHerThePlayerSeesHerFaceUntilTheScreenIsBlack) {
    begin();
    // Here the player walks the whole way instead of being set down by aim_at, and the Girl is
    // left in the scene because the run ends at her.
    play(R"(
        walk Flashlight
        use Flashlight
        walk Checklist
        use Checklist
        walk PaddedCellDoor
        open PaddedCellDoor
        walk KeyA
        use KeyA
        walk IsolationWingDoor
        open IsolationWingDoor
        run Girl
        until 15 event GameOver
    )");
    expect_her_face_until_black(object("CamHolder/Camera"), [this](float seconds) { wait(seconds); });
}

}  // namespace
}  // namespace nw

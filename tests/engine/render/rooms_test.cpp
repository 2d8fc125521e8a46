/*
 * Builds the draw list for three connected rooms and checks which objects and lights get through
 * the portals, without looking at pixels. Each query plans the lights and builds the frame again,
 * so a moved door or camera counts at once. Objects are recognised by the names of their
 * materials.
 */
#include <set>

#include "engine/render/frame_builder.hpp"
#include "engine/render/rehearsal.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

/// Three rooms in a row along z. The first doorway is in the middle and has a door; the second is far to the right.
class Rooms : public GameTest {
protected:
    Rooms() {
        load(R"(
Camera: {position: [0, 1, 1], Camera: }
First: {Room: {min: [-5, 0, 0], max: [5, 3, 5]}}
Second: {Room: {min: [-5, 0, 5.2], max: [5, 3, 10]}}
Third: {Room: {min: [-5, 0, 10.2], max: [5, 3, 15]}}
Doorway: {Portal: {min: [-0.5, 0, 5], max: [0.5, 2, 5.2], door: Door}}
Arch: {Portal: {min: [4, 0, 10], max: [5, 2, 10.2]}}
Door: {position: [0, 1, 5.1], scale: [1, 2, 0.05], MeshRenderer: {material: {name: door}}}
Bed: {position: [0, 1, 8], MeshRenderer: {material: {name: bed}}}
Chair: {position: [-4, 1, 8], MeshRenderer: {material: {name: chair}}}
Ghost: {position: [0, 1, 13], MeshRenderer: {material: {name: ghost}}}
Moon: {position: [0, 1, 50], MeshRenderer: {material: {name: moon}}}
Lamp: {position: [0, 2, 11], Light: {range: 4}}
)");
    }

    const std::vector<DrawItem>& items() { return builder_.build(plan_lights(root_objects())).views.at(0).items; }

    std::string drawn() {
        // The set sorts the names and drops repeats, so expected strings are alphabetical.
        std::set<std::string> names;
        for (const DrawItem& item : items()) names.insert(item.material->name);
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

    bool lit(const std::string& name) {
        for (const DrawItem& item : items()) {
            if (item.material->name == name) return item.lights[0].color != Vec3(0);
        }
        // Throwing keeps an object that was not drawn from passing as unlit.
        throw Fault(name + " is not drawn");
    }

    FrameBuilder builder_;
};

TEST_F(Rooms, OnlyWhatShowsThroughOpenPortalsIsDrawn) {
    EXPECT_EQ(drawn(), "door moon");
    object("Door").rotate({0, 5, 0});
    // A turn of 5 degrees already opens the portal. The ghost stays hidden: seen through the
    // doorway, the view reaches about x = 1.1 at z = 10, and the arch begins at 4.
    EXPECT_EQ(drawn(), "bed door moon");
    object("Ghost").set_position({0, 1, 7});
    EXPECT_EQ(drawn(), "bed door ghost moon");
    object("Door").rotate({0, -5, 0});
    EXPECT_EQ(drawn(), "door moon");
    object("Door").hide();
    EXPECT_EQ(drawn(), "bed ghost moon");
}

TEST_F(Rooms, NothingVanishesInADoorwayBesideItOrFromOutside) {
    object("Door").hide();
    Object& camera = object("Camera");
    for (const float z : {4.7F, 4.99F, 5.1F, 5.21F}) {
        camera.set_position({0, 1, z});
        camera.set_euler({0, -30, 0});
        EXPECT_EQ(drawn(), "bed chair moon") << z;
    }
    camera.set_position({0.9F, 1, 4.6F});
    camera.set_euler({0, -75, 0});
    EXPECT_EQ(drawn(), "chair") << "with the doorway partly behind the eye";
    // Outside all rooms no portal limits the view, so even the ghost in the third room is drawn.
    camera.set_position({0, 1, -3});
    camera.set_euler({0, 0, 0});
    EXPECT_EQ(drawn(), "bed chair ghost moon");
}

TEST_F(Rooms, ADoorShowsFromBothSides) {
    object("Camera").set_position({0, 1, 7});
    object("Camera").set_euler({0, 180, 0});
    EXPECT_EQ(drawn(), "door");
}

TEST_F(Rooms, LightPassesOnlyThroughPortalsWithinItsReach) {
    object("Camera").set_position({0, 1, 6});
    // The bed is only about 3.2 from the lamp, so range alone would light it. The nearest corner
    // of the arch is about 4.08 away, just beyond the range of 4, so no light leaves the third
    // room.
    EXPECT_FALSE(lit("bed"));
    play("set Lamp:Light.range 8");
    EXPECT_TRUE(lit("bed"));
}

}  // namespace
}  // namespace nw

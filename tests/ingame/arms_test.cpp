/*
 * Checks which material the arms get from their two flags, and that a dummy's mesh is enabled only
 * during an animation. Both are read from the mesh renderers after the scripts have had time to
 * run.
 */
#include "ingame/arms.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/game_test.hpp"

namespace nw {
namespace {

using Arms = GameTest;

TEST_F(Arms, OneFlagChoosesTheSkinAndBothChooseNone) {
    // Glossiness serves as a label for the material in use: 0 is the one the arm came with, 0.5
    // the normal one and 1 the bloody one.
    const auto gloss_with = [&](const std::string& flags) {
        load(
            "Arm: {MeshRenderer: {material: {glossiness: 0}}, Grel_ArmsSelector: {ArmsMesh: [.],"
            " normalMaterial: {glossiness: 0.5}, bloodyMaterial: {glossiness: 1}, " +
            flags + "}}");
        frames(1);
        return on<MeshRenderer>("Arm").shared_material()->glossiness;
    };
    EXPECT_EQ(gloss_with("Normal: true"), 0.5F);
    EXPECT_EQ(gloss_with("Bloody: true"), 1);
    // Two flags contradict each other, so the arm keeps its own material and a message is logged.
    // No flag at all falls back to the normal one, also with a message.
    EXPECT_EQ(gloss_with("Normal: true, Bloody: true"), 0);
    EXPECT_TRUE(logged("only one of the bool"));
    EXPECT_EQ(gloss_with(""), 0.5F);
    EXPECT_TRUE(logged("at least one of the bool"));
}

TEST_F(Arms, ADummyIsDrawnOnlyWhileItMoves) {
    load(R"(
Dummy:
  ModelInstance: {model: models/characters/orderly.glb}
  Animation: {clips: {Wave: {length: 1}}}
  Grel_DisableDummyMesh: {Anims: .}
)");
    const auto drawn_after = [&](float time) {
        wait(time);
        // The mesh has to be both skinned and enabled, so other renderers below the dummy don't
        // count.
        return std::ranges::any_of(object("Dummy").get_all_in_children<MeshRenderer>(),
                                   [](const Ref<MeshRenderer>& mesh) { return mesh->skinned() && mesh->enabled(); });
    };
    EXPECT_FALSE(drawn_after(0.1F));
    on<Animation>("Dummy").play("Wave");
    EXPECT_TRUE(drawn_after(0.5F));
    // 1.5 seconds after the start the one-second clip is over, and the mesh must be off again.
    EXPECT_FALSE(drawn_after(1));
}

}  // namespace
}  // namespace nw

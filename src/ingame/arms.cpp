/*
 * Governs how the player's arms are drawn: one component gives them a material at the start, the
 * other switches skinned meshes on and off with an animation on every update.
 */
#include "ingame/arms.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"

namespace nw {

void Grel_ArmsSelector::describe(Schema<Grel_ArmsSelector>& schema) {
    schema.add(MEMBERS(ArmsMesh, Normal, Bloody, normalMaterial, bloodyMaterial));
}

void Grel_ArmsSelector::on_start() {
    if (Normal && Bloody) {
        log::warning("You must select only one of the bool! Normal or Bloody, not both!");
        Bloody = false;
        return;
    }
    if (!Normal && !Bloody) {
        log::warning("You must select at least one of the bool! Normal or Bloody!");
        // Normal is the fallback, and the loop below then applies its material.
        Normal = true;
    }
    for (const Ref<MeshRenderer>& arm : ArmsMesh) arm->set_material(Normal ? normalMaterial : bloodyMaterial);
}

void Grel_DisableDummyMesh::describe(Schema<Grel_DisableDummyMesh>& schema) { schema.add(MEMBERS(Anims)); }

void Grel_DisableDummyMesh::on_update() {
    const bool animating = Anims->get<Animation>()->is_playing();
    // The meshes are collected anew each time, so those added later are covered. Meshes without a
    // skin keep their own state.
    for (const Ref<MeshRenderer>& mesh : object().get_all_in_children<MeshRenderer>()) {
        if (mesh->skinned()) mesh->set_enabled(animating);
    }
}

}  // namespace nw

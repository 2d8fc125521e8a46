/*
 * Swaps the materials of an object for glowing copies while rayed is set, and puts them back
 * after. The stored originals double as the record of whether it glows, so the two swaps
 * alternate.
 */
#include "kits/horror/highlight.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/renderer.hpp"

namespace nw {

void Grel_WithEmission::describe(Schema<Grel_WithEmission>& schema) { schema.add(MEMBERS(rayed, glow)); }

void Grel_WithEmission::on_start() { aim_ = require("Player").get_in_children<ItemAim>(Hidden::Include); }

void Grel_WithEmission::on_update() {
    // This code only clears the flag, once the aim rests on something else.
    if (aim_->raycasted_obj != &object()) rayed = false;
    if (rayed == !plain_.empty()) return;
    if (rayed) {
        light_up();
    } else {
        restore();
    }
}

void Grel_WithEmission::light_up() {
    for (const Ref<Renderer>& renderer : object().get_all_in_children<Renderer>()) {
        for (int slot = 0; slot < renderer->slot_count(); ++slot) {
            const Asset<Material> plain = renderer->shared_material(slot);
            plain_.push_back({renderer, slot, plain});
            // The shared material may serve other objects, so the glow goes on a copy.
            const auto glowing = std::make_shared<Material>(*plain);
            glowing->emission_on = true;
            glowing->emission = glow;
            glowing->emission_strength = 1;
            glowing->emission_map = plain->texture;
            renderer->set_material(Asset<Material>(glowing), slot);
        }
    }
}

void Grel_WithEmission::restore() {
    for (const Surface& surface : std::exchange(plain_, {})) {
        // A renderer may have gone while it glowed.
        if (surface.renderer) surface.renderer->set_material(surface.material, surface.slot);
    }
}

}  // namespace nw

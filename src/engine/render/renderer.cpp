/*
 * Picks the material for each slot and keeps enabled renderers in the list in `graphics()`. A
 * slot's replacement wins over `material`, and that over the default of the derived class.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"

namespace nw {

void Renderer::describe(Schema<Renderer>& schema) { schema.add(MEMBERS(material, order, cast_shadows, in_front)); }

Asset<Material> Renderer::shared_material(int slot) const {
    const auto replaced = replacements_.find(checked(slot));
    if (replaced != replacements_.end() && replaced->second.material) return replaced->second.material;
    return material ? material : default_material(slot);
}

Material& Renderer::own_material(int slot) {
    Replacement& replacement = replacements_[checked(slot)];
    if (!replacement.own) {
        // Copies what the slot shows now, replacements included. Storing the copy as the
        // replacement makes `shared_material` return it too.
        const auto copy = std::make_shared<Material>(*shared_material(slot));
        replacement = {Asset<Material>(copy), copy.get()};
    }
    return *replacement.own;
}

void Renderer::set_material(Asset<Material> replacement, int slot) {
    // Leaves `own` null, so the next `own_material` call copies the new material.
    replacements_[checked(slot)] = {std::move(replacement)};
}

int Renderer::checked(int slot) const {
    if (slot < 0 || slot >= slot_count()) throw_bad_index(slot, slot_count());
    return slot;
}

void Renderer::on_copy(const Component& source) {
    for (const auto& [slot, replacement] : static_cast<const Renderer&>(source).replacements_) {
        // The source's material goes in with `own` null, so that `own_material` then makes a
        // separate copy and the two renderers never change each other's.
        replacements_[slot] = {replacement.material};
        if (replacement.own) own_material(slot);
    }
}

void Renderer::on_enable() { graphics().renderers.push_back(this); }

void Renderer::on_disable() { std::erase(graphics().renderers, this); }

}  // namespace nw

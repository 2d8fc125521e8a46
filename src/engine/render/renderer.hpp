#pragma once

#include <map>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"

namespace nw {

class DrawList;

/// Something that cameras draw while it is enabled. It has a material slot for each of its surfaces.
class Renderer : public Component {
public:
    Asset<Material> material;  ///< When a scene sets it, it fills every slot.
    int order = 0;             ///< Among blended things a greater order is drawn later, however far away it is.
    bool cast_shadows = true;  ///< Only opaque and cut-out meshes can.
    /// Drawn over the world however near the world comes, as what the player holds is: a wall at arm's length
    /// would otherwise swallow the hand. Such things still hide one another.
    bool in_front = false;

    static void describe(Schema<Renderer>& schema);

    /// What the slot is drawn with. These three throw on a slot that does not exist.
    Asset<Material> shared_material(int slot = 0) const;
    /// A copy for this renderer alone, made at the first call. It lasts until `set_material`.
    Material& own_material(int slot = 0);
    void set_material(Asset<Material> replacement, int slot = 0);

    virtual int slot_count() const { return 1; }
    /// In the world; empty when there is nothing to draw.
    virtual Aabb bounds() const = 0;
    /// Called for each camera that may see it, and never while the game runs without a picture.
    virtual void draw(DrawList& list) = 0;

protected:
    virtual Asset<Material> default_material(int /*slot*/) const { return Material::flat(); }

private:
    struct Replacement {
        Asset<Material> material;
        Material* own = nullptr;  ///< The same material, when nobody else has it.
    };

    void on_copy(const Component& source) final;
    void on_enable() final;
    void on_disable() final;
    int checked(int slot) const;

    std::map<int, Replacement> replacements_;
};

}  // namespace nw

#pragma once

#include "engine/core/component.hpp"

namespace nw {

class ViewRig;

/// Leans the `ViewRig` on its object to look round a corner while Z or X is held, as far as the walls allow.
class Grel_Peak : public Component {
public:
    float distance = 0.45F;
    float roll = 9;  ///< Degrees.
    float leanTime = 0.15F;

    static void describe(Schema<Grel_Peak>& schema);

private:
    void on_start() override;
    void on_update() override;
    void on_disable() override { lean_ = lean_velocity_ = 0; }

    /// How much of a full lean there is room for, on the left (-1) or the right (1).
    float room_towards(float side) const;

    Ref<ViewRig> rig_;
    float lean_ = 0;
    float lean_velocity_ = 0;
};

}  // namespace nw

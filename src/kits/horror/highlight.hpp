#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

class Renderer;
struct Material;

/// The base of whatever aims at things for the player, on an object below "Player".
class ItemAim : public Component {
public:
    Ref<Object> raycasted_obj;  ///< The last item that it rested on.
};

/// Makes the meshes on and below its object glow while the player aims at it.
class Grel_WithEmission : public Component {
public:
    bool rayed = false;
    Color glow{0.5F, 0.48F, 0.4F, 1};

    static void describe(Schema<Grel_WithEmission>& schema);

private:
    struct Surface {
        Ref<Renderer> renderer;
        int slot;
        Asset<Material> material;
    };

    void on_start() override;
    void on_update() override;

    void light_up();
    void restore();

    Ref<ItemAim> aim_;
    std::vector<Surface> plain_;  ///< What the glowing materials stand in for.
};

}  // namespace nw

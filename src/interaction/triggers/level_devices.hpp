#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

/// A solid box that gives way, for good, once an enemy touches it or the player has let go of it.
class TagPassColider : public Component {
    void on_collision_enter(const Collision& collision) override;
    void on_collision_exit(const Collision& collision) override;
};

/// A pad that carries the player to its partner.
class Teleporter : public Component {
public:
    Ref<Teleporter> destination;
    bool teleported = false;  ///< The player arrived here and has not left yet, so must not be sent back.

    static void describe(Schema<Teleporter>& schema);

private:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

/// Hides an object, perhaps one kept from an earlier scene, when its own scene starts.
class Object_Find_Controller : public Component {
public:
    std::string Find_Go_Name;
    bool HideObject = true;
    Ref<Object> Find_Go;

    static void describe(Schema<Object_Find_Controller>& schema);

private:
    void on_start() override;
};

}  // namespace nw

#pragma once

#include "engine/core/component.hpp"
#include "engine/render/bounds.hpp"

namespace nw {

/// A box of the world whose contents are drawn only from inside it or through a portal. See docs/models.md.
class Room : public Component, public Aabb {
public:
    static void describe(Schema<Room>& schema);

private:
    void on_enable() override;
    void on_disable() override;
};

/// An opening between the rooms that its box touches.
class Portal : public Component, public Aabb {
public:
    Ref<Object> door;  ///< Optional. It shuts the portal while it is shown and stands as it did at first.

    static void describe(Schema<Portal>& schema);

    bool open() const;

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    Vec3 shut_position_{0};
    Quat shut_rotation_ = kNoRotation;
};

}  // namespace nw

#pragma once

#include "engine/core/component.hpp"

namespace nw {

class Grel_Enemy;
class Tavo_HealthManager;
class ViewRig;
class ZelDataManager;

/// On the player's camera holder: when the girl catches the player, the view turns to her face and sinks to its
/// height, as if she had pulled them down to her, and follows her until the screen is black.
class CaughtView : public Component {
public:
    float turnTime = 0.3F;  ///< Seconds to face her.
    float reach = 1;        ///< How much further than her attack range she may stand and still be the one who did it.
    float faceHeight = 0;   ///< Of her eyes above her head's bone.

    static void describe(Schema<CaughtView>& schema);

private:
    void on_start() override;
    void on_update() override;

    /// The girl, when she is close enough to have struck the blow.
    Ref<Object> catcher() const;
    void face(const Object& head);

    Ref<ViewRig> rig_;
    Ref<Tavo_HealthManager> health_;
    Ref<ZelDataManager> state_;
    Ref<Object> head_;     ///< Set while the view is turned to her.
    Vec3 rest_{0};         ///< Where the holder sits on the player.
    bool looked_ = false;  ///< Whether this death's catcher has been looked for.
    float held_ = 0;       ///< Seconds since she caught the player.
    Vec3 face_{0};         ///< Where her face is, followed a little behind as she moves.
};

}  // namespace nw

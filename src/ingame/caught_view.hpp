#pragma once

#include "engine/core/component.hpp"

namespace nw {

class Grel_Enemy;
class Renderer;
class Tavo_HealthManager;
class ViewRig;
class ZelDataManager;

/// On the player's camera holder: when the girl catches the player, the view turns to her face and holds it until the
/// screen is black. What she does then takes her away, so what the player sees is her double: her own body is hidden,
/// and her child "Double" comes from where she struck and flies at the player's face.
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
    /// Puts her double in her place, from where it comes at the player.
    void send_double(Object& girl);
    /// Gives her body back, and her double to her.
    void take_double_back();
    void place_double();
    void face(const Object& head);

    Ref<ViewRig> rig_;
    Ref<Tavo_HealthManager> health_;
    Ref<ZelDataManager> state_;
    Ref<Object> head_;     ///< Set while the view is turned to her.
    Vec3 rest_{0};         ///< Where the holder sits on the player.
    bool looked_ = false;  ///< Whether this death's catcher has been looked for.
    float held_ = 0;       ///< Seconds since she caught the player.
    Vec3 face_{0};         ///< Where her face is, followed a little behind as she moves.

    Ref<Object> girl_;            ///< Whose double is out.
    Ref<Object> double_;          ///< Set while it is out.
    List<Ref<Renderer>> hidden_;  ///< Her own body's, while her double stands in.
    Vec3 struck_from_{0};         ///< Where she stood, in the player's space.
};

}  // namespace nw

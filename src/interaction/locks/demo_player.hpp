#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

class Texture;

/// A bare player for trying locks out: the fire button sends `activateFunction` to whatever the head looks at.
class KeshDemoPlayer_Check : public Component {
public:
    Ref<Object> playerHead;
    std::string activateButton = "Fire1";
    float detectRange = 5;
    std::string activateFunction = "ActivateObject";
    Asset<Texture> activateIcon;
    bool showIcon = false;
    float forwardSpeed = 10;
    Vec3 currentSpeed{0};

    static void describe(Schema<KeshDemoPlayer_Check>& schema);

private:
    void on_update() override;
    void on_fixed_update() override;
    void on_gui() override;
    void aim();
    void glide();
};

}  // namespace nw

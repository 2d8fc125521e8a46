#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

/// Each of these slides a texture over its surface. Speeds are in texture sizes.
namespace nw {

struct Material;
class Renderer;
class SpriteRenderer;

/// Scrolls one material of its renderer, and makes it glow.
class Drellhouse_UVW_Animated : public Component {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    Vec2 uvAnimationRate{1, 0};
    Vec2 uvOffset{0};

    static void describe(Schema<Drellhouse_UVW_Animated>& schema);

private:
    void on_late_update() override;
};

class Pim_UVAnimation : public Component {
public:
    float scrollSpeedX = 0, scrollSpeedY = 0.5F;
    Ref<Renderer> myRenderer;  ///< Its own, from its start.

    static void describe(Schema<Pim_UVAnimation>& schema);

private:
    void on_start() override;
    void on_update() override;
};

/// Scrolls sideways, and tints a mesh.
class UVAnimation : public Component {
public:
    float speed = 0.5F;
    bool Used_2D = false;       ///< It is on a sprite, which is not tinted.
    Ref<SpriteRenderer> sr;     ///< With `Used_2D`, from its start.
    Asset<Material> _material;  ///< That sprite's own material, which scrolls.
    Ref<Renderer> Mesh_r;       ///< Without it.
    float Color_R = 0.5F, Color_G = 0.5F, Color_B = 0.5F, alpha = 0.5F;

    static void describe(Schema<UVAnimation>& schema);

protected:
    void scroll(int axis);

private:
    void on_start() override;
    void on_update() override;
};

/// The same along either axis. The flags name the one that is kept: `offsetY` alone scrolls sideways.
class UV_TextureAnimation : public UVAnimation {
public:
    bool offsetX = false, offsetY = true;

    UV_TextureAnimation() { speed = 0; }
    static void describe(Schema<UV_TextureAnimation>& schema);

private:
    void on_update() override;
};

/// Parallax: up to three layers scroll as `target` moves along x.
class BackGroundController : public Component {
public:
    Ref<Renderer> Background, Midground, Forceground;
    float speedBG = 0, speedMG = 0, speedFG = 0;
    Ref<Object> target;  ///< The main camera when unset.

    static void describe(Schema<BackGroundController>& schema);

protected:
    /// Where `target` was at the start. Scenes call it `startPosX`, or `startPosY` on the one that scrolls upwards.
    float start_position_ = 0;

private:
    void on_start() override;
    void on_update() override;
    virtual int axis() const;
};

/// The same along y.
class BackGroundController_UpDown : public BackGroundController {
public:
    static void describe(Schema<BackGroundController_UpDown>& schema);

private:
    int axis() const override;
};

}  // namespace nw

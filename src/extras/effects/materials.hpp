#pragma once

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace nw {

struct Material;
class Renderer;
class ZelDataStartScene;

/// Slowly makes a surface look wet while it is `Rainy`, and dry again when it is not.
class RainMaterialParameter : public Component {
public:
    Ref<Renderer> RendMat;
    bool Rainy = false;
    float TimeParam_Metalic = 0, TimeParam_Smooth = 0;
    float WantedParam_M = 0, WantedParam_S = 0;        ///< Soaked.
    float EndWantedParam_M = 0, EndWantedParam_S = 0;  ///< Dry.

    static void describe(Schema<RainMaterialParameter>& schema);

private:
    void on_update() override;
};

/// Grows and withdraws a bolt once a second, while the start scene's storm is on. Without that state it does nothing.
class LightningBoltPlay : public Component {
public:
    Ref<Renderer> Target;
    Ref<ZelDataStartScene> Zelds_Ctrl;  ///< Found at its start.

    static void describe(Schema<LightningBoltPlay>& schema);

private:
    void on_start() override;
    void on_update() override;
};

/// Ripples its own renderer, leaving others with the same material as they are.
class StylePopDistortion : public Component {
public:
    Asset<Material> _curMaterial;  ///< Its renderer's own copy.
    float _distortionPow = 0;

    static void describe(Schema<StylePopDistortion>& schema);

private:
    void on_create() override;
    void on_start() override;
};

}  // namespace nw

/*
 * Animates shader properties on materials that belong to one renderer. The rain and lightning
 * classes write a new value in their updates, while the distortion is set once: a copy is made at
 * creation and put on the renderer at the start.
 */
#include "extras/effects/materials.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/renderer.hpp"
#include "ingame/zel_data_start_scene.hpp"

namespace nw {
namespace {

constexpr float kSoakingTime = 20;
constexpr float kDistortionUnit = 0.025F;

}  // namespace

void RainMaterialParameter::describe(Schema<RainMaterialParameter>& schema) {
    schema.add(MEMBERS(RendMat, Rainy, TimeParam_Metalic, TimeParam_Smooth, WantedParam_M, WantedParam_S,
                       EndWantedParam_M, EndWantedParam_S));
}

void RainMaterialParameter::on_update() {
    // A full unit takes 20 seconds, so going from 0 to a soaked value of 0.8 takes 16. Both
    // properties share the step but stop at their own limits.
    const float step = (Rainy ? delta_time() : -delta_time()) / kSoakingTime;
    const auto ramp = [&](std::string_view property, float& value, float soaked, float dry) {
        value += step;
        RendMat->own_material().set_float(property, value);
        value = Rainy ? std::min(value, soaked) : std::max(value, dry);
    };
    ramp("_Metallic", TimeParam_Metalic, WantedParam_M, EndWantedParam_M);
    ramp("_Glossiness", TimeParam_Smooth, WantedParam_S, EndWantedParam_S);
}

void LightningBoltPlay::describe(Schema<LightningBoltPlay>& schema) { schema.add(MEMBERS(Target, Zelds_Ctrl)); }

void LightningBoltPlay::on_start() {
    if (const Ref<Object> state = find("ZelDataStartScene")) Zelds_Ctrl = state->get<ZelDataStartScene>();
}

void LightningBoltPlay::on_update() {
    // When the storm ends, the bolt keeps the last value written.
    if (!Zelds_Ctrl || !Zelds_Ctrl->LightingEffect_Start) return;
    Target->own_material().set_float("_Evolution", ping_pong(elapsed_time(), Material::kFullyEvolved));
}

void StylePopDistortion::describe(Schema<StylePopDistortion>& schema) {
    schema.add(MEMBERS(_curMaterial, _distortionPow));
}

void StylePopDistortion::on_create() {
    // Copies the material itself, not the pointer, so later changes miss the shared one.
    _curMaterial = Asset<Material>(std::make_shared<Material>(*sibling<Renderer>()->shared_material()));
}

void StylePopDistortion::on_start() {
    if (!_curMaterial) return;
    Renderer& renderer = *sibling<Renderer>();
    renderer.set_material(_curMaterial);
    renderer.own_material().set_float("_DistortionPow", _distortionPow * kDistortionUnit);
    // Read back last, so that the field names the material the renderer now uses.
    _curMaterial = renderer.shared_material();
}

}  // namespace nw

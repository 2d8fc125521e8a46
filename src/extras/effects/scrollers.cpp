/*
 * Scrolls textures by changing the offsets of a renderer's own material. Some classes derive the
 * offset from elapsed time, one adds it up frame by frame, and the parallax pair derives it from
 * how far a target has moved. Subclasses reuse the base's code and change only the axis, through
 * scroll() or the virtual axis().
 */
#include "extras/effects/scrollers.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace nw {
namespace {

constexpr int kSideways = 0;
constexpr int kUpwards = 1;

// Keeps the fraction and its sign: 2.75 becomes 0.75 and -1.25 becomes -0.25. On a repeating
// texture whole steps look the same, and the number stays small however long it runs.
void set_wrapped_offset(Renderer& renderer, int axis, float offset) {
    renderer.own_material().texture_offset[axis] = std::fmod(offset, 1.0F);
}

}  // namespace

void Drellhouse_UVW_Animated::describe(Schema<Drellhouse_UVW_Animated>& schema) {
    schema.add(MEMBERS(materialIndex, textureName, uvAnimationRate, uvOffset));
}

void Drellhouse_UVW_Animated::on_late_update() {
    // Counted before the check below, so a hidden renderer shows up again where the scroll would
    // have been.
    uvOffset += uvAnimationRate * delta_time();
    Renderer& renderer = *sibling<Renderer>();
    if (!renderer.enabled()) return;
    Material& material = renderer.own_material(materialIndex);
    material.set_keyword("_EMISSION", true);
    material.set_texture_offset(textureName, uvOffset);
}

void Pim_UVAnimation::describe(Schema<Pim_UVAnimation>& schema) {
    schema.add(MEMBERS(scrollSpeedX, scrollSpeedY, myRenderer));
}

void Pim_UVAnimation::on_start() { myRenderer = sibling<Renderer>(); }

void Pim_UVAnimation::on_update() {
    // Worked out from the whole elapsed time, so changing a speed while it runs makes the texture
    // jump.
    myRenderer->own_material().set_texture_offset("_MainTex", Vec2(scrollSpeedX, scrollSpeedY) * elapsed_time());
}

void UVAnimation::describe(Schema<UVAnimation>& schema) {
    schema.add(MEMBERS(speed, Used_2D, sr, _material, Mesh_r, Color_R, Color_G, Color_B, alpha));
}

void UVAnimation::on_start() {
    if (Used_2D) {
        sr = sibling<SpriteRenderer>();
        // Called for its effect: the sprite gets its own material, which the next line then
        // records.
        sr->own_material();
        _material = sr->shared_material();
    } else {
        Mesh_r = sibling<Renderer>();
        Mesh_r->own_material().set_color("_TintColor", {Color_R, Color_G, Color_B, alpha});
    }
}

void UVAnimation::on_update() { scroll(kSideways); }

void UVAnimation::scroll(int axis) {
    if (!Used_2D) return set_wrapped_offset(*Mesh_r, axis, speed * elapsed_time());
    // A material given to it since then goes onto the sprite, as a copy of the sprite's own.
    if (sr->shared_material() != _material) sr->set_material(_material);
    set_wrapped_offset(*sr, axis, speed * elapsed_time());
    // Read back after the write, which goes through own_material(). Otherwise the next frame could
    // take the sprite's new copy for a change and put the old material back.
    _material = sr->shared_material();
}

void UV_TextureAnimation::describe(Schema<UV_TextureAnimation>& schema) {
    schema.inherit<UVAnimation>();
    schema.add(MEMBERS(offsetX, offsetY));
}

void UV_TextureAnimation::on_update() {
    // With both flags set, or neither, the texture stands still.
    if (offsetX != offsetY) scroll(offsetY ? kSideways : kUpwards);
}

void BackGroundController::describe(Schema<BackGroundController>& schema) {
    schema.add(MEMBERS(Background, Midground, Forceground, speedBG, speedMG, speedFG, target));
    schema.add_as("startPosX", &BackGroundController::start_position_);
}

// Lists the fields again instead of inheriting the base's schema, because the start position goes
// by another name here.
void BackGroundController_UpDown::describe(Schema<BackGroundController_UpDown>& schema) {
    schema.add(MEMBERS(Background, Midground, Forceground, speedBG, speedMG, speedFG, target));
    schema.add_as("startPosY", &BackGroundController_UpDown::start_position_);
}

int BackGroundController::axis() const { return kSideways; }
int BackGroundController_UpDown::axis() const { return kUpwards; }

void BackGroundController::on_start() {
    if (!target) target = &Camera::main()->object();
    // axis() is virtual, so this one start serves both directions.
    start_position_ = target->position()[axis()];
}

void BackGroundController::on_update() {
    // Depends on place, not time: 3 units of travel at speed 0.1 shift a layer by 0.3, and going
    // back undoes it.
    const float travelled = target->position()[axis()] - start_position_;
    if (Background) set_wrapped_offset(*Background, axis(), travelled * speedBG);
    if (Midground) set_wrapped_offset(*Midground, axis(), travelled * speedMG);
    if (Forceground) set_wrapped_offset(*Forceground, axis(), travelled * speedFG);
}

}  // namespace nw

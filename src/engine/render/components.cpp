/*
 * Registers the render components and hooks particle painting into the overlay.
 */
#include "engine/render/components.hpp"

#include "engine/core/registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_effects.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model_instance.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/rooms.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace nw::render {

void register_components(Registry& registry) {
    registry.add<Camera, BloomEffect, GlitchEffect, MotionBlur>();
    registry.add<Light, SceneLighting, Room, Portal>();
    registry.add<ModelInstance, MeshRenderer, SpriteRenderer, ParticleSystem>();
    // One static function paints for all particle systems, so it is added here once and not by
    // each component. `graphics()` must therefore be usable by the time of registration.
    graphics().add_painter(OverlayLayer::Particles, ParticleSystem::paint_all_on_screen);
}

}  // namespace nw::render

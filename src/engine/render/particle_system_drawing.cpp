/*
 * Turns live particles into quads that face the viewer, along one of two paths. World and local
 * systems go through `draw` into a camera's list; screen systems are gathered by
 * `paint_all_on_screen`, sorted and painted into the overlay. Both paths take corners from
 * `corners_of` and tint from `color_of`, and the corners stay in the particles' own space until
 * the caller applies its matrix.
 */
#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/particle_system.hpp"

namespace nw {
namespace {

constexpr float kReferenceHeight = 720;

Image soft_dot() {
    constexpr int kSide = 32;
    Image dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres map to -1 to 1 on both axes. At pixel (0, 0) each is 0.5 / 16 - 1,
            // about -0.97, which makes a length of 1.37, and the clamp turns the negative rest
            // into 0.
            const float inside = clamp01(1 - glm::length((Vec2(x, y) + 0.5F) / (kSide / 2.0F) - 1.0F));
            dot.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * smooth_step(0, 1, inside))};
        }
    }
    return dot;
}

/// What all particle systems of a world share.
struct ParticleDefaults : System {
    std::shared_ptr<Texture> dot = std::make_shared<Texture>(soft_dot());
    // A copy, because the constructor changes its blend and the flat material itself also serves
    // systems that are not additive.
    std::shared_ptr<Material> additive = std::make_shared<Material>(*Material::flat());

    ParticleDefaults() { additive->blend = Material::Blend::Additive; }
};

// With three keys, a progress of 0.75 gives place 1.5, halfway between keys 1 and 2. At 1 it lands
// on the last key, where the `min` keeps the second index in range.
template <class T>
T over_life(const List<T>& keys, float progress, T fallback) {
    if (keys.empty()) return fallback;
    const float place = progress * static_cast<float>(keys.count() - 1);
    const int key = static_cast<int>(place);
    return mix(keys[key], keys[std::min(key + 1, keys.count() - 1)], glm::fract(place));
}

}  // namespace

Asset<Material> ParticleSystem::default_material(int) const {
    return additive ? Asset<Material>(system_of<ParticleDefaults>().additive) : Material::flat();
}

const Texture& ParticleSystem::picture() const { return texture ? *texture : *system_of<ParticleDefaults>().dot; }

Mat4 ParticleSystem::particles_to_world() const {
    return space == Space::World ? Mat4(1) : compose(object().position(), object().rotation(), Vec3(1));
}

Color ParticleSystem::color_of(const Particle& particle) const {
    return over_life(colors, particle.age / particle.lifetime, kWhite);
}

std::array<Vec3, 4> ParticleSystem::corners_of(const Particle& particle, Quat facing) const {
    const Vec2 proportions = picture().size() / picture().size().y;
    Vec2 half = proportions * over_life(scales, particle.age / particle.lifetime, Vec2(1)) * (particle.size / 2);
    Vec2 up{std::sin(glm::radians(particle.angle)), std::cos(glm::radians(particle.angle))};
    // The velocity is turned into the viewer's frame and its depth dropped. A streak overrides the
    // angle; without one, or when flying straight at the viewer, the travel is zero, cannot be
    // normalized, and the angle stands.
    if (const Vec2 travel = glm::conjugate(facing) * particle.velocity * streak; travel != Vec2(0)) {
        up = normalized(travel);
        half.y += glm::length(travel) / 2;
    }
    const Vec3 across = facing * Vec3(up.y, -up.x, 0) * half.x;
    const Vec3 along = facing * Vec3(up, 0) * half.y;
    const Vec3 middle = particle.position;
    return {middle - across + along, middle + across + along, middle + across - along, middle - across - along};
}

Aabb ParticleSystem::bounds() const {
    if (space == Space::Screen || particles_.empty()) return {};
    Aabb box;
    for (const Particle& particle : particles_) box.add(particle.position);
    // Starts at 1, so scales below that never shrink the box. Size 2, growth 1.5 and a picture
    // twice as wide as high give a margin of 6, while half such a quad's width is 3.
    float growth = 1;
    for (const Vec2 scale : scales) growth = std::max({growth, scale.x, scale.y});
    const float widest = std::max(picture().size().x / picture().size().y, 1.0F);
    return box.grown(size.y * growth * widest + speed.y * streak).transformed(particles_to_world());
}

void ParticleSystem::draw(DrawList& list) {
    if (space == Space::Screen) return;
    const Material& look = *shared_material();
    const Mat4 to_world = particles_to_world();
    // `to_world` will turn a local system's corners by the object's rotation, so that is undone
    // here first; otherwise the quads would tilt away from the camera.
    const Quat facing =
        glm::conjugate(space == Space::World ? kNoRotation : object().rotation()) * list.view_rotation();
    for (const Particle& particle : particles_) {
        auto corners = corners_of(particle, facing);
        for (Vec3& corner : corners) corner = to_world * Vec4(corner, 1);
        list.add_quad(look, &picture(), corners, color_of(particle));
    }
}

void ParticleSystem::paint(Overlay& overlay) const {
    const float height = overlay.size().y;
    // On a screen 1080 high the scale is 1.5, so a size of 20 covers 30 pixels.
    const Mat4 to_screen = compose(object().position(), object().rotation(), Vec3(height / kReferenceHeight));
    overlay.set_additive(additive);
    for (const Particle& particle : particles_) {
        const auto corners = corners_of(particle, kNoRotation);
        std::array<OverlayVertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 point = to_screen * Vec4(corners[i], 1);
            // Flips the height, as the object's position counts from the bottom: 100 on a screen
            // 1080 high becomes 980.
            quad[i] = {{point.x, height - point.y}, kQuadUv[i], color_of(particle)};
        }
        overlay.add(quad, &picture());
    }
}

void ParticleSystem::paint_all_on_screen(Overlay& overlay) {
    std::vector<const ParticleSystem*> systems;
    for (const Renderer* renderer : graphics().renderers) {
        if (typeid(*renderer) != typeid(ParticleSystem)) continue;
        const auto* system = static_cast<const ParticleSystem*>(renderer);
        if (system->space == Space::Screen) systems.push_back(system);
    }
    // Stable, so systems of equal order keep the sequence of the renderers' list.
    std::ranges::stable_sort(systems, {}, &ParticleSystem::order);
    for (const ParticleSystem* system : systems) system->paint(overlay);
}

}  // namespace nw

#pragma once

#include <vector>

#include "engine/render/renderer.hpp"

namespace nw {

class Overlay;

/// Sends out small pictures that face the camera. A pair of numbers is a range that each particle draws from.
class ParticleSystem : public Renderer {
public:
    /// On the screen, the object's position is in pixels from the bottom left, as a widget's or a pointer's is, and all
    /// other lengths are those of a screen that is 720 high.
    enum class Space {
        World,   ///< Particles stay behind when the object moves.
        Local,   ///< They move with it.
        Screen,  ///< They move with it, over the widgets.
    };

    Space space = Space::World;
    Asset<Texture> texture;  ///< With none, a soft dot.
    bool additive = false;

    bool play_on_start = true;
    bool loop = false;
    bool prewarm = false;  ///< It starts as if it had been playing for a while.
    bool unscaled_time = false;
    bool destroy_when_done = false;  ///< Its object goes once it and the systems below it have played out.
    float delay = 0;
    float duration = 1;
    int burst = 0;   ///< Particles at the start of each round.
    float rate = 0;  ///< And a second, throughout it.

    Vec3 box{0};  ///< The size of the space around the object in which particles appear.
    Vec3 direction = kUp;
    float spread = 0;  ///< Degrees off the direction; 180 is every way.
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};  ///< The height. The width follows the texture.
    Vec2 angle{0};
    Vec2 spin{0};

    Vec3 gravity{0};
    float drag = 0;
    float streak = 0;    ///< Stretches each particle along the way that it travels in so many seconds.
    List<Color> colors;  ///< Spread evenly over a particle's life.
    List<Vec2> scales;   ///< The same for its width and height.

    static void describe(Schema<ParticleSystem>& schema);

    /// These two include the systems on the objects below. Stopping lets the particles that are out live on.
    void play();
    void stop();

    bool playing() const { return emitting_ || !particles_.empty(); }
    int particle_count() const { return static_cast<int>(particles_.size()); }

    Aabb bounds() const override;
    void draw(DrawList& list) override;
    static void paint_all_on_screen(Overlay& overlay);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
    };

    void on_start() override;
    void on_late_update() override;
    Asset<Material> default_material(int slot) const override;

    void begin();
    void advance(float seconds);
    void emit_due(float seconds);
    void emit();
    bool played_out() const;

    Mat4 particles_to_world() const;
    const Texture& picture() const;
    Color color_of(const Particle& particle) const;
    std::array<Vec3, 4> corners_of(const Particle& particle, Quat facing) const;
    void paint(Overlay& overlay) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool has_played_ = false;
    bool burst_due_ = false;
    float round_time_ = 0;  ///< Negative during the delay.
    float owed_ = 0;        ///< The part of a particle that the rate has built up.
};

/// Shows and plays a fresh, unturned copy of an object that has a particle system. The template may be hidden.
Object& play_copy_of(const Object& effect, Vec3 position);

}  // namespace nw

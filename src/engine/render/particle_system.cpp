/*
 * Runs particle effects. Each late update calls `advance`, which moves and ages the living
 * particles, drops the expired ones and then lets `emit_due` make new ones. `begin` only resets
 * the clock and the flags, so particles from an earlier run live on. `play` and `stop` reach the
 * systems on child objects too, hidden ones included.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/graphics.hpp"

namespace nw {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr float kShortestTime = 0.01F;
constexpr float kPrewarmStep = 0.05F;
constexpr int kMostPrewarmSteps = 400;

float pick(Vec2 range) { return graphics().random.number(range.x, range.y); }

/// Evenly within the cone, or on the screen within the fan.
Vec3 scatter(Vec3 direction, float degrees, bool flat) {
    if (flat) return turn_about(kForward, pick({-degrees, degrees})) * normalized(direction);
    // The cosine is picked evenly, not the angle, since equal steps of it cover equal areas of a
    // sphere. An even angle would crowd the middle.
    const float along = pick({std::cos(glm::radians(degrees)), 1});
    const Vec3 aside = turn_about(kForward, pick({0, 360})) * kRight * std::sqrt(std::max(1 - along * along, 0.0F));
    return look_rotation(direction) * (aside + kForward * along);
}

}  // namespace

void ParticleSystem::describe(Schema<ParticleSystem>& schema) {
    schema.inherit<Renderer>();
    schema.add(MEMBERS(space, texture, additive));
    schema.add(MEMBERS(play_on_start, loop, prewarm, unscaled_time, destroy_when_done, delay, duration, burst, rate));
    schema.add(MEMBERS(box, direction, spread, lifetime, speed, size, angle, spin));
    schema.add(MEMBERS(gravity, drag, streak, colors, scales));
    schema.add(MEMBERS(play, stop));
}

void ParticleSystem::play() {
    for (const auto& system : object().get_all_in_children<ParticleSystem>(Hidden::Include)) system->begin();
}

void ParticleSystem::stop() {
    for (const auto& system : object().get_all_in_children<ParticleSystem>(Hidden::Include)) {
        system->emitting_ = false;
        // Keeps `on_start` from beginning a system that was stopped before it started.
        system->has_played_ = true;
    }
}

void ParticleSystem::on_start() {
    if (play_on_start && !has_played_) begin();
}

void ParticleSystem::on_late_update() {
    advance(unscaled_time ? unscaled_delta_time() : delta_time());
    if (destroy_when_done && played_out()) object().destroy();
}

bool ParticleSystem::played_out() const {
    // Without `has_played_`, a system still waiting for its first play would count as done and be
    // destroyed.
    return has_played_ && !playing() &&
           std::ranges::none_of(object().get_all_in_children<ParticleSystem>(),
                                [](const auto& system) { return system->playing(); });
}

void ParticleSystem::begin() {
    emitting_ = has_played_ = burst_due_ = true;
    // The delay is counted up from below zero, and nothing is emitted until zero is reached.
    round_time_ = -delay;
    owed_ = 0;
    if (!prewarm) return;
    // Long enough for the longest-lived particle to run its course, but at most 400 steps of 0.05,
    // or 20 seconds.
    const int steps = std::min(static_cast<int>(lifetime.y / kPrewarmStep), kMostPrewarmSteps);
    for (int step = 0; step < steps; ++step) advance(kPrewarmStep);
}

void ParticleSystem::advance(float seconds) {
    // An exponential makes the slowing independent of the frame rate: two half steps keep as much
    // speed as a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the ageing, so that new particles begin at age 0 where they were emitted.
    if (emitting_) emit_due(seconds);
}

void ParticleSystem::emit_due(float seconds) {
    // Time spent in the delay earns nothing: a step from -0.1 to 0.1 pays for 0.1 seconds.
    const float before = std::max(round_time_, 0.0F);
    round_time_ += seconds;
    if (round_time_ < 0) return;

    if (std::exchange(burst_due_, false)) owed_ += static_cast<float>(burst);
    // Fractions carry over between steps. At a rate of 10 and steps of 0.016, each adds 0.16, so
    // the seventh makes a particle and leaves 0.12. A loop is not cut off at `duration`, as the
    // excess is the start of its next round.
    owed_ += rate * ((loop ? round_time_ : std::min(round_time_, duration)) - before);
    for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) emit();
    // Drops whole particles that the limit held back, so they do not pour out once there is room.
    owed_ = glm::fract(owed_);

    if (round_time_ < duration) return;
    emitting_ = burst_due_ = loop;
    // The lower bound keeps a duration of zero from wrapping by nothing.
    round_time_ = repeat(round_time_, std::max(duration, kShortestTime));
}

void ParticleSystem::emit() {
    const Vec2 either_way{-0.5F, 0.5F};
    Vec3 position = Vec3{pick(either_way), pick(either_way), pick(either_way)} * box;
    Vec3 heading = scatter(direction, spread, space == Space::Screen);
    // World particles are placed once, at birth, and stay behind when the object moves on.
    if (space == Space::World) {
        position = object().point_to_world(position);
        heading = object().rotation() * heading;
    }
    particles_.push_back({.position = position,
                          .velocity = heading * pick(speed),
                          .age = 0,
                          .lifetime = std::max(pick(lifetime), kShortestTime),
                          .size = pick(size),
                          .angle = pick(angle),
                          .spin = pick(spin)});
}

Object& play_copy_of(const Object& effect, Vec3 position) {
    Object& copy = copy_of(effect, position, kNoRotation);
    copy.show();
    // The effect needs a `ParticleSystem` on its own object, as the result is used unchecked.
    // Playing now also means that `on_start` will not begin it again.
    copy.get<ParticleSystem>()->play();
    return copy;
}

}  // namespace nw

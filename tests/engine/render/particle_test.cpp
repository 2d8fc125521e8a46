/*
 * Runs particle systems in game time and checks how many particles live, when a system counts as
 * done, and where particles appear. The counts follow from rate, delay and lifetime, so the waits
 * are chosen around those.
 */
#include "engine/render/particle_system.hpp"
#include "picture_test.hpp"

namespace nw {
namespace {

using Particles = PictureTest;

TEST_F(Particles, AnEffectPlaysWithItsChildrenAndGoesWhenAllAreDone) {
    stage(R"(
Effect:
  ParticleSystem: {play_on_start: false, burst: 5, duration: 0.1, lifetime: 0.5, destroy_when_done: true}
  children:
    Smoke: {ParticleSystem: {play_on_start: false, delay: 0.5, rate: 10, duration: 1.05, lifetime: 2}}
)");
    auto &effect = on<ParticleSystem>("Effect"), &smoke = on<ParticleSystem>("Smoke");
    wait(1);
    EXPECT_EQ(effect.particle_count(), 0);
    effect.play();
    wait(0.4F);
    EXPECT_EQ(effect.particle_count(), 5);
    EXPECT_EQ(smoke.particle_count(), 0);
    // Two seconds after play(), the burst has outlived its 0.5. Smoke emitted from 0.5 to 1.55 at
    // 10 per second, which gives 10 whole particles, and the first of them lives until about 2.6.
    wait(1.6F);
    EXPECT_EQ(effect.particle_count(), 0);
    EXPECT_EQ(smoke.particle_count(), 10);
    play("wait 2 \n expect gone Effect");
}

TEST_F(Particles, ALoopRunsUntilStoppedAndStandsStillWithTime) {
    stage("Rain: {ParticleSystem: {loop: true, prewarm: true, duration: 0.3, rate: 100, lifetime: 1}}");
    auto& rain = on<ParticleSystem>("Rain");
    frames(1);
    // Prewarming fills the first frame with the steady count, rate times lifetime: 100 * 1.
    EXPECT_NEAR(rain.particle_count(), 100, 6);
    wait(3);
    EXPECT_NEAR(rain.particle_count(), 100, 3);

    rain.stop();
    set_time_scale(0);
    wait(2);
    // Stopping ends the emission, but the system plays until its last particle dies, and with time
    // at 0 none ages.
    EXPECT_TRUE(rain.playing());
    set_time_scale(1);
    wait(1.1F);
    EXPECT_FALSE(rain.playing());
}

TEST_F(Particles, TheyFlyInTheWorldAndShowOnTheScreenWhereItWasTouched) {
    stage(R"(
Spark: {position: [0, 0, 5], ParticleSystem: {burst: 1, lifetime: 9, speed: 1, direction: [1, 0, 0], colors: [[0, 1, 0]]}}
Touch: {ParticleSystem: {space: Screen, burst: 1, lifetime: 9, size: 80, colors: [[1, 0, 0]]}}
)");
    object("Touch").set_position({40, 30, 0});
    wait(2);
    object("Spark").translate({0, 2, 0});
    draw();
    EXPECT_EQ(hue(at({2, 0, 5})), "g");
    EXPECT_EQ(hue(at({0, 0, 5})), "");
    // Screen positions count from the bottom and picture rows from the top: 30 becomes row 149.
    EXPECT_EQ(hue(picture_.at(40, 150)), "r");
    EXPECT_EQ(hue(picture_.at(40, 30)), "");
}

}  // namespace
}  // namespace nw

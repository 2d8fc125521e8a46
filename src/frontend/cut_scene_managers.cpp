/*
 * Sets the ambient light and fog of the opening and closing scenes from the player's stored
 * brightness. Both managers do this once on start through `light_scene`, each with its own table
 * of three levels, and can be asked to do it again through `Brightness_Check`.
 */
#include "frontend/cut_scene_managers.hpp"

#include "engine/core/schema.hpp"
#include "engine/render/scene_lighting.hpp"
#include "frontend/stored_values.hpp"
#include "ingame/ad_rules.hpp"
#include "services/fb_ad_mob.hpp"
#include "services/fb_auth.hpp"

namespace nw {
namespace {

struct Lighting {
    float ambient;
    Color fog;
};

using ByBrightness = std::array<Lighting, 3>;

constexpr Color kDarkFog{0.1568628F, 0.1529412F, 0.1607843F, 1};
// Rows run from the darkest to the brightest level, and the end scene's table is dimmer than this
// one except for the shared dark fog.
constexpr ByBrightness kStartLighting{
    {{0.3389655F, kDarkFog}, {0.4089655F, Color::grey(0.2164706F)}, {0.5089655F, Color::grey(0.2760784F)}}};
constexpr ByBrightness kEndLighting{
    {{0.2724138F, kDarkFog}, {0.3589655F, Color::grey(0.2064706F)}, {0.4589655F, Color::grey(0.2560784F)}}};

void light_scene(const ByBrightness& table) {
    // Brightness counts from 1: a stored 2 picks the second row, which at the start means an
    // ambient grey of 0.4089655. A value outside 1 to 3 makes `at` throw.
    const Lighting& lighting = table.at(stored_brightness() - 1);
    scene_lighting().ambient_color = Color::grey(lighting.ambient);
    scene_lighting().fog_color = lighting.fog;
}

}  // namespace

void GameStartManager::describe(Schema<GameStartManager>& schema) { schema.add(MEMBERS(Brightness_Check)); }

void GameStartManager::on_start() {
    if (ads_surely_allowed()) FBAdMob::HideBanner();
    Brightness_Check();
}

void GameStartManager::Brightness_Check() { light_scene(kStartLighting); }

void GameEndManager::describe(Schema<GameEndManager>& schema) { schema.add(MEMBERS(Brightness_Check)); }

void GameEndManager::on_start() {
    FBAuth::OnClickLogEvent_StringStart("GameEndScene");
    Brightness_Check();
}

void GameEndManager::Brightness_Check() { light_scene(kEndLighting); }

}  // namespace nw

/*
 * Runs the flashlight frame by frame: it serves reloads and switching, drains the charge, shades
 * the light, and picks the clip for the arms. `Draw` and `Putdown` are routines marked by `IsDraw`
 * and `IsPutDown`, which hold off further switching and take precedence over the walking clips.
 * `usingFlashlight` is not set by the switch but read each frame from whether the arms are active.
 * Apart from bought batteries, `on_update` does nothing until `b_Get_FlashLight` is set.
 */
#include "interaction/equipment/flashlight.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/zel_data_manager.hpp"
#include "interaction/hints.hpp"
#include "interaction/items/inventory.hpp"
#include "interaction/view_flags.hpp"
#include "kits/first_person/first_person_controller.hpp"
#include "kits/horror/lamps.hpp"

namespace nw {
namespace {

constexpr float kChargePerBattery = 20;
// The highest charge from which a whole battery still fits: 80 + 20 = 100.
constexpr float kMostChargeToReload = 80;
constexpr float kLeastChargeToWaver = 25;
// A share of `MaxHealth`, unlike the fixed charge above; the two meet at 25 when `MaxHealth` is
// 100.
constexpr float kLowShare = 0.25F;
constexpr float kLowChargeWave = 0.5F;
// The least and the greatest random addition to the intensity.
constexpr Vec2 kLowChargeJitter{0.1F, 1};
/// The light comes on this long before the arm is fully up.
constexpr float kLightLead = 0.35F;
constexpr float kLightOffDelay = 1;
constexpr float kGaitFade = 0.3F;

}  // namespace

void Grel_Flashlight::describe(Schema<Grel_Flashlight>& schema) {
    schema.add(MEMBERS(five_battery, hasFlashlight, usingFlashlight, health, MaxHealth, DecreaseSpeed, battery_quantity,
                       WasNotCharge));
    schema.add(MEMBERS(lightSource, baseIntensity, duration, alpha, Enabled));
    schema.add(MEMBERS(ArmsAnims, WalkName, RunName, IdleName, DrawName, PutDownName, DrawLenght, UnDrawLenght, IsWalk,
                       IsRun, IsIdle, IsDraw, IsPutDown));
    schema.add(MEMBERS(DrawSound, PutDownSound, ChangeBattery, NoBattery, volumeSound));
    schema.add(MEMBERS(FlashLight_Init_Set, HasFlashlight, AddBattery));
}

void Grel_Flashlight::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    GCI_Ctrl = component_on<GameController_InGame>("GameManagerr");
    Player = find("Player");
    inventoryScript = Player->get<Grel_SimpleInventory>();
    // The clips' own lengths time `Draw` and `CompletePutDown`, replacing whatever the fields
    // held.
    DrawLenght = arms().state(DrawName).length();
    UnDrawLenght = arms().state(PutDownName).length();
    // Taken before `shade_light` first changes the intensity, as the waver is built around this
    // value.
    baseIntensity = lightSource->intensity;
    battery_quantity = Zeld_Ctrl->Battery_Num;
    DecreaseSpeed = Zeld_Ctrl->BN_DecreaseSpeed;
    FlashLight_Init_Set();
}

void Grel_Flashlight::FlashLight_Init_Set() {
    flashlightInfo = find("c_flashlight");
    batteryInfo = find("c_battery");
    InteractText = find("t_flashlight");
    gauge_.find_objects();
}

void Grel_Flashlight::HasFlashlight() {
    show_hint();
    fade_in(*flashlightInfo);
    start(FadeOutInfoFlashlight());
    hasFlashlight = true;
    start(Draw());
}

void Grel_Flashlight::AddBattery() {
    show_hint();
    // With full pockets the hint still shows, but the count and the battery info stay as they are.
    if (battery_quantity >= kMaxSpares) return;
    ++battery_quantity;
    fade_in(*batteryInfo);
    start(FadeOutInfoBattery());
}

void Grel_Flashlight::on_update() {
    // Comes before the test below, so bought batteries are taken up even while `b_Get_FlashLight`
    // is unset.
    take_bought_batteries();
    if (!Zeld_Ctrl->b_Get_FlashLight) return;

    note_full_pockets();
    if (!hasFlashlight) refuse_without_flashlight();
    // Above 25 the flicker component works; from 25 down it is switched off, leaving the
    // unsteadiness to `shade_light`.
    if (usingFlashlight && Enabled) set_flicker(health > kLeastChargeToWaver);
    if (hasFlashlight) reload_on_request();
    drain();
    shade_light();
    usingFlashlight = ArmsAnims->active();
    // A reload can overshoot `MaxHealth` and a drain can fall below 0, so the charge is bounded
    // after both and before the HUD shows it.
    health = std::min(std::max(health, 0.0F), MaxHealth);
    battery_quantity = std::clamp(battery_quantity, 0.0F, kMaxSpares);
    update_hud();
    // A HUD press made while the arms are moving or the hands are busy is not read here, so it
    // stays set and is served afterwards.
    if (hasFlashlight && !IsDraw && !IsPutDown && !hands_are_busy()) switch_on_request();
    follow_gait();
    if (ArmsAnims->shown()) animate_arms();
}

void Grel_Flashlight::take_bought_batteries() {
    // The stored count replaces the current one and is not added to it.
    if (std::exchange(Zeld_Ctrl->b_Get_BatteryFullCharge, false)) battery_quantity = Zeld_Ctrl->Battery_Num;
}

void Grel_Flashlight::note_full_pockets() const {
    if (battery_quantity > 0) five_battery = battery_quantity >= kMaxSpares;
}

void Grel_Flashlight::refuse_without_flashlight() {
    if (switch_requested()) show_hint();
}

void Grel_Flashlight::reload_on_request() {
    const bool requested = input().went_down(Key::Q) || GCI_Ctrl->ButtonFL_Reload;
    if (!requested) return;
    WasNotCharge = battery_quantity > 0;
    if (!WasNotCharge) {
        show_hint();
        play(NoBattery);
    } else if (health <= kMostChargeToReload) {
        --battery_quantity;
        play(ChangeBattery);
        health += kChargePerBattery;
    } else {
        // Returns before the HUD's request is cleared: pressed at a charge of 90, it is served by
        // itself once the charge has drained to 80.
        return;
    }
    GCI_Ctrl->ButtonFL_Reload = false;
}

void Grel_Flashlight::drain() {
    if (lightSource->running() && health > 0) health -= delta_time() * DecreaseSpeed;
}

void Grel_Flashlight::shade_light() {
    if (health < kLowShare * MaxHealth && lightSource->enabled()) {
        // Starts from `baseIntensity` each time, so the changes don't add up. With a base of 2 the
        // result lies between 1.6 (2 - 0.5 + 0.1) and 3.5 (2 + 0.5 + 1). A `duration` of 0.2 gives
        // five waves a second.
        const float wave = kLowChargeWave * std::cos(2 * kPi * elapsed_time() / duration);
        lightSource->intensity = baseIntensity + wave + random_float(kLowChargeJitter.x, kLowChargeJitter.y);
    }
    // The test avoids dividing by a zero `MaxHealth`. A charge of 50 out of 100 gives a half grey
    // with an alpha of 0.5.
    const float level = MaxHealth > 0 ? clamp01(alpha / MaxHealth) : 0;
    lightSource->color = Color::grey(level).with_alpha(level);
    alpha = health;
}

void Grel_Flashlight::update_hud() {
    GCI_Ctrl->BatteryOn->set_active(health > 0);
    GCI_Ctrl->FlashOn->set_active(usingFlashlight);
    if (!gauge_.find_objects()) return;
    gauge_.show_charge(health);
    gauge_.show_spares(battery_quantity, kMaxSpares);
    gauge_.fade(hasFlashlight);
}

void Grel_Flashlight::switch_on_request() {
    if (switch_requested()) start(usingFlashlight ? Putdown() : Draw());
}

bool Grel_Flashlight::switch_requested() const {
    // Asking also clears the HUD's button, so a second call in the same frame would miss that
    // press. The two callers exclude each other through `hasFlashlight`.
    return std::exchange(GCI_Ctrl->ButtonFL, false) || input().went_down(Key::F);
}

bool Grel_Flashlight::hands_are_busy() const {
    return ViewFlags::hands_are_busy() || (inventoryScript && inventoryScript->open);
}

void Grel_Flashlight::follow_gait() {
    const FirstPersonController& legs = *Player->get<FirstPersonController>();
    const bool at_ease = hands_are_busy();
    const bool moving = legs.velocity() != Vec3(0);
    IsRun = !at_ease && legs.isRunning && legs.CanRun;
    // Also covers a player who tries to run while `CanRun` is false: the arms walk.
    IsWalk = !at_ease && !IsRun && (moving || legs.isRunning);
    // `IsRun` and `IsIdle` can both be true, when running is requested but the velocity is zero.
    // `animate_arms` tests `IsIdle` first, so the arms then rest.
    IsIdle = at_ease || (!moving && !IsWalk);
}

void Grel_Flashlight::animate_arms() const {
    if (IsPutDown || IsDraw) {
        arms().play(IsPutDown ? PutDownName : DrawName, Stop::All);
        return;
    }
    const std::string& gait = IsIdle ? IdleName : IsRun ? RunName : WalkName;
    arms().state(gait).wrap = Wrap::Loop;
    arms().cross_fade(gait, kGaitFade, Stop::All);
}

Animation& Grel_Flashlight::arms() const { return *ArmsAnims->get<Animation>(); }

Routine Grel_Flashlight::Draw() {
    IsDraw = true;
    ArmsAnims->show();
    // Picks the clip by `IsDraw`, which must therefore be set before. Calling it here starts the
    // draw without waiting for the next `on_update`.
    animate_arms();
    play(DrawSound);
    // A clip of 1.5 seconds lights up after 1.15. `IsDraw` ends then too, so the gait's cross-fade
    // overlaps the last of the clip.
    co_await seconds(DrawLenght - kLightLead);

    IsDraw = false;
    lightSource->set_enabled(true);
    set_flicker(Enabled);
}

Routine Grel_Flashlight::Putdown() {
    IsPutDown = true;
    // Runs alongside the wait below: the light goes out after `kLightOffDelay`, while the arms are
    // hidden and `IsPutDown` is cleared after the clip's length.
    start(CompletePutDown());
    co_await seconds(kLightOffDelay);

    lightSource->set_enabled(false);
    play(PutDownSound);
    if (Enabled) set_flicker(false);
}

Routine Grel_Flashlight::CompletePutDown() {
    co_await seconds(UnDrawLenght);
    IsPutDown = false;
    ArmsAnims->hide();
}

void Grel_Flashlight::set_flicker(bool on) const {
    // The flicker component is optional; a light without one is left alone.
    if (const Ref<Grel_LightFlicker> flicker = lightSource->sibling<Grel_LightFlicker>()) flicker->set_enabled(on);
}

void Grel_Flashlight::play(const Sound& sound) const { sibling<AudioSource>()->play_one_shot(sound, volumeSound); }

void Grel_Flashlight::show_hint() {
    fade_in(*InteractText);
    start(FadeOutText());
}

Routine Grel_Flashlight::FadeOutText() { co_await fade_out_later(InteractText); }

Routine Grel_Flashlight::FadeOutInfoFlashlight() { co_await fade_out_later(flashlightInfo); }

Routine Grel_Flashlight::FadeOutInfoBattery() { co_await fade_out_later(batteryInfo); }

}  // namespace nw

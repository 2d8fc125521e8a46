/*
 * Sounds the player's steps and landings, and passes the speeds of the ground to the
 * `FirstPersonController`. Zones are kept in order of entry, and the newest names the ground. Each
 * update compares the controller's whole steps with those already heard. `groundTypes` needs at
 * least one entry, because creation already reads the first.
 */
#include "kits/first_person/footsteps.hpp"

#include <algorithm>

#include "engine/core/fault.hpp"
#include "engine/core/random.hpp"
#include "engine/core/schema.hpp"
#include "engine/physics/collider.hpp"
#include "kits/first_person/first_person_controller.hpp"

namespace nw {
namespace {

constexpr float kAudibleFallTime = 0.3F;
constexpr float kPitchSpread = 0.06F;

}  // namespace

void GroundType::describe(Schema<GroundType>& schema) {
    schema.add(MEMBERS(name, footstepsounds, walkSpeed, runSpeed, canRunHere));
}

void GroundZone::describe(Schema<GroundZone>& schema) { schema.add(MEMBERS(ground)); }

void Grel_Footsteps::describe(Schema<Grel_Footsteps>& schema) {
    schema.add(MEMBERS(groundTypes, source, landSound, walkVolume, runVolume, setGroundType));
}

void Grel_Footsteps::on_create() {
    legs_ = sibling<FirstPersonController>();
    follow_zones();
}

void Grel_Footsteps::setGroundType(const std::string& name) {
    const auto ground = std::ranges::find(groundTypes, name, &GroundType::name);
    // Thrown before anything is changed, so the former ground stays in force.
    if (ground == groundTypes.end()) throw Fault("there is no ground type \"" + name + "\"");
    ground_ = static_cast<int>(ground - groundTypes.begin());
    legs_->walkSpeed = ground->walkSpeed;
    legs_->runSpeed = ground->runSpeed;
    legs_->CanRun = ground->canRunHere;
}

void Grel_Footsteps::on_trigger_enter(Collider& other) {
    if (const Ref<GroundZone> zone = other.sibling<GroundZone>()) {
        zones_.push_back(zone);
        follow_zones();
    }
}

void Grel_Footsteps::on_trigger_exit(Collider& other) {
    // Drops emptied references along with the zone just left. Leaving the older of two overlapping
    // zones keeps the newer one's ground; leaving the newer returns to the older.
    const auto left = [&](const Ref<GroundZone>& zone) { return !zone || zone == other.sibling<GroundZone>(); };
    if (std::erase_if(zones_, left) > 0) follow_zones();
}

void Grel_Footsteps::follow_zones() { setGroundType(zones_.empty() ? groundTypes[0].name : zones_.back()->ground); }

void Grel_Footsteps::on_update() {
    if (!legs_->grounded()) {
        air_time_ += delta_time();
        return;
    }
    // The air time is reset on every grounded update, so only one unbroken fall counts: 0.2 s
    // lands silently, 0.5 s is heard.
    if (std::exchange(air_time_, 0) > kAudibleFallTime && landSound) source->play_one_shot(landSound);
    const auto steps = static_cast<long>(legs_->steps());
    // Going from 2.9 to 3.1 steps plays one sound; several steps within one update would still
    // play just one.
    if (std::exchange(steps_heard_, steps) != steps) play_step();
}

void Grel_Footsteps::play_step() {
    const auto& takes = groundTypes[ground_].footstepsounds;
    if (takes.empty()) return;
    // Never the same take twice running, which would sound like a machine.
    last_take_ = (last_take_ + random_int(1, takes.count())) % takes.count();
    // Between 0.94 and 1.06. It stays set on the source until the next step.
    source->pitch = 1 + random_float(-kPitchSpread, kPitchSpread);
    source->play_one_shot(takes[last_take_], legs_->isRunning ? runVolume : walkVolume);
}

}  // namespace nw

/*
 * Holds the one world and drives its frames. `step` advances the clock, then goes through starts,
 * fixed steps, updates and drawing, and ends with removals and the freeing of memory. New
 * components wait in `unstarted_` until `run_starts` puts them into the sorted `ticking_` lists,
 * from which their handlers are called. Destroyed entities stay in `buried_` until `free_buried`
 * has pruned those lists. The free accessors go through `current`, so they need a living world.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/workers.hpp"

namespace nw {
namespace {

// Seconds of tolerance for rounding in summed times: 0.0199995 unstepped still makes a step of
// 0.02.
constexpr double kStepSlack = 1e-6;

World* current = nullptr;

}  // namespace

World& world() { return *current; }
Time& game_time() { return current->time_; }
Random& random_source() { return current->random_; }
Resources& resources() { return *current->resources_; }
Workers& workers() { return *current->workers_; }
const std::vector<std::shared_ptr<Object>>& root_objects() { return current->roots_; }

System& find_or_add_system(const std::type_info& type, std::unique_ptr<System> (*make)()) {
    const std::size_t count = current->system_count_;
    for (std::size_t i = 0; i < count; ++i) {
        // The game is linked as one program, where a type has one type_info.
        if (current->systems_[i].type == &type) return *current->systems_[i].system;
    }
    if (!make) throw Fault(fmt::format("the system {} has not been added", type.name()));
    // `make` runs before a slot is taken, so a system that asks for another in its constructor
    // comes after it in the order.
    return current->adopt(type, make());
}

World::World(std::uint64_t seed)
    : random_(seed),
      registry_(std::make_unique<Registry>()),
      resources_(std::make_unique<Resources>()),
      scheduler_(std::make_unique<Scheduler>()),
      workers_(std::make_unique<Workers>()) {
    if (current) throw std::logic_error("there can be only one world at a time");
    current = this;
}

World::~World() {
    // Work ends first, so none runs while the world is taken down. Roots are then destroyed until
    // none is left, even if handlers add more. Systems go last, with `current` still set for their
    // destructors.
    workers_->stop();
    while (!roots_.empty()) destroy_roots([](const Object&) { return true; });
    free_buried();
    resources_->release_unused();
    while (system_count_ > 0) systems_[--system_count_].system.reset();
    current = nullptr;
}

System& World::adopt(const std::type_info& type, std::unique_ptr<System> system) {
    // The slot is filled before the count is raised, because a worker searching the systems reads
    // the slots below the count without a lock. `at` throws when all slots are taken.
    SystemSlot& slot = systems_.at(system_count_) = {&type, std::move(system)};
    ++system_count_;
    return *slot.system;
}

void World::step(float real_time, const std::function<void()>& draw) {
    advance_time(real_time);
    scheduler_->begin_frame();
    workers_->run_posted();
    run_systems(&System::begin_frame);
    run_systems(&System::dispatch_events);
    run_starts();
    run_fixed_steps();
    run_systems(&System::before_updates);
    run_tick<&Component::on_update>(Component::kUpdate, "on_update");
    scheduler_->resume_due();
    run_starts();  // What was shown in this frame is set up before it is drawn.
    run_systems(&System::animate);
    run_tick<&Component::on_late_update>(Component::kLateUpdate, "on_late_update");
    run_tick<&Component::on_gui>(Component::kGui, "on_gui");
    run_systems(&System::prepare_drawing);
    if (draw) draw();
    scheduler_->resume_at_end_of_frame();
    run_removals();
    run_systems(&System::end_frame);
    // Comes last, when no loop is walking the lists that it edits.
    free_buried();
}

void World::advance_time(float real_time) {
    // A frame of 0.5 s counts as 0.1 s, which at scale 1 adds five fixed steps' worth of time. A
    // negative length counts as 0.
    time_.unscaled_delta = std::clamp(real_time, 0.0F, kMaxFrameTime);
    time_.delta = time_.unscaled_delta * time_.scale;
    time_.unscaled_now += time_.unscaled_delta;
    time_.now += time_.delta;
    time_.unstepped += time_.delta;
    ++time_.frame;
}

void World::run_systems(void (System::*hook)()) {
    // The count is read anew each round, so a system added by a hook still gets that hook in this
    // pass. An exception from one system is logged, and the next runs all the same.
    for (std::size_t i = 0; i < system_count_; ++i) {
        try {
            (*systems_[i].system.*hook)();
        } catch (const std::exception& fault) {
            log::error("{}", fault.what());
        }
    }
}

void World::run_starts() {
    // Starting a component may bring in others; they form a further batch within the same call.
    while (!unstarted_.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component) batch.push_back(component.get());
        }
        std::ranges::sort(batch, {}, &Component::order_);
        for (Component* component : batch) {
            // Tested here and not while collecting, as an earlier `on_start` in the batch may have
            // stopped this one. A component listed twice starts once.
            if (component->started_ || !component->running_) continue;
            component->started_ = true;
            // It joins every list, behind those of equal order; `free_buried` later drops it from
            // those it does not want.
            for (auto& list : ticking_) {
                list.insert(std::ranges::upper_bound(list, component->order_, {}, &Component::order_), component);
            }
            component->guarded("on_start", [&] { component->on_start(); });
        }
    }
}

void World::run_fixed_steps() {
    const float frame_delta = std::exchange(time_.delta, kFixedStep);
    // With 0.05 s unstepped, two steps run and about 0.01 s is carried into the next frame.
    while (time_.unstepped + kStepSlack >= kFixedStep) {
        // The slack can let a step run a hair early; the floor of 0 keeps `step_fraction` from
        // turning negative.
        time_.unstepped = std::max(time_.unstepped - kFixedStep, 0.0);
        run_tick<&Component::on_fixed_update>(Component::kFixedUpdate, "on_fixed_update");
        run_systems(&System::fixed_step);
        // What a step has brought in is started before the next step runs.
        run_starts();
    }
    time_.delta = frame_delta;
}

template <void (Component::*Handler)()>
void World::run_tick(Component::Tick tick, std::string_view handler) {
    // The list changes only in run_starts and free_buried, so handlers may make and destroy what they like.
    for (Component* component : ticking_[tick]) {
        // Tested at the call, since an earlier handler in this pass may have stopped it.
        if (component->running_) component->guarded(handler, [&] { (component->*Handler)(); });
    }
}

void World::for_each_created(std::string_view handler, const std::function<void(Component&)>& work) {
    Object::Components components;
    for (const auto& root : roots_) root->collect_components(Hidden::Skip, components);
    for (const auto& component : components) {
        // Tested right before the call, as a handler that ran earlier may have destroyed or hidden
        // this one.
        if (!component->alive() || !component->created_ || !component->object().shown()) continue;
        component->guarded(handler, [&] { work(*component); });
    }
}

void World::set_paused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for_each_created("on_app_pause", [&](Component& component) { component.on_app_pause(paused); });
    for (std::size_t i = 0; i < system_count_; ++i) systems_[i].system->on_app_pause(paused);
}

void World::announce_quit() {
    for_each_created("on_app_quit", [](Component& component) { component.on_app_quit(); });
}

void World::replace_scene(Object& scene) {
    destroy_roots([](const Object& root) { return !root.kept_; });
    // Set before the new objects are admitted, so that their handlers already see the new scene's
    // start.
    time_.scene_start = time_.now;
    admit(std::exchange(scene.children_, {}));
    run_systems(&System::on_scene_loaded);
}

void World::admit(const std::vector<std::shared_ptr<Object>>& objects) {
    Object::Components arrivals;
    for (const auto& root : objects) {
        root->parent_ = nullptr;
        root->world_root_ = true;
        roots_.push_back(root);
        root->propagate_shown(arrivals);
    }
    for (const auto& component : arrivals) component->settle();
}

void World::destroy_roots(const std::function<bool(const Object&)>& chosen) {
    changing_scene_ = true;
    // All say goodbye before any is gone, so that those handlers still find their partners.
    for (const auto& root : std::vector(roots_)) {
        if (chosen(*root)) root->retire();
    }
    const auto roots = roots_;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (chosen(**root)) (*root)->release();
    }
    changing_scene_ = false;
}

// The delay is in scaled seconds: at time scale 0 a positive one does not run down. With 0, the
// target goes at the end of the current frame.
void World::remove_later(Entity& target, float delay) { removals_.push_back({&target, time_.now + delay}); }

void World::run_removals() {
    const auto is_due = [this](const Removal& removal) {
        // An entry whose target is gone counts as due, which drops it from the list.
        return !removal.target || removal.due <= time_.now + kStepSlack;
    };
    // Destroying one entity may ask for the removal of others; those already due go in the same
    // frame.
    while (std::ranges::any_of(removals_, is_due)) {
        for (const Removal& removal : std::exchange(removals_, {})) {
            if (!is_due(removal)) {
                removals_.push_back(removal);
            } else if (auto* object = dynamic_cast<Object*>(removal.target.get())) {
                object->destroy_now();
            } else if (auto* component = dynamic_cast<Component*>(removal.target.get())) {
                component->object().remove(*component);
            }
        }
    }
}

void World::free_buried() {
    // The flag comes first in the test, so that it is reset whether or not anything is buried.
    if (!std::exchange(ticks_changed_, false) && buried_.empty()) return;
    for (std::uint8_t tick = 0; tick < Component::kTickCount; ++tick) {
        // The lists hold plain pointers, so they are pruned while the buried components still
        // exist; `wants` could not be asked afterwards.
        std::erase_if(ticking_[tick],
                      [&](const Component* c) { return !c->wants(static_cast<Component::Tick>(tick)); });
    }
    buried_.clear();
}

}  // namespace nw

#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/directory.hpp"
#include "engine/core/random.hpp"
#include "engine/core/system.hpp"

namespace nw {

class Registry;
class Resources;
class Scheduler;
class Workers;

/// All objects, and the frame that drives them. There is one at a time. Game code rarely needs it: objects,
/// components and each module's own header offer what a component uses.
class World {
public:
    explicit World(std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame that took `real_time` seconds. `draw` is called when the picture is due, if it is given.
    void step(float real_time, const std::function<void()>& draw = {});

    /// Destroys every root that is not kept across scenes, and brings in the children of the dormant `scene`.
    void replace_scene(Object& scene);
    /// True while a whole scene's objects are being destroyed.
    bool changing_scene() const { return changing_scene_; }
    /// Makes roots of dormant objects. All of them are in the world before the first component is created.
    void admit(const std::vector<std::shared_ptr<Object>>& objects);

    /// The app went to the background or came back. Whoever steps the world stops doing so in between.
    void set_paused(bool paused);
    bool paused() const { return paused_; }
    /// Asks whoever steps the world to stop after this frame.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    /// Tells the components that the app is ending.
    void announce_quit();

    /// Systems run in the order added, and are taken down in reverse, after the objects.
    template <class T, class... Args>
    T& add_system(Args&&... args) {
        return static_cast<T&>(adopt(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Registry& registry() { return *registry_; }
    Scheduler& scheduler() { return *scheduler_; }
    Directory& directory() { return directory_; }

private:
    friend class Component;
    friend class Object;
    friend Time& game_time();
    friend Random& random_source();
    friend Resources& resources();
    friend Workers& workers();
    friend const std::vector<std::shared_ptr<Object>>& root_objects();
    friend System& find_or_add_system(const std::type_info& type, std::unique_ptr<System> (*make)());

    static constexpr std::size_t kMaxSystems = 48;

    struct Removal {
        Ref<Entity> target;
        double due;
    };
    struct SystemSlot {
        const std::type_info* type = nullptr;
        std::unique_ptr<System> system;
    };

    System& adopt(const std::type_info& type, std::unique_ptr<System> system);
    void run_systems(void (System::*hook)());
    void advance_time(float real_time);
    void run_starts();
    void run_fixed_steps();
    template <void (Component::*Handler)()>
    void run_tick(Component::Tick tick, std::string_view handler);
    void for_each_created(std::string_view handler, const std::function<void(Component&)>& work);

    void remove_later(Entity& target, float delay);
    void run_removals();
    void destroy_roots(const std::function<bool(const Object&)>& chosen);
    /// Keeps a destroyed entity's memory until no handler can be running in it.
    void bury(Entity& entity) { buried_.push_back(entity.shared_from_this()); }
    void free_buried();

    Time time_;
    Random random_;
    Directory directory_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Workers> workers_;
    /// Never moved, so that a worker can look a system up while the main thread adds another.
    std::array<SystemSlot, kMaxSystems> systems_;
    std::atomic<std::size_t> system_count_ = 0;

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Component*>, Component::kTickCount> ticking_;
    bool ticks_changed_ = false;
    std::vector<Removal> removals_;
    std::vector<std::shared_ptr<Entity>> buried_;
    bool changing_scene_ = false;
    bool paused_ = false;
    bool quit_requested_ = false;
};

World& world();

/// Ends the application after this frame, once the store is written.
inline void quit_app() { world().request_quit(); }

}  // namespace nw

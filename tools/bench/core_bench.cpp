/*
 * Times frames of a world with 10,000 components, either updating or waiting in routines, and
 * finding an object by name. Bare virtual calls over the same number of components give a base to
 * compare the updating frame with. `populate` fills the world and runs it for a few frames before
 * any timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace nw {
namespace {

constexpr int kMany = 10'000;
constexpr float kFrameTime = 1.0F / 60;

class Counter : public Component {
public:
    void on_update() override { ++count_; }

private:
    int count_ = 0;
};

class Sleeper : public Component {
    // A billion seconds is over thirty years of game time, so no routine wakes during a run and
    // only the waiting is measured.
    void on_start() override { start(sleep()); }
    static Routine sleep() { co_await seconds(1e9F); }
};

template <class T>
std::vector<T*> populate(World& world, std::int64_t count) {
    world.registry().add<T>();
    std::vector<T*> components;
    components.reserve(count);
    for (int i = 0; i < count; ++i) components.push_back(&spawn("Object" + std::to_string(i)).add<T>());
    // Keeps the work of the first frames, such as starting the components, out of the timing.
    for (int i = 0; i < 3; ++i) world.step(kFrameTime);
    return components;
}

void bare_virtual_calls(benchmark::State& state) {
    World world(1);
    const std::vector<Counter*> counters = populate<Counter>(world, kMany);
    auto handler = &Counter::on_update;
    benchmark::DoNotOptimize(handler);  // Or the compiler, which sees the only override, would inline it.
    for (auto _ : state) {
        for (Counter* counter : counters) (counter->*handler)();
    }
}

template <class T>
void frame_of_many(benchmark::State& state) {
    World world(1);
    populate<T>(world, kMany);
    for (auto _ : state) world.step(kFrameTime);
}

void find_by_name(benchmark::State& state) {
    World world(1);
    populate<Counter>(world, state.range(0));
    // Spawned after all the others, so the name sought is that of the newest object.
    spawn("GameManagerr");
    for (auto _ : state) benchmark::DoNotOptimize(find("GameManagerr"));
}

BENCHMARK(bare_virtual_calls)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_of_many<Counter>)->Name("updating_components")->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_of_many<Sleeper>)->Name("waiting_routines")->Unit(benchmark::kMicrosecond);
// The two sizes show how the cost grows with the number of objects.
BENCHMARK(find_by_name)->Arg(100)->Arg(kMany);

}  // namespace
}  // namespace nw

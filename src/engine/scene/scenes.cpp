#include "engine/scene/scenes.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/scene/scene_document.hpp"

namespace nw {

int layer_named(std::string_view name) { return scenes().layer_named(name); }

Scenes::Scenes() {
    const Data index = resources().read_data("scenes/index.yaml");
    index.allow_only({"scenes", "layers"});
    build_list_ = read_as<List<std::string>>(index.at("scenes"));
    for (const Data& layer : index.at("layers").entries()) {
        if (layer.integer() < 0 || layer.integer() >= kLayerCount) layer.fail("a layer's number is 0 to 31");
        layers_[layer.key()] = layer.integer();
    }
}

int Scenes::layer_named(std::string_view name) const {
    const auto found = layers_.find(name);
    if (found == layers_.end()) throw Fault(fmt::format("unknown layer '{}'", name));
    return found->second;
}

std::string Scenes::name_at(int index) const {
    // Loading a number that the list lacks then fails like any other unknown scene.
    return index >= 0 && index < build_list_.count() ? build_list_[index] : fmt::format("number {}", index);
}

void Scenes::load(const std::string& name) { load_async(name)->at_once_ = true; }

std::shared_ptr<SceneLoad> Scenes::load_async(const std::string& name) {
    return loads_.emplace_back(new SceneLoad(name));
}

void Scenes::load_now(const std::string& name) {
    SceneLoad load(name);
    load.advance(true);
    if (load.failed()) throw ReportedFault(fmt::format("the scene '{}' could not be loaded", name));
    activate(name, *load.scene_, true);
}

void Scenes::load_text(const std::string& name, const std::string& yaml) {
    const auto scene = Object::make("");
    build_objects(*scene, expand_scene(yaml, name));
    activate(name, *scene, true);
}

void Scenes::begin_frame() {
    if (release_frame_ != 0 && game_time().frame >= release_frame_) {
        release_frame_ = 0;
        resources().release_unused();
    }

    // Nobody is left to allow a held-back load that only we know of.
    std::erase_if(loads_,
                  [](const auto& load) { return load->done() || (load.use_count() == 1 && !load->allow_activation); });
    for (const auto& load : std::vector(loads_)) {
        // Building and activating each take a while, so a background load spreads them over two frames.
        const bool was_built = load->stage_ == SceneLoad::Stage::Built;
        load->advance(load->at_once_ || wait_for_workers);
        if (load->failed()) continue;
        const bool ready = load->at_once_ || (was_built && (!prepare || prepare(load->scene_)));
        if (!ready || !load->allow_activation) continue;
        load->stage_ = SceneLoad::Stage::Active;
        load->progress_ = 1;
        activate(load->name_, *std::exchange(load->scene_, nullptr), false);
    }
}

void Scenes::activate(const std::string& name, Object& scene, bool between_frames) {
    log::info("scene {}", name);
    current_ = name;
    // A panel that was opened while this scene was loading has stopped time, and goes with the old scene.
    set_time_scale(1);
    world().replace_scene(scene);
    // Not yet: the old scene's memory, and so its assets, last to the end of this frame, or of the next one.
    release_frame_ = game_time().frame + (between_frames ? 2 : 1);
    scene_loaded.emit(name);
}

Object& Scenes::template_named(const std::string& name) {
    const std::string prefab = "prefabs/" + name + ".yaml";
    return template_in(resources().exists(prefab) ? prefab : name + ".yaml");
}

Object& Scenes::template_in(const std::string& file) {
    if (const auto known = templates_.find(file); known != templates_.end()) return *known->second;
    // Known before it is built, since a template may refer to itself.
    const auto object = templates_[file] = Object::make(std::filesystem::path(file).stem());
    try {
        build_object(*object, expand_prefab(file));
    } catch (...) {
        templates_.erase(file);
        throw;
    }
    return *object;
}

}  // namespace nw

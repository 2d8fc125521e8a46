#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/system.hpp"
#include "engine/scene/scene_load.hpp"

namespace nw {

/// A failure whose reason is in the log already.
class ReportedFault : public Fault {
public:
    using Fault::Fault;
};

/// Which scene is playing, and the way to another. The scene NAME is the file `scenes/NAME.yaml`; `scenes/index.yaml`
/// numbers the scenes and names the layers. A scene that cannot be loaded is logged, and the current one goes on.
class Scenes : public System {
public:
    Scenes();

    /// Sent with the scene's name once its components have been created.
    Signal<const std::string&> scene_loaded;
    /// Makes every background load ready by the next frame, so that a run does not depend on the machine's speed.
    bool wait_for_workers = false;
    /// Is shown the dormant objects of a background load in every frame, and holds the scene back until it says yes.
    std::function<bool(const std::shared_ptr<Object>& holder)> prepare;

    const std::string& current_name() const { return current_; }

    /// The scene takes over as the next frame begins.
    void load(const std::string& name);
    void load(int index) { load(name_at(index)); }
    std::shared_ptr<SceneLoad> load_async(const std::string& name);
    std::shared_ptr<SceneLoad> load_async(int index) { return load_async(name_at(index)); }

    /// A scene is on its way in.
    bool loading() const { return !loads_.empty(); }

    /// These change the scene before they return, and throw when they cannot. For use between frames.
    void load_now(const std::string& name);
    void load_text(const std::string& name, const std::string& yaml);

    /// The dormant object in `prefabs/NAME.yaml`, or else in `NAME.yaml`, to make copies of.
    Object& template_named(const std::string& name);
    Object& template_in(const std::string& file);

    std::string name_at(int index) const;
    int layer_named(std::string_view name) const;

private:
    void begin_frame() override;
    /// `between_frames` when no frame is running, as for `load_now`.
    void activate(const std::string& name, Object& scene, bool between_frames);

    List<std::string> build_list_;
    std::map<std::string, int, std::less<>> layers_;
    std::string current_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::map<std::string, std::shared_ptr<Object>> templates_;
    std::uint64_t release_frame_ =
        0;  ///< At its start the old scene is gone, and what only it used can go; 0 for none.
};

inline Scenes& scenes() { return system_of<Scenes>(); }

}  // namespace nw

#pragma once

#include <memory>
#include <string>

namespace nw {

class Object;

/// A scene on its way in. Workers read it and decode its assets while the frames go on.
class SceneLoad {
public:
    static constexpr float kReady = 0.9F;

    /// While this is false the loaded scene waits, and the progress rests at `kReady`.
    bool allow_activation = true;

    const std::string& name() const { return name_; }
    float progress() const { return progress_; }
    /// The scene is active, or the load has failed.
    bool done() const { return stage_ == Stage::Active || failed(); }
    /// The reason has been logged, and the current scene goes on.
    bool failed() const { return stage_ == Stage::Failed; }

private:
    friend class Scenes;
    enum class Stage { Reading, Built, Active, Failed };
    struct Reading;

    explicit SceneLoad(std::string name);
    /// Builds the dormant scene once the workers are through; with `wait`, waits for them.
    void advance(bool wait);
    void fail(const std::string& reason);

    std::string name_;
    Stage stage_ = Stage::Reading;
    float progress_ = 0;
    bool at_once_ = false;
    std::shared_ptr<Reading> reading_;
    std::shared_ptr<Object> scene_;
};

}  // namespace nw

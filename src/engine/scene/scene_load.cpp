/*
 * Splits a load between worker threads and the caller of advance. Workers expand the document and
 * decode its assets into a shared Reading; once its two counters are equal, advance builds the
 * dormant objects from it. A worker's exception crosses over as text in `problem`, and activation
 * is left to the caller.
 */
#include "engine/scene/scene_load.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/workers.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/scene/scene_document.hpp"

namespace nw {

/// The workers' share of a load: one reads the document, then all of them decode its assets.
struct SceneLoad::Reading : std::enable_shared_from_this<Reading> {
    void read(const std::string& file) {
        try {
            document = expand_scene(resources().read(file), file);
            requests = assets_of(document);
        } catch (const std::exception& fault) {
            problem = fault.what();
        }
        // The slots exist before a decode is queued, so each task writes to its own without a
        // lock. After a failure `requests` is empty, and no task follows.
        assets.resize(requests.size());
        steps += static_cast<int>(requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            workers().run([self = shared_from_this(), i] { self->decode(i); });
        }
        finish_step();
    }

    void decode(std::size_t index) {
        try {
            assets[index] = requests[index].load(requests[index].path);
        } catch (const std::exception&) {
            // The builder meets the same fault, and knows the line that asked for the file.
        }
        finish_step();
    }

    void finish_step() {
        ++steps_done;
        steps_done.notify_all();
    }

    float fraction(bool wait) const {
        while (true) {
            // Reading `steps_done` first matters: the other order could pair the old total of 1
            // with the first finished step, and report the end while decodes still run.
            const int done = steps_done;
            const int all = steps;
            if (done == all || !wait) return static_cast<float>(done) / static_cast<float>(all);
            steps_done.wait(done);
        }
    }

    std::atomic<int> steps = 1;
    std::atomic<int> steps_done = 0;
    Data document;
    std::string problem;
    AssetRequests requests;
    std::vector<std::shared_ptr<const void>> assets;  ///< Keeps them cached until the scene refers to them.
};

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)) {
    const std::string file = "scenes/" + name_ + ".yaml";
    if (!resources().exists(file)) {
        fail(fmt::format("unknown scene '{}'", name_));
        return;
    }
    reading_ = std::make_shared<Reading>();
    workers().run([reading = reading_, file] { reading->read(file); });
}

void SceneLoad::advance(bool wait) {
    if (stage_ != Stage::Reading) return;
    const float fraction = reading_->fraction(wait);
    // Three assets make four steps, so three finished steps give 0.9 * 0.75 = 0.675.
    progress_ = kReady * fraction;
    if (fraction < 1) return;

    // Leaves `reading_` empty; the local holds the decoded assets until build_objects has run.
    const auto reading = std::move(reading_);
    try {
        if (!reading->problem.empty()) throw Fault(reading->problem);
        scene_ = Object::make("");
        build_objects(*scene_, reading->document);
        stage_ = Stage::Built;
    } catch (const std::exception& fault) {
        fail(fault.what());
    }
}

void SceneLoad::fail(const std::string& reason) {
    log::error("{}", reason);
    stage_ = Stage::Failed;
    scene_.reset();
}

}  // namespace nw

#include "engine/core/log.hpp"

#include <array>
#include <iostream>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace nw::log {
namespace {

constexpr std::size_t kMaxFileSize = 1 << 20;
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::warn,
                             spdlog::level::err};

struct Outlets {
    Outlets() {
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::debug);
        logger.set_error_handler([](const std::string&) {});  // A full disk must not make every line complain.
    }

    std::mutex lock;
    spdlog::logger logger{"nightward"};
    Recorder* recorder = nullptr;
};

Outlets& outlets() {
    static Outlets instance;
    return instance;
}

}  // namespace

void write(Level level, std::string_view line) {
    Outlets& out = outlets();
    const std::scoped_lock hold(out.lock);
    out.logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
    if (level >= Level::Notice) std::cerr << (level == Level::Error ? "error: " : "") << line << '\n';
    if (out.recorder) out.recorder->lines_.push_back({std::string(line), level == Level::Error});
}

bool copy_to_file(const std::filesystem::path& file) {
    const std::scoped_lock hold(outlets().lock);
    try {
        outlets().logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileSize, 1));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

Recorder::Recorder() {
    const std::scoped_lock hold(outlets().lock);
    outlets().recorder = this;
}

Recorder::~Recorder() {
    const std::scoped_lock hold(outlets().lock);
    outlets().recorder = nullptr;
}

bool Recorder::claim(std::string_view text) {
    const std::scoped_lock hold(outlets().lock);
    bool found = false;
    for (Line& line : lines_) {
        if (line.text.find(text) == std::string::npos) continue;
        line.unclaimed_error = false;
        found = true;
    }
    return found;
}

std::vector<std::string> Recorder::unclaimed_errors() const {
    const std::scoped_lock hold(outlets().lock);
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
        if (line.unclaimed_error) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace nw::log

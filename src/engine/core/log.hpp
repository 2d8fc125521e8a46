#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The game's log. Every function may be called from any thread.
namespace nw::log {

enum class Level { Debug, Info, Warning, Notice, Error };

void write(Level level, std::string_view line);

/// From now on lines also go to this file, whose size is bounded. False when it cannot be written.
bool copy_to_file(const std::filesystem::path& file);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
/// Something the player should know. Only these and errors reach the terminal.
template <class... Args>
void notice(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Notice, fmt::format(format, std::forward<Args>(args)...));
}
/// For faults only: an error that no test claims fails that test.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps every line that is written while it lives. One at a time.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// Whether a line contains the text. The errors among those lines count as expected from then on.
    bool claim(std::string_view text);
    std::vector<std::string> unclaimed_errors() const;

private:
    friend void write(Level level, std::string_view line);

    struct Line {
        std::string text;
        bool unclaimed_error;
    };
    std::vector<Line> lines_;
};

}  // namespace nw::log

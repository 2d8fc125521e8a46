#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// The game's log. Every function may be called from any thread.
namespace nw::log {

enum class Level { Debug, Info, Warning, Notice, Error };

/// Each line is written as one line: control characters, and bytes that are no UTF-8, are shown as escapes such as
/// `\n` and `\x1b`, and a line is cut where it would take more than `kMaxLine` bytes as it is written.
void write(Level level, std::string_view line);
/// An error that a server or service outside the game reported: written at error level, but being no fault of the
/// game's, it neither reaches the terminal nor counts as a fault in tests.
void write_outside_error(std::string_view line);

inline constexpr std::size_t kMaxLine = 4096;
inline constexpr std::size_t kMaxOutside = 200;

/// Text that came from outside the game (a server's answer, a name in a downloaded list), ready for a line of the log:
/// escaped as `write` escapes, with each backslash doubled so that none passes for an escape, and cut where it would
/// take more than `limit` bytes, with a note of how many bytes of the original are left out.
std::string outside(std::string_view text, std::size_t limit = kMaxOutside);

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

template <class... Args>
void outside_error(fmt::format_string<Args...> format, Args&&... args) {
    write_outside_error(fmt::format(format, std::forward<Args>(args)...));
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
    /// The same, among the lines of that level.
    bool claim(Level level, std::string_view text);
    std::vector<std::string> unclaimed_errors() const;

private:
    friend void write(Level level, std::string_view line);
    friend void write_outside_error(std::string_view line);

    struct Line {
        std::string text;
        Level level;
        bool unclaimed_error;
    };
    std::vector<Line> lines_;
};

}  // namespace nw::log

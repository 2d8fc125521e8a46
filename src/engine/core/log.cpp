#include "engine/core/log.hpp"

#include <algorithm>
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

/// The length of the UTF-8 sequence that begins the text, or 0 when it is not one.
std::size_t sequence_length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    // The least and the most that the second byte may be, so that nothing is written long or stands for a surrogate.
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = lead == 0xE0 ? 0xA0 : least;
        most = lead == 0xED ? 0x9F : most;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = lead == 0xF0 ? 0x90 : least;
        most = lead == 0xF4 ? 0x8F : most;
    }
    if (length == 0 || text.size() < length || byte(1) < least || byte(1) > most) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return length;
}

/// Control characters of both sets, and the two that some viewers take for the end of a line.
bool is_control(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return first < 0x20 || first == 0x7F;
    return (first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) || character == "\u2028" ||
           character == "\u2029";
}

/// Whether a backslash is doubled. Text from outside needs it, so that no escape can be forged; the game's own lines
/// must keep theirs, since they carry text from outside that is escaped already.
enum class Backslash { Kept, Doubled };

/// The character that begins the text as it is written: a control character or a byte that is no UTF-8 as an escape.
/// Returns how many bytes of the text it took.
std::size_t shown_character(std::string_view text, Backslash backslash, std::string& shown) {
    const bool ascii = static_cast<unsigned char>(text[0]) < 0x80;
    const std::size_t length = ascii ? 1 : sequence_length(text);
    const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
    if (character == "\\" && backslash == Backslash::Doubled) {
        shown = "\\\\";
    } else if (length != 0 && !is_control(character)) {
        shown = character;
    } else if (character == "\n") {
        shown = "\\n";
    } else if (character == "\r") {
        shown = "\\r";
    } else if (character == "\t") {
        shown = "\\t";
    } else {
        shown.clear();
        for (const char byte : character) shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
    return character.size();
}

/// Escaped, and cut so that what is kept takes at most `limit` bytes once escaped. Only whole characters are kept, so
/// the cut falls at most one character short of the limit, and bytes that are no UTF-8 count one by one.
std::string readable(std::string_view text, std::size_t limit, Backslash backslash) {
    std::string line;
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t taken = shown_character(text.substr(at), backslash, shown);
        if (line.size() + shown.size() > limit) break;
        line += shown;
        at += taken;
    }
    if (at < text.size()) line += fmt::format("... ({} more bytes)", text.size() - at);
    return line;
}

}  // namespace

void write(Level level, std::string_view text) {
    const std::string line = readable(text, kMaxLine, Backslash::Kept);
    Outlets& out = outlets();
    const std::scoped_lock hold(out.lock);
    out.logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
    if (level >= Level::Notice) std::cerr << (level == Level::Error ? "error: " : "") << line << '\n';
    if (out.recorder) out.recorder->lines_.push_back({line, level, level == Level::Error});
}

void write_outside_error(std::string_view text) {
    const std::string line = readable(text, kMaxLine, Backslash::Kept);
    Outlets& out = outlets();
    const std::scoped_lock hold(out.lock);
    out.logger.log(spdlog::level::err, line);
    if (out.recorder) out.recorder->lines_.push_back({line, Level::Error, false});
}

std::string outside(std::string_view text, std::size_t limit) { return readable(text, limit, Backslash::Doubled); }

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

bool Recorder::claim(Level level, std::string_view text) {
    const std::scoped_lock hold(outlets().lock);
    bool found = false;
    for (Line& line : lines_) {
        if (line.level != level || line.text.find(text) == std::string::npos) continue;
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

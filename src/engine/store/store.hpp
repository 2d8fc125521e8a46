#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/system.hpp"

namespace nw {

class StoreFile;

/// Settings and progress. It is read from memory; a frame's writes reach the disk together or not at all.
class Store : public System {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With an empty path, or when the file cannot be used, the values last as long as the process.
    explicit Store(const std::filesystem::path& file);
    ~Store() override;

    bool has(std::string_view key) const { return values_.contains(key); }
    /// A key that is missing reads as the fallback. So does one that holds text which is no whole number (text such as
    /// "5000" or "5000.0" is read as the number), and the log names it; the file keeps it until the key is set.
    int get_int(std::string_view key, int fallback = 0) const;
    std::string get_text(std::string_view key, std::string_view fallback = {}) const;

    void set_int(std::string_view key, int value) { set(key, value); }
    /// Adds to a count, which stops at the ends of its range instead of wrapping, and returns the new count.
    int add_int(std::string_view key, int change);
    void set_text(std::string_view key, std::string value) { set(key, std::move(value)); }
    /// Stores the value only when the key is missing.
    void seed_int(std::string_view key, int value);

    /// Writes what has changed. It happens by itself after each frame, on pause and on quit.
    void save();

    /// Whether the settings that the file held were lost as it was opened: it was damaged and set aside, or held none.
    bool was_reset() const { return was_reset_; }

    /// Calls `tell` whenever progress stops being saved: at once when the file could not be opened, and at the first
    /// save that fails after one that worked.
    void when_not_saved(std::function<void()> tell);

private:
    void end_frame() override;
    void on_app_pause(bool /*paused*/) override { save(); }
    void set(std::string_view key, Value value);

    Values values_;
    /// What each text reads as when it is asked for as a number, worked out once as it is read or set.
    std::map<std::string, std::optional<int>, std::less<>> text_numbers_;
    Values unsaved_;
    bool changed_this_frame_ = false;
    bool save_failed_ = false;
    bool was_reset_ = false;
    /// The file was named but cannot be used, so nothing is saved.
    bool unusable_ = false;
    std::function<void()> tell_not_saved_;
    /// The keys that the log has named for holding no number.
    mutable std::set<std::string, std::less<>> named_;
    std::unique_ptr<StoreFile> file_;
};

inline Store& store() { return system_of<Store>(); }

}  // namespace nw

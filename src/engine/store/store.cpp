/*
 * Keeps settings in memory, backed by a database file. The constructor fills `values_` from the
 * file, and from then on reads are answered from memory. A change goes through set, which updates
 * `values_`, `text_numbers_` and `unsaved_` together; save hands `unsaved_` to the file as one
 * batch. When the file cannot be used, `file_` stays null and the values live in memory alone.
 */
#include "engine/store/store.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/store_file.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;

/// Returns the new name, which no earlier damaged file has.
fs::path set_aside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside);
    // The journal moves along with its file, so that a new database under the old name does not
    // meet it. A failure here is ignored, since there may be no journal.
    std::error_code no_journal;
    fs::rename(file.string() + "-wal", aside.string() + "-wal", no_journal);
    return aside;
}

// On a failure `values` stays as it was, because the assignment happens after read_frozen has
// returned.
void salvage(const fs::path& file, Store::Values& values) {
    try {
        values = StoreFile::read_frozen(file);
    } catch (const StoreError& error) {
        log::warning("{} cannot be read either: {}", file.string(), error.what());
    }
}

std::unique_ptr<StoreFile> open_or_replace(const fs::path& file, Store::Values& values, bool& reset) {
    try {
        auto opened = std::make_unique<StoreFile>(file, values);
        if (opened->was_emptied())
            log::notice("{} holds no settings, and the game starts with its defaults.", file.string());
        reset = opened->was_emptied();
        return opened;
    } catch (const StoreError& error) {
        // The constructor may have read the values before a later step failed; those are kept, and
        // the file is read again only when there are none.
        const bool unread = error.cause == StoreError::Cause::Other || error.cause == StoreError::Cause::ReadOnly;
        if (unread && values.empty()) salvage(file, values);
        // Other causes leave the file in its place and go up to the Store constructor, which plays
        // on with whatever `values` holds.
        if (error.cause != StoreError::Cause::Damaged) throw;
    }
    values.clear();
    reset = true;
    // set_aside runs as the message is put together, which frees the path for the new file below.
    log::notice("{} is damaged. It is kept as {}, and the game starts with its defaults.", file.string(),
                set_aside(file).filename().string());
    return std::make_unique<StoreFile>(file, values);
}

/// What keeps the game from saving into the file.
std::string trouble(const fs::path& file, const StoreError& error) {
    switch (error.cause) {
        case StoreError::Cause::Unreadable: return fmt::format("{} cannot be read ({})", file.string(), error.what());
        case StoreError::Cause::ReadOnly: return fmt::format("{} is read-only", file.string());
        case StoreError::Cause::Foreign:
            return fmt::format("{} holds a table of settings that is not the game's", file.string());
        // The remaining causes, such as another copy of the game using the file, share this
        // wording, and the error's own text tells them apart.
        default: return fmt::format("{} cannot be written ({})", file.string(), error.what());
    }
}

/// Text that reads as a whole number, as a person or another program may have written one: "5000", " +5000",
/// "5000.0" or "5e3". Beyond the game's range it stops at the end.
std::optional<int> whole_number(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const auto blank = text.find_first_not_of(" \t");
    // For text of blanks alone `blank` is npos, so the minimum removes the whole text instead of
    // running past its end.
    text.remove_prefix(std::min(blank, text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(" \t") + 1));
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();

    std::int64_t whole = 0;
    // The number must use up the whole text: "5000.0" stops at the point and goes on to the
    // reading as a real. So does a number too big for 64 bits, while 3000000000 is cut to
    // 2147483647 here.
    if (const auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end)
        return static_cast<int>(std::clamp<std::int64_t>(whole, Limits::min(), Limits::max()));
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real);
    // "5e3" passes as 5000; "2.5" fails the trunc test, and "inf" and "nan", which from_chars
    // accepts, fail isfinite.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(real) || std::trunc(real) != real) {
        return std::nullopt;
    }
    return static_cast<int>(std::clamp<double>(real, Limits::min(), Limits::max()));
}

}  // namespace

Store::Store(const fs::path& file) {
    if (file.empty()) return;
    try {
        file_ = open_or_replace(file, values_, was_reset_);
    } catch (const StoreError& error) {
        log::notice("Progress will not be saved: {}.", trouble(file, error));
    } catch (const std::exception& error) {
        log::notice("Progress will not be saved: {} cannot be written ({}).", file.string(), error.what());
    }
    // An empty path has returned above, so a store meant to live in memory does not count as
    // unusable.
    unusable_ = !file_;
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value)) text_numbers_.emplace(key, whole_number(*text));
    }
}

Store::~Store() {
    // Whoever would tell the player may be gone by now; the log still says it.
    tell_not_saved_ = nullptr;
    save();
}

int Store::get_int(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    // The lookup needs no check for a missing entry: the constructor and set give every text value
    // one.
    if (const std::optional<int> number = text_numbers_.find(key)->second) return *number;
    if (named_.emplace(key).second) {
        log::warning("The stored {} is no number ('{}'): it reads as {}, and is kept as it is until it is set.",
                     log::outside(key), log::outside(std::get<std::string>(found->second)), fallback);
    }
    return fallback;
}

int Store::add_int(std::string_view key, int change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, so 2147483647 + 1 cannot overflow before it is cut back to
    // 2147483647. A missing key, or text that is no number, counts as 0.
    const std::int64_t sum = std::int64_t{get_int(key)} + change;
    const int count = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    set_int(key, count);
    return count;
}

// A key that holds an int gives the fallback, not its digits.
std::string Store::get_text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Store::seed_int(std::string_view key, int value) {
    if (!has(key)) set_int(key, value);
}

void Store::set(std::string_view key, Value value) {
    // Equal means the same type too: replacing the text "5" with the number 5 is a change, and is
    // saved.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    if (const auto* text = std::get_if<std::string>(&value)) {
        text_numbers_.insert_or_assign(std::string(key), whole_number(*text));
    } else if (const auto number = text_numbers_.find(key); number != text_numbers_.end()) {
        text_numbers_.erase(number);
    }
    // The copy has to come before the move below. A key set several times before a save leaves
    // just its last value here.
    unsaved_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
    changed_this_frame_ = true;
}

void Store::end_frame() {
    // The flag is cleared even if the save fails, so a full disk is not tried again every frame,
    // but at the next change, pause or quit.
    if (std::exchange(changed_this_frame_, false)) save();
}

void Store::save() {
    if (!file_ || unsaved_.empty()) return;
    try {
        file_->write(unsaved_);
        // Reached only when write has not thrown, so a failed batch is kept whole.
        unsaved_.clear();
        save_failed_ = false;
    } catch (const StoreError& error) {
        // The changes stay together in `unsaved_` and go with the next ones.
        if (std::exchange(save_failed_, true)) return;
        // Later failures in a row return above without a message, until a save that works clears
        // `save_failed_`.
        log::notice("Progress could not be saved: {}.", error.what());
        if (tell_not_saved_) tell_not_saved_();
    }
}

void Store::when_not_saved(std::function<void()> tell) {
    tell_not_saved_ = std::move(tell);
    // The constructor runs before anyone can register, so trouble met earlier is told now.
    if ((unusable_ || save_failed_) && tell_not_saved_) tell_not_saved_();
}

}  // namespace nw

#include "engine/store/store.hpp"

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
    std::error_code no_journal;
    fs::rename(file.string() + "-wal", aside.string() + "-wal", no_journal);
    return aside;
}

void salvage(const fs::path& file, Store::Values& values) {
    try {
        values = StoreFile::read_frozen(file);
    } catch (const StoreError& error) {
        log::warning("{} cannot be read either: {}", file.string(), error.what());
    }
}

std::unique_ptr<StoreFile> open_or_replace(const fs::path& file, Store::Values& values) {
    try {
        return std::make_unique<StoreFile>(file, values);
    } catch (const StoreError& error) {
        if (error.cause == StoreError::Cause::Other && values.empty()) salvage(file, values);
        if (error.cause != StoreError::Cause::Damaged) throw;
    }
    values.clear();
    log::notice("{} is damaged. It is kept as {}, and the game starts with its defaults.", file.string(),
                set_aside(file).filename().string());
    return std::make_unique<StoreFile>(file, values);
}

}  // namespace

Store::Store(const fs::path& file) {
    if (file.empty()) return;
    try {
        file_ = open_or_replace(file, values_);
    } catch (const std::exception& error) {
        log::notice("Progress will not be saved: {} cannot be written ({}).", file.string(), error.what());
    }
}

Store::~Store() { save(); }

int Store::get_int(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Store::get_text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Store::seed_int(std::string_view key, int value) {
    if (!has(key)) set_int(key, value);
}

void Store::set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    unsaved_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
    changed_this_frame_ = true;
}

void Store::end_frame() {
    if (std::exchange(changed_this_frame_, false)) save();
}

void Store::save() {
    if (!file_ || unsaved_.empty()) return;
    try {
        file_->write(unsaved_);
        unsaved_.clear();
        save_failed_ = false;
    } catch (const StoreError& error) {
        // The changes stay together in `unsaved_` and go with the next ones.
        if (!std::exchange(save_failed_, true)) log::notice("Progress could not be saved: {}.", error.what());
    }
}

}  // namespace nw

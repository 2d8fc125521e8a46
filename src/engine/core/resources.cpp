/*
 * Finds files below a list of root folders and caches what is decoded from them by type and path.
 * Roots are searched from the front, where add_root inserts, so a later folder overrides an
 * earlier one. The cache shares ownership of decoded content with its users until release_unused
 * finds that only the cache still holds it.
 */
#include "engine/core/resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include <fmt/core.h>

namespace nw {

struct Resources::Cache {
    /// Its own lock lets different files decode side by side while two threads never decode the same one.
    struct Entry {
        std::mutex decoding;
        std::shared_ptr<const void> content;
    };

    std::mutex lock;
    std::map<std::pair<std::string_view, std::string>, std::shared_ptr<Entry>> entries;
};

void throw_missing_asset(std::string_view type) { throw Fault(fmt::format("missing asset: the {} is not set", type)); }

Resources::Resources() : cache_(std::make_unique<Cache>()) {}
Resources::~Resources() = default;

void Resources::add_root(std::filesystem::path folder) { roots_.insert(roots_.begin(), std::move(folder)); }

bool Resources::exists(std::string_view path) const {
    // With an error code, a root that cannot be examined counts as not having the file instead of
    // throwing.
    std::error_code unreadable;
    return std::ranges::any_of(roots_, [&](const auto& root) { return is_regular_file(root / path, unreadable); });
}

std::filesystem::path Resources::locate(std::string_view path) const {
    std::error_code unreadable;
    for (const auto& root : roots_) {
        if (is_regular_file(root / path, unreadable)) return root / path;
    }
    throw Fault(fmt::format("unknown asset '{}'", path));
}

std::string Resources::read(std::string_view path) const {
    std::ifstream file(locate(path), std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg gives its size. If opening failed, the read below
    // fails too and throws.
    std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw Fault(fmt::format("cannot read '{}'", path));
    return bytes;
}

std::shared_ptr<const void> Resources::cached(std::string_view type, const std::string& path, Decoder decode) {
    std::shared_ptr<Cache::Entry> entry;
    {
        const std::scoped_lock hold(cache_->lock);
        auto& slot = cache_->entries[{type, path}];
        if (!slot) slot = std::make_shared<Cache::Entry>();
        entry = slot;
    }
    // The cache's lock is free again by now, so decode may load other assets through this method.
    // A decode that throws leaves content null, and the next call tries again.
    const std::scoped_lock hold(entry->decoding);
    try {
        if (!entry->content) entry->content = decode(path);
    } catch (const std::exception& error) {
        const bool names_file = std::string_view(error.what()).find(path) != std::string_view::npos;
        throw Fault(names_file ? error.what() : fmt::format("{}: {}", path, error.what()));
    }
    return entry->content;
}

void Resources::release_unused() {
    const std::scoped_lock hold(cache_->lock);
    const auto unused = [](const auto& named) {
        Cache::Entry& entry = *named.second;
        // A second owner is a call to cached that is still at work. Waiting for it here could
        // deadlock, as its decoder may need the cache's lock.
        if (named.second.use_count() > 1) return false;
        const std::scoped_lock settled(entry.decoding);
        return entry.content.use_count() <= 1;
    };
    // Dropping a model frees its textures for the next round.
    while (std::erase_if(cache_->entries, unused) > 0) {
    }
}

}  // namespace nw

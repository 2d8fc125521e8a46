#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.hpp"
#include "engine/core/type_name.hpp"

namespace nw {

[[noreturn]] void throw_missing_asset(std::string_view type);

/// A loaded file, shared and read-only. False when unset, and using it then throws a `Fault`.
/// As a component's field it is written in a scene as the file's path.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> content) : content_(std::move(content)) {}

    explicit operator bool() const { return content_ != nullptr; }
    const T* get() const { return content_.get(); }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!content_) throw_missing_asset(type_name<T>());
        return *content_;
    }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> content_;
};

/// The game's files, by their path below an assets folder. Any thread may use it once the roots are set.
///
/// A type is loadable when it has `static std::shared_ptr<T> load(const std::string& path)`. That function may run on
/// a worker, may load other assets, and throws on a bad file.
class Resources {
public:
    Resources();
    ~Resources();

    /// Adds a folder that is searched before those added earlier.
    void add_root(std::filesystem::path folder);

    bool exists(std::string_view path) const;
    /// Where the file is. This and the readers throw a `Fault` that names a missing or unreadable file.
    std::filesystem::path locate(std::string_view path) const;
    std::string read(std::string_view path) const;
    Data read_data(const std::string& path) const { return Data::parse(read(path), path); }

    /// Decodes the file once; later calls share the result until it is released.
    template <class T>
    Asset<T> load(const std::string& path) {
        const auto decode = [](const std::string& file) -> std::shared_ptr<const void> { return T::load(file); };
        return std::static_pointer_cast<const T>(cached(type_name<T>(), path, decode));
    }

    /// Drops the cached assets that nothing refers to.
    void release_unused();

private:
    using Decoder = std::shared_ptr<const void> (*)(const std::string& path);
    struct Cache;

    std::shared_ptr<const void> cached(std::string_view type, const std::string& path, Decoder decode);

    std::vector<std::filesystem::path> roots_;
    std::unique_ptr<Cache> cache_;
};

Resources& resources();

}  // namespace nw

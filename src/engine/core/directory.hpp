#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nw {

class Object;

/// The shown objects by name and by tag, each group in scene order.
class Directory {
public:
    using Group = std::map<std::uint64_t, Object*>;

    void add(Object& object);
    void remove(const Object& object);

    const Group& named(std::string_view name) const { return lookup(names_, name); }
    const Group& tagged(std::string_view tag) const { return lookup(tags_, tag); }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Index = std::unordered_map<std::string, Group, Hash, std::equal_to<>>;

    static const Group& lookup(const Index& index, std::string_view key);

    Index names_;
    Index tags_;
};

}  // namespace nw

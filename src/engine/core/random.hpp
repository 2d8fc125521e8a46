#pragma once

#include <cstdint>

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

namespace nw {

/// A small generator that gives the same numbers for the same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// `high` is excluded; an empty range gives `low`.
    int integer(int low, int high);
    /// Both ends are included.
    float number(float low, float high);
    Vec3 in_unit_sphere();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The one source that the game's logic draws from.
Random& random_source();

inline int random_int(int low, int high) { return random_source().integer(low, high); }
inline float random_float(float low, float high) { return random_source().number(low, high); }

/// Throws on an empty list.
template <class T>
const T& random_of(const List<T>& list) {
    return list[random_int(0, list.count())];
}

}  // namespace nw

#pragma once

#include <cstdint>
#include <string_view>

namespace nw {

inline constexpr int kLayerCount = 32;

/// A set of layers. In a scene: `all`, a list of names, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static constexpr LayerMask only(int layer) { return {1U << layer}; }
    constexpr bool has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask without(int layer) const { return {bits & ~only(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The number of a layer that `scenes/index.yaml` names. Throws on an unknown name.
int layer_named(std::string_view name);

}  // namespace nw

#pragma once

#include <array>

#include "engine/core/layers.hpp"

namespace nw {

/// Which layers meet which. All do at first.
class LayerMatrix {
public:
    void separate(int a, int b) {
        masks_.at(a) = masks_.at(a).without(b);
        masks_.at(b) = masks_.at(b).without(a);
    }
    bool meet(int a, int b) const { return masks_[a].has(b); }

private:
    std::array<LayerMask, kLayerCount> masks_{};
};

}  // namespace nw

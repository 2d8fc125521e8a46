#pragma once

#include "engine/core/system.hpp"

namespace nw {

/// The services keep their state class-wide, and it points into the platform. This ends it with the world, after the
/// workers have stopped and before the platform goes.
class ServiceState : public System {
public:
    ~ServiceState() override;
};

}  // namespace nw

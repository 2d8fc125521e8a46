#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// On the object "Canvas": a pause for the enemies alone, while time runs on.
class Grel_PauseManager : public Component {
public:
    bool GamePaused = false;

    static void describe(Schema<Grel_PauseManager>& schema);
};

}  // namespace nw

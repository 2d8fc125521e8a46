#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Lets a drag turn a model. The turn is about the world's axes, so it feels right to a camera that looks along z.
class Grel_ExamineRotation : public Component {
public:
    Ref<Object> target;
    float speedy = 0, speedx = 0;  ///< Degrees to a unit of each pointer axis.
    float rootx = 0, rooty = 0;    ///< The turn so far: sideways, and up and down.

    static void describe(Schema<Grel_ExamineRotation>& schema);

private:
    void on_update() override;
};

}  // namespace nw

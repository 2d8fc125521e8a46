/*
 * Lists the cut-scene fields in the schema and, on creation, passes the component and its
 * `Instance` slot to `become_sole_instance`.
 */
#include "ingame/zel_data_start_scene.hpp"

#include "engine/core/schema.hpp"
#include "ingame/sole_instance.hpp"

namespace nw {

void ZelDataStartScene::describe(Schema<ZelDataStartScene>& schema) {
    schema.add(MEMBERS(ThrottleSpeed, LightingEffect_Start));
}

void ZelDataStartScene::on_create() { become_sole_instance(*this, Instance); }

}  // namespace nw

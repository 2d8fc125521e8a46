/*
 * Exposes the flag GamePaused through the schema and does nothing else.
 */
#include "kits/horror/pause_manager.hpp"

#include "engine/core/schema.hpp"

namespace nw {

void Grel_PauseManager::describe(Schema<Grel_PauseManager>& schema) { schema.add(MEMBERS(GamePaused)); }

}  // namespace nw

/*
 * Registers the localisation components with the engine's registry in one call.
 */
#include "localisation/components.hpp"

#include "engine/core/registry.hpp"
#include "localisation/label_localisers.hpp"
#include "localisation/object_switches.hpp"
#include "localisation/sample.hpp"
#include "localisation/text_mesh_localisers.hpp"

void nw::localisation::register_components(Registry& registry) {
    // A new component has to be added to one of these lists. Bases such as LabelLocaliser are
    // absent because they are abstract and cannot be created.
    registry.add<Simple_Text_LangChange, Simple_Text_LangChange_No_FontChange, Simple_Text_LangChange_UPD, FontChage>();
    registry.add<Simple_Text_LangChange_Obj, Simple_Text_LangChange_Obj_First, NOTFCTN_NGUI>();
    registry.add<Simple_Text_LangChange_Gameobject, Simple_Text_LangChange_Obj_Update, Lang_CheckData, Sample>();
}

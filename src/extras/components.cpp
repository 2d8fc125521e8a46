#include "extras/components.hpp"

#include "engine/core/registry.hpp"
#include "extras/widgets/data_scroll_view.hpp"
#include "extras/widgets/sorting_list.hpp"

namespace nw::extras {

void register_components(Registry& registry) { registry.add<UISortingList, UIScrollviewExtension>(); }

}  // namespace nw::extras

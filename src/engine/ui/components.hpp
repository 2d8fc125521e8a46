#pragma once

namespace nw {

class Registry;

namespace ui {
void register_components(Registry& registry);
}

}  // namespace nw

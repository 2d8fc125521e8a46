#include "services/components.hpp"

#include "engine/core/registry.hpp"
#include "services/orn_internet_checker.hpp"
#include "services/toast_message.hpp"

void nw::services::register_components(Registry& registry) { registry.add<Orn_InternetChecker, ToastMessage>(); }

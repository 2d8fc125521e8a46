/*
 * Adds the service and screen component types to the registry passed in, so that callers of
 * `register_components` need none of the headers included here.
 */
#include "services/components.hpp"

#include "engine/core/registry.hpp"
#include "services/featured_screens.hpp"
#include "services/orn_internet_checker.hpp"
#include "services/social_media_manager.hpp"
#include "services/splash_screens.hpp"
#include "services/toast_message.hpp"

void nw::services::register_components(Registry& registry) {
    registry.add<Orn_InternetChecker, ToastMessage, SocialMediaManager>();
    registry.add<SplashManager_2SP, SplashManager, SplashScene, Featured, FeaturedLandscape, Test>();
}

/*
 * Resets the class-wide state of four services when this system is destroyed, FBApp last.
 */
#include "services/service_state.hpp"

#include "services/fb_ad_mob.hpp"
#include "services/fb_app.hpp"
#include "services/fb_auth.hpp"
#include "services/fb_storage.hpp"

namespace nw {

ServiceState::~ServiceState() {
    FBAdMob::reset();
    FBAuth::reset();
    FBStorage::reset();
    FBApp::reset();
}

}  // namespace nw

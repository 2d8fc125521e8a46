/*
 * Signs the player in through two services in turn: the games service yields a server auth code,
 * and a background job trades that code for a user of the back end. `InitConfig` leads to
 * `Authenticate`, whose answer arrives in `on_games_answer`, which stores the code and calls
 * `FBAuthenticate`. A user who is still signed in is picked up by `getUserProfileAsync` without
 * those steps. Both ways end in `welcome`. The back-end steps need `FBApp::fbApp` and give up
 * while it is null.
 */
#include "services/fb_auth.hpp"

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"
#include "services/fb_app.hpp"
#include "services/toast_message.hpp"

namespace nw::inline Vyr {
namespace {

/// The ranking service trusts the whole id, so the log keeps only enough of it to tell players apart.
std::string id_for_log(const std::string& id) {
    // An id of eight characters is cut to its first six and three dots; one of six or fewer
    // appears without dots.
    constexpr std::size_t kShown = 6;
    return id.size() <= kShown ? log::outside(id) : log::outside(id.substr(0, kShown)) + "...";
}

}  // namespace

void FBAuth::OnClickLogEvent_StringStart(const std::string& st) { analytics().send({st}); }

bool FBAuth::getUserProfileAsync() {
    platform::Cloud* app = FBApp::fbApp;
    if (!app) return false;
    if (!auth) auth = &app->auth();

    const std::optional<platform::User> user = auth->current_user();
    // Each call that finds a user runs `welcome` again, so the profile is refilled and the toast
    // shown anew.
    if (user) welcome(*user);
    log::warning("isTrue   : {}", user.has_value());
    return user.has_value();
}

void FBAuth::InitConfig() {
    if (Authenticated()) {
        log::warning("you are already Authenticated. 0");
        return;
    }
    games_service().activate({.request_server_auth_code = true, .force_new_auth_code = false, .debug_log = true});
    log::warning("InitConfig ");
    Authenticate();
}

void FBAuth::Authenticate() {
    // `exchange` sets the flag and returns its former value in one step, so of two calls that race
    // here just one reaches the games service.
    if (Authenticated()) {
        log::warning("you are already Authenticated. 1");
    } else if (Authenticating.exchange(true)) {
        log::warning("Ignoring repeated call to Authenticate().");
    } else {
        games_service().authenticate(on_games_answer);
    }
}

void FBAuth::SignOut() { games_service().sign_out(); }

void FBAuth::reset() {
    auth = nullptr;
    authCode.clear();
    isAuth = false;
    Authenticating = false;
    userProfile.set({});
}

bool FBAuth::Authenticated() { return games_service().authenticated(); }

void FBAuth::on_games_answer(bool success, const std::string& error) {
    if (!success) {
        Authenticating = false;
        log::info("Authenticate() error {}", log::outside(error));
        return;
    }
    log::info("Authenticate() success {}", success);
    authCode = games_service().server_auth_code();
    FBAuthenticate();
}

void FBAuth::FBAuthenticate() {
    platform::Cloud* app = FBApp::fbApp;
    if (!app) return;
    auth = &app->auth();

    using SignIn = Job<platform::User>;
    // The job holds its own copy of the code, so a later change of `authCode` does not reach a
    // sign-in under way.
    SignIn::run_waiting([service = auth, code = authCode] {
        return service->sign_in(code);
    }).then([](const SignIn& sign_in) {
        try {
            const platform::User& user = sign_in.result();
            Authenticating = false;
            log::info("User signed in successfully: {} ({})", log::outside(user.display_name), id_for_log(user.id));
            welcome(user);
        } catch (const platform::SignInCancelled&) {
            log::error("SignInWithCredentialAsync was canceled.");
        } catch (const std::exception& failure) {
            log::error("SignInWithCredentialAsync encountered an error: {}", failure.what());
        }
    });
    analytics().send({platform::Analytics::kLoginEvent});
}

void FBAuth::welcome(const platform::User& user) {
    userProfile.set({.playerName = user.display_name,
                     .uid = user.id,
                     .uToken = {},
                     .Email = user.email,
                     .PhotoUrl = user.photo_url});
    // Raised after the profile is set, so that whoever sees the flag finds the user's data in
    // place.
    isAuth = true;
    ToastMessage::ShowToast("LogIn Success");
}

}  // namespace nw::inline Vyr

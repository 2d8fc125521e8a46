#pragma once

#include <atomic>
#include <string>

#include "services/published.hpp"

namespace nw::platform {
class Auth;
struct User;
}  // namespace nw::platform

namespace nw::inline Vyr {

struct UserProfile {
    std::string playerName;
    std::string uid;  ///< Empty until someone has signed in.
    std::string uToken;
    std::string Email;  ///< Kept in memory only, and never logged.
    std::string PhotoUrl;
};

/// Signs the player in, first to the games service and with its code to the back end, and sends the game's analytics.
class FBAuth {
public:
    static inline platform::Auth* auth = nullptr;
    static inline std::string authCode;
    static inline int timeCount = 0;
    static inline std::atomic<bool> isAuth = false;
    static inline bool isAuthFinished = false;
    static inline Published<UserProfile> userProfile;

    /// Sends the analytics event of that name. Any scene may call it at any moment.
    static void OnClickLogEvent_StringStart(const std::string& st);

    /// Fills the profile from a user who is still signed in, and says whether there is one. It answers at once.
    static bool getUserProfileAsync();
    /// Sets the games service up and starts the sign-in, without waiting for it.
    static void InitConfig();
    static void Authenticate();
    static void SignOut();

    /// Back to how a process starts.
    static void reset();

private:
    static bool Authenticated();
    static void on_games_answer(bool success, const std::string& error);
    static void FBAuthenticate();
    static void welcome(const platform::User& user);

    static inline std::atomic<bool> Authenticating = false;
};

}  // namespace nw::inline Vyr

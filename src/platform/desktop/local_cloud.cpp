/*
 * Keeps a single account in a JSON file and opens buckets over the shared HTTP client. The file is
 * read anew for every query, and signing in writes it only when no usable profile is found.
 */
#include "platform/desktop/local_cloud.hpp"

#include <random>

#include <fmt/core.h>

#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"
#include "engine/host/files.hpp"
#include "engine/host/json.hpp"
#include "platform/desktop/static_bucket.hpp"

namespace nw::desktop {
namespace {

struct Profile : platform::User {
    void members(JsonMembers& json) { json("id", id)("name", display_name); }
};

Profile new_profile() {
    constexpr int kIdDigitsInName = 4;
    std::random_device entropy;
    Profile profile;
    // Each draw is padded to eight hex digits, so the id always has 32. One that starts with 3fa9
    // gives the name "Visitor 3fa9".
    profile.id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    profile.display_name = "Visitor " + profile.id.substr(0, kIdDigitsInName);
    return profile;
}

}  // namespace

std::shared_ptr<platform::Storage> LocalCloud::open_storage(const std::string& bucket_url) {
    return std::make_shared<StaticBucket>(bucket_url, http_);
}

std::optional<platform::User> LocalCloud::current_user() const {
    try {
        const auto profile = from_json<Profile>(read_file(profile_file_));
        // A profile without an id counts as none, so the next sign-in replaces it.
        if (profile.id.empty()) return std::nullopt;
        return profile;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

platform::User LocalCloud::sign_in(const std::string& auth_code) {
    if (auth_code.empty()) throw Fault("there is no credential");
    // A known profile wins, whatever the code says, which keeps the id the same from run to run.
    if (const auto known = current_user()) return *known;
    Profile profile = new_profile();
    try {
        replace_file(profile_file_, to_json(profile));
    } catch (const Fault& unwritable) {
        log::warning("The profile lasts only for this run: {}", unwritable.what());
    }
    return profile;
}

}  // namespace nw::desktop

#pragma once

#include <filesystem>

#include "platform/cloud.hpp"

namespace nw::desktop {

/// A back end that needs no server: a static bucket, and one account whose profile is a file.
class LocalCloud : public platform::Cloud, private platform::Auth {
public:
    LocalCloud(std::filesystem::path profile_file, std::shared_ptr<const platform::Http> http)
        : profile_file_(std::move(profile_file)), http_(std::move(http)) {}

    Status check_dependencies() override { return Status::Available; }
    std::shared_ptr<platform::Storage> open_storage(const std::string& bucket_url) override;
    platform::Auth& auth() override { return *this; }
    /// Nothing sends push messages to a desktop.
    void listen_for_push(platform::PushHandlers /*handlers*/) override {}

private:
    std::optional<platform::User> current_user() const override;
    /// The first sign-in makes the profile, with an id of its own.
    platform::User sign_in(const std::string& auth_code) override;

    std::filesystem::path profile_file_;
    std::shared_ptr<const platform::Http> http_;
};

}  // namespace nw::desktop

/*
 * Replaces the cloud and the games service with objects that a test steers through public fields
 * and answer(). FakeCloud is its own Auth, so auth() returns the same object, while storage
 * requests go on to the cloud given at construction. What the game hands over, such as the
 * credential and the push handlers, is kept for the test to read or call.
 */
#pragma once

#include <exception>

#include "platform/platform.hpp"

namespace nw {

/// Another cloud's storage, with an account and failures that the test decides. Set its fields while no worker runs.
class FakeCloud : public platform::Cloud, private platform::Auth {
public:
    explicit FakeCloud(std::shared_ptr<platform::Cloud> storage_owner) : storage_owner_(std::move(storage_owner)) {}

    Status status = Status::Available;
    platform::User account{"uid-7", "Ada", "ada@example.org", "https://example.org/ada.png"};
    // Read by current_user() alone: a successful sign_in() does not set it, so the test has to.
    bool signed_in = false;
    std::exception_ptr sign_in_failure;
    std::string credential;
    platform::PushHandlers push;

    Status check_dependencies() override { return status; }
    std::shared_ptr<platform::Storage> open_storage(const std::string& url) override {
        return storage_owner_->open_storage(url);
    }
    platform::Auth& auth() override { return *this; }
    void listen_for_push(platform::PushHandlers handlers) override { push = std::move(handlers); }

private:
    std::optional<platform::User> current_user() const override {
        return signed_in ? std::optional(account) : std::nullopt;
    }
    platform::User sign_in(const std::string& auth_code) override {
        // Kept before the failure is thrown, so a test can see the code of a refused sign-in too.
        credential = auth_code;
        if (sign_in_failure) std::rethrow_exception(sign_in_failure);
        return account;
    }

    std::shared_ptr<platform::Cloud> storage_owner_;
};

/// A sign-in dialog that stays open until the test answers it.
class FakeGamesService : public platform::GamesService {
public:
    static constexpr const char* kAuthCode = "secret-auth-code";

    int requests = 0;

    void answer(bool success) {
        // Set before the call, so that a callback asking authenticated() sees the new state. The
        // callback comes from the latest authenticate(), which must have run first.
        authenticated_ = success;
        answer_(success, success ? "" : "declined");
    }

    void activate(const Options& /*options*/) override {}
    bool authenticated() const override { return authenticated_; }
    void authenticate(Answer answer) override {
        ++requests;
        answer_ = std::move(answer);
    }
    std::string server_auth_code() const override { return kAuthCode; }
    void sign_out() override { authenticated_ = false; }

private:
    bool authenticated_ = false;
    Answer answer_;
};

}  // namespace nw

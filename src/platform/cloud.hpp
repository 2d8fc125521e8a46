#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/http.hpp"

/// The publisher's back end. Any thread may call it; what blocks belongs on a worker, and what fails throws.
namespace nw::platform {

/// One object of a bucket, which need not exist.
class StorageReference {
public:
    virtual ~StorageReference() = default;

    /// The downloads block. An object over `max_size` is a failure.
    virtual std::string download(std::size_t max_size, Cancellation cancelled) const = 0;
    /// Replaces the file only once the whole object has arrived. An object over `max_size` is a failure.
    virtual void download_to(const std::filesystem::path& file, std::size_t max_size, Cancellation cancelled) const = 0;
    virtual void stream(const std::function<void(std::string_view)>& sink, Cancellation cancelled) const = 0;
    virtual std::string download_url() const = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    /// Throws when the URL names nothing inside the bucket.
    virtual std::shared_ptr<const StorageReference> reference(const std::string& url) const = 0;
};

struct User {
    std::string id;
    std::string display_name;
    std::string email;
    std::string photo_url;
};

struct SignInCancelled : std::runtime_error {
    SignInCancelled() : std::runtime_error("the sign-in was cancelled") {}
};

class Auth {
public:
    virtual ~Auth() = default;

    /// Whoever signed in, on this launch or an earlier one.
    virtual std::optional<User> current_user() const = 0;
    /// Blocks. The credential is the games service's server auth code.
    virtual User sign_in(const std::string& auth_code) = 0;
};

struct PushMessage {
    std::string sender;
};

/// Called on the back end's own threads.
struct PushHandlers {
    std::function<void(const std::string& token)> token_received;
    std::function<void(const PushMessage&)> message_received;
};

class Cloud {
public:
    enum class Status { Available = 0, Disabled, Invalid, NeedsUpdate };

    virtual ~Cloud() = default;

    /// Blocks. Nothing else may be used unless it answers `Available`.
    virtual Status check_dependencies() = 0;
    virtual std::shared_ptr<Storage> open_storage(const std::string& bucket_url) = 0;
    virtual Auth& auth() = 0;
    virtual void listen_for_push(PushHandlers handlers) = 0;
};

}  // namespace nw::platform

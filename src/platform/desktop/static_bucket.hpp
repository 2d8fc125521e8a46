#pragma once

#include "platform/cloud.hpp"

namespace nw::desktop {

/// A bucket that is nothing but files: under an https:// URL on any static host, or else in a folder of the assets.
class StaticBucket : public platform::Storage {
public:
    StaticBucket(std::string bucket_url, std::shared_ptr<const platform::Http> http)
        : bucket_url_(std::move(bucket_url)), http_(std::move(http)) {}

    std::shared_ptr<const platform::StorageReference> reference(const std::string& url) const override;

private:
    std::string bucket_url_;
    std::shared_ptr<const platform::Http> http_;
};

}  // namespace nw::desktop

/*
 * Finds objects by URL and fetches them from a web host or from the game's assets.
 * `StaticBucket::reference` checks the URL and picks the class by how the bucket's own URL begins.
 * The two classes differ only in `download`, on which the base class builds saving to a file and
 * streaming.
 */
#include "platform/desktop/static_bucket.hpp"

#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/host/files.hpp"

namespace nw::desktop {
namespace {

using platform::Cancellation;

// 16 MiB, the limit for `stream`, whose callers give none.
constexpr std::size_t kMaxObjectSize = 16 << 20;

/// Objects are small enough to be fetched whole, whatever is done with them next.
class BucketObject : public platform::StorageReference {
public:
    explicit BucketObject(std::string location) : location_(std::move(location)) {}

    void download_to(const std::filesystem::path& file, std::size_t max_size, Cancellation cancelled) const override {
        // The download is complete before the file is replaced, so a failed one leaves the old
        // file as it was.
        replace_file(file, download(max_size, cancelled));
    }
    void stream(const std::function<void(std::string_view)>& sink, Cancellation cancelled) const override {
        // The sink gets everything in one call, and the view is valid only during that call.
        sink(download(kMaxObjectSize, cancelled));
    }
    std::string download_url() const override { return location_; }

private:
    std::string location_;
};

class WebObject : public BucketObject {
public:
    WebObject(std::string url, std::shared_ptr<const platform::Http> http)
        : BucketObject(std::move(url)), http_(std::move(http)) {}

    std::string download(std::size_t max_size, Cancellation cancelled) const override {
        platform::HttpRequest request;
        request.url = download_url();
        request.max_response_size = max_size;
        platform::HttpResponse response = http_->send(request, cancelled);
        // Only status 200 passes; even another success status throws.
        if (!response.ok()) {
            throw Fault(fmt::format("{}: status {}, {}", request.url, response.status, log::outside(response.error)));
        }
        // A member is not moved implicitly on return, so without the move the body would be
        // copied.
        return std::move(response.body);
    }

private:
    std::shared_ptr<const platform::Http> http_;
};

class AssetObject : public BucketObject {
public:
    using BucketObject::BucketObject;

    std::string download(std::size_t max_size, Cancellation /*cancelled*/) const override {
        const std::filesystem::path file = resources().locate(download_url());
        // Checked before reading, so that an oversized file is never loaded. A file of exactly
        // `max_size` passes.
        if (std::filesystem::file_size(file) > max_size) {
            throw Fault(fmt::format("{} is larger than {} bytes", download_url(), max_size));
        }
        return read_file(file);
    }
};

std::string escaped(const std::filesystem::path& object) {
    std::string path;
    // Names are encoded one by one, which keeps the slashes between them: "a b/c.png" becomes
    // "/a%20b/c.png".
    for (const auto& name : object) path += "/" + platform::percent_encoded(name.string());
    return path;
}

}  // namespace

std::shared_ptr<const platform::StorageReference> StaticBucket::reference(const std::string& url) const {
    // The added slash stops a bucket named "art" from matching "art2". The search starts at that
    // slash and refuses any later name that begins with two dots, even "..a".
    if (bucket_url_.empty() || !url.starts_with(bucket_url_ + "/") || url.find("/..", bucket_url_.size()) != url.npos) {
        throw Fault(fmt::format("{} is not in the bucket", log::outside(url)));
    }
    if (!bucket_url_.starts_with("https://")) return std::make_shared<AssetObject>(url);

    // Trailing slashes go, because `escaped` puts one before every name.
    const std::string root = bucket_url_.substr(0, bucket_url_.find_last_not_of('/') + 1);
    return std::make_shared<WebObject>(root + escaped(url.substr(bucket_url_.size() + 1)), http_);
}

}  // namespace nw::desktop

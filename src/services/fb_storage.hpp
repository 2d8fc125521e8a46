#pragma once

#include <memory>
#include <string>

#include "platform/cloud.hpp"

namespace nw::inline Vyr {

/// Downloads from the catalogue's bucket. No call waits: each hands its outcome to the next step of `FBApp`, on a
/// worker.
class FBStorage {
public:
    enum BYTE_DOWNLOAD { VERCODE = 1, VER_JSON = 2, VER_IMAGE = 3, VER_LIST = 4 };

    /// The catalogue's folder in the bucket.
    static inline std::string __STORAGE_REF;  // NOLINT(bugprone-reserved-identifier)
    static inline std::shared_ptr<platform::Storage> storage;
    /// The folder and the object of the latest download. Each download keeps its own.
    static inline std::string STORAGE_REF;
    static inline std::shared_ptr<const platform::StorageReference> gs_reference;

    static void Init();
    /// Fetches the version file or a list into memory.
    static void DownloadByte(const std::string& simage, int downTYpe);
    /// Fetches into the cache.
    static void DownloadLocal(const std::string& simage, bool isImage, int type);

    void DownloadURL(const std::string& simage) const;
    void DownloadStream(const std::string& simage) const;

    /// Back to how a process starts.
    static void reset();

private:
    /// Null, with the failure logged, when the reference cannot be formed.
    static std::shared_ptr<const platform::StorageReference> form_reference(const std::string& name);
};

}  // namespace nw::inline Vyr

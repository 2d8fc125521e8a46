#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"

namespace nw::inline Vyr {

/// The catalogue's cache in the data folder, its seed in the resources, and the links that its cards open.
/// Main thread only, but for the paths, `SaveJsonFile` and the image counts, which the update uses on workers.
class VyrUtil {
public:
    static inline const std::string VYR_PATH = "Vyr/";
    static inline const std::string JSON_FILE = "Ver_Json.json";
    static inline int isCopyDirectory = 0;  ///< How many first-run copies have been completed.
    static inline int downImageCount = 0;
    static inline int curImageCount = 0;
    static inline std::string packageName;

    static std::string catalogue_file();
    /// Throws unless the name is a plain file name.
    static std::string image_file(const std::string& name);

    static void LoadSetting();
    /// Records the first run, unless a seed picture could not be saved: then the next launch makes the copy again.
    static void SaveSetting();

    /// The first run's steps, in order.
    static void CopyVyrDireectory();
    static void LoadResourceImageAll(const std::string& sDir);
    /// On a worker: `SaveSetting` waits for it.
    static void SaveImageAll();

    /// A later run's steps, in order.
    /// Makes the cache's catalogue current, on a worker; `then` runs on the main thread once it is, or has failed.
    static void LoadVyrDirectory(std::function<void()> then = {});
    static void LoadVyrImageAll();

    /// Whether the cache's folder was there. When it was not, it is made.
    static bool CheckVyrDireectory();
    /// A JSON file may be named with or without its extension. One that cannot be read is empty.
    static std::string LoadJsonFile(const std::string& sFile);
    /// Throws when it cannot write, and then leaves the old file whole.
    static void SaveJsonFile(const std::string& sFile, const std::string& data);
    /// A blank image when the file cannot be read.
    static std::shared_ptr<const CardImage> LoadImageFile(const std::string& sFile);
    /// Writes it as a PNG under the image's own name: blank when it has no picture. Any thread.
    static void SaveImageFile(const std::string& sFile, const CardImage& texture);
    static void DeleteFile(const std::string& sFile);

    static std::string LoadResourceTextfile(const std::string& sfile);
    /// Null when there is none.
    static std::shared_ptr<const CardImage> LoadResourceImage(const std::string& sfile);
    static Routine LoadResourceImageAllAsync(std::string img_url);
    static bool ConverTextureAll(const std::vector<std::shared_ptr<const CardImage>>& images);
    static void SetTextureImporterFormat(const CardImage& /*texture*/, bool /*readable*/) {}
    static std::string ConvertUtf8(const std::string& sFile) { return valid_utf8(sFile); }

    /// The device's language by its number in `platform::kLanguages`.
    static int GetSystemLanguage();
    static bool CheckInternet();

    /// Each reports the tap to analytics and opens its link. `smallorbig` is "Big" or "Small".
    static void OpenURL(const AdList& adlist, const std::string& smallorbig);
    static void OpenYouTube(const AdList& adlist, const std::string& smallorbig);
    static void OpenGoogleStore(const AdList& adlist, const std::string& smallorbig);
    static void OpenAppStore(const AdList& adlist, const std::string& smallorbig);
    static void report_tap(const AdList& adlist, const std::string& smallorbig, const std::string& action);

private:
    static inline std::atomic<bool> seed_images_saved_ = false;
    static inline std::atomic<bool> seed_images_saving_ = false;
};

}  // namespace nw::inline Vyr

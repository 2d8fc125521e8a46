#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"

namespace nw::inline Vyr {

/// The catalogue's cache in the data folder, its seed in the resources, and the links that its cards open.
///
/// The steps of a launch run on the main thread, and those that would hold a frame hand their work to a worker:
/// `LoadVyrDirectory` reads the catalogue there and `SaveImageAll` writes the seed's pictures. The update calls the
/// paths, `SaveJsonFile`, `prune_images` and the image counts on workers. `LoadImageFile` runs on the main thread, and
/// its picture is decoded, and mended when broken, on a worker. `curTexture` is touched on the main thread only.
class VyrUtil {
public:
    static inline const std::string VYR_PATH = "Vyr/";
    static inline const std::string JSON_FILE = "Ver_Json.json";
    static inline int isCopyDirectory = 0;  ///< How many first-run copies have been completed.
    static inline int downImageCount = 0;
    static inline int curImageCount = 0;
    static inline std::string packageName;

    /// What the cache leaves free on the disk. The settings store's writes come first: the player's progress must find
    /// room when the promotions' pictures would have taken what there was. This is the store and its journal many times
    /// over, and a picture's download on top.
    static constexpr std::uintmax_t kRoomKeptForTheStore = std::uintmax_t{16} << 20;
    /// Whether the cache may take a picture more.
    static bool room_for_a_picture();

    /// Whether the game comes with a picture of this file name.
    static bool ships_picture(const std::string& sFile);

    static std::string catalogue_file();
    /// Throws unless the name is a plain file name.
    static std::string image_file(const std::string& name);

    /// Removes the drafts that a launch killed in the middle of a write left in the cache.
    static void remove_drafts();
    /// Removes the cached pictures that no entry of the catalogue names, once it is saved. Any thread.
    static void prune_images(const FeaturedJson& catalogue);
    /// Whether the current catalogue was read from the cache or the seed, or downloaded, in this process: until then
    /// it is empty because nothing could be read, and saving it would put an empty catalogue in the cache's place.
    static bool catalogue_read() { return catalogue_read_; }
    static void set_catalogue_read(bool read) { catalogue_read_ = read; }

    static void LoadSetting();
    /// Records the first run, unless a seed picture could not be saved: then the next launch makes the copy again.
    static void SaveSetting();

    /// The first run's steps, in order.
    static void CopyVyrDireectory();
    static void LoadResourceImageAll(const std::string& sDir);
    /// On a worker: `SaveSetting` waits for it.
    static void SaveImageAll();

    /// A later run's steps, in order.
    /// Makes the cache's catalogue current, on a worker; `then` runs on the main thread once it is. When the catalogue
    /// cannot be read, the shipped one takes its place first, with its pictures, as on a first run.
    static void LoadVyrDirectory(std::function<void()> then = {});
    static void LoadVyrImageAll();

    /// Whether the cache's folder was there. When it was not, it is made.
    static bool CheckVyrDireectory();
    /// A JSON file may be named with or without its extension. One that cannot be read is empty.
    static std::string LoadJsonFile(const std::string& sFile);
    /// Throws when it cannot write, and then leaves the old file whole.
    static void SaveJsonFile(const std::string& sFile, const std::string& data);
    /// A blank image when the file cannot be read. One that cannot be decoded is replaced by the shipped picture of
    /// its name, or when there is none removed, so that the next update fetches it again.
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
    static inline std::atomic<bool> catalogue_read_ = false;
};

}  // namespace nw::inline Vyr

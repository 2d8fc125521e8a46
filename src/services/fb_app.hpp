#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/card_image.hpp"
#include "services/catalogue.hpp"
#include "services/published.hpp"

namespace nw::platform {
class Cloud;
}

namespace nw::inline Vyr {

/// Starts the back end and keeps the promotion catalogue up to date.
///
/// A launch goes: `Init`, the dependency check, the local catalogue (see `VyrUtil`), `CallBackFBAppInit`, the version
/// step, and when there is a newer catalogue its list and new images; then the save step. The steps after a download
/// run on workers. Each flag is raised after the state that it announces, and the start-up scene polls them.
class FBApp {
public:
    /// What `VERCODE` and `LISTCODE` of `vercodeJson` hold when the bucket has nothing to offer.
    static constexpr int kNoVersion = -1;

    static inline std::atomic<platform::Cloud*> fbApp = nullptr;
    static inline Published<FeaturedJson> curfeaturedJson;
    static inline Published<FeaturedJson> downfeaturedJson;
    static inline Published<ListJson> listJson;
    static inline Published<VerCodeJson> vercodeJson;
    static inline std::vector<textureList> curTexture;     ///< Main thread only.
    static inline std::vector<std::string> loadImageList;  ///< The images that this run has downloaded.
    static inline std::vector<AdList> BigAdList, SmallAdList;
    static inline std::atomic<bool> fbAppReady = false;
    static inline std::atomic<bool> IsCompleted = false;  ///< The version check may start.
    static inline std::string LOCAL_URL;
    static inline std::string SCREEN_MODE;
    static inline std::atomic<bool> isDownLoadFinished = false;  ///< The save step has run.
    static inline std::atomic<bool> isFBAppFinished = false;     ///< The dependency check has ended, well or not.
    static inline std::atomic<bool> isUpgradeFinished = false;   ///< The downloaded images are loaded.
    static inline std::atomic<bool> isStorage = false;

    static void Init();
    static std::string CheckScreenMode() { return "Portrait"; }
    static void SetDestroyAll() {}

    static void CallBackFBAppInit() { CheckVerCode(); }
    static void CheckVerCode();
    /// Starts an update when the bucket's version is newer, and otherwise saves the catalogue, which also ends one.
    static void CallBackVerCode();
    static void DoVerUpGrade(int vercode);
    static void CallBackVerUpJson();
    static void CallBackAddImage(const std::string& sImage);
    static void CallBackDownLoadImgaeFinished();
    /// A picture of the update that could not be fetched. It is not counted, so the update is not saved.
    static void picture_failed(const std::string& sImage, const std::string& failure);
    /// Whether the steps of this picture's download are logged one by one: only the first few pictures' are.
    static bool spells_out(const std::string& sImage);

    /// Fetches the priority list when its code has changed, applies it and saves the catalogue.
    static void CallBackListCode();
    /// The rest of that step once the fetch has ended. It never fetches again, whatever the list turned out to be.
    static void finish_priority_step();

    /// Builds the two card lists, unless either has an entry already.
    static void CallAdList();
    /// The cards made of each list, at most: far more than a publisher lists, so that every entry of a real list has
    /// its card. It is there for lists that mean harm: each card costs a download, a file in the cache and an object
    /// on the screen, and a list that fills its mebibyte names thousands.
    static constexpr std::size_t kMostCards = 100;
    /// The image names that the cards of the current catalogue will show, which are the only ones worth loading.
    static std::set<std::string> card_images();
    /// The same for any catalogue: those of a downloaded one are the only pictures worth fetching.
    static std::set<std::string> card_images(const FeaturedJson& catalogue);
    /// Whether to load this picture now: a card will show it, and it is not loaded yet.
    static bool wants_image(const std::set<std::string>& card_images, const std::string& name);
    /// Starts decoding the loaded pictures of the first cards of each list, which a promotion screen opens on, so that
    /// the screen finds them ready. Main thread only.
    static void ready_opening_pictures();
    /// Those pictures, held until the first promotion screen has taken the ones that it shows.
    static inline std::vector<std::shared_ptr<const Texture>> openingPictures;

    /// Back to how a process starts.
    static void reset();
};

}  // namespace nw::inline Vyr

#include "services/fb_app.hpp"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>

#include "engine/core/type_name.hpp"
#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"
#include "services/attempt.hpp"
#include "services/fb_messaging.hpp"
#include "services/fb_storage.hpp"
#include "services/short_pause.hpp"
#include "services/vyr_util.hpp"

namespace nw::inline Vyr {
namespace {

using platform::Cloud;

/// A version this far ahead is meant for a later edition of the app.
constexpr std::int64_t kForeignVersionGap = 1'000'000;

/// Guards `loadImageList` and the two image counts, so that exactly one download finds itself the last.
std::mutex images_lock;

/// What this update did with its new pictures. The first few are logged step by step as they go; all of them are
/// summed up in one line once each has answered, so that a long list cannot push the rest of the run out of the log.
struct PictureReport {
    int wanted = 0;
    std::vector<std::string> spelled_out;
    NameTally fetched, failed, skipped;
    std::string first_failure;
    bool summed_up = false;

    /// Empty until every picture has answered, and then once.
    std::string summary() {
        if (summed_up || fetched.count + failed.count < wanted) return "";
        summed_up = true;
        std::string line = fmt::format("Catalogue {}: {} new pictures, {}, {}, {}",
                                       FBApp::downfeaturedJson.get() ? FBApp::downfeaturedJson->VERCODE : 0, wanted,
                                       fetched.told("fetched"), failed.told("failed"), skipped.told("already cached"));
        if (!first_failure.empty()) line += "; the first failure: " + first_failure;
        return line;
    }
};
PictureReport report;  // Under `images_lock`.

/// How far an update has raised the current catalogue's version ahead of its entries.
std::atomic<int> unearned_versions = 0;

void on_dependencies_checked(const Job<Cloud::Status>& check) {
    FBApp::isFBAppFinished = true;
    const Cloud::Status status = check.result();
    if (status != Cloud::Status::Available) {
        log::error("The cloud app cannot be used: {}", kEnumNames<Cloud::Status>.at(static_cast<std::size_t>(status)));
        return;
    }
    FBApp::fbApp = &cloud();
    FBApp::fbAppReady = true;
    FBApp::IsCompleted = true;
    if (device().kind() == platform::Kind::Android) FBMessaging::Init();
    FBStorage::Init();
    log::warning("The cloud app is ready");
}

void save_catalogue() {
    const int unearned = unearned_versions.exchange(0);
    if (const auto downloaded = FBApp::downfeaturedJson.get()) {
        FeaturedJson catalogue = *downloaded;
        catalogue.DEL_AOS_IMG.clear();
        FBApp::curfeaturedJson.set(std::move(catalogue));
        VyrUtil::set_catalogue_read(true);
    } else if (!VyrUtil::catalogue_read()) {
        // Neither the cache nor the seed could be read, and an empty catalogue must not take their place.
        log::warning("Exception CallBackVerCode :no catalogue could be read, and the cache is left as it is");
        FBApp::isDownLoadFinished = true;
        return;
    } else {
        // The old entries keep their old number, so that the next launch asks for the new list again.
        FBApp::curfeaturedJson.update([&](FeaturedJson& catalogue) { catalogue.VERCODE -= unearned; });
    }
    // Members at their defaults are left out, so the cache is never larger than the list that was accepted.
    const auto saved = FBApp::curfeaturedJson.get();
    VyrUtil::SaveJsonFile(VyrUtil::catalogue_file(), to_sparse_json(*saved));
    // Pictures that no entry names would never be shown again, and editions that name new ones would fill the disk.
    VyrUtil::prune_images(*saved);
    FBApp::isDownLoadFinished = true;
}

/// A picture that a card had and that is not in the cache: it was removed because it could not be decoded, and since
/// none of its name ships, only the bucket has it. The shipped ones are written while the update runs, and are mended
/// from the game's own.
bool removed_as_broken(const std::string& name) {
    std::error_code ignored;
    return !VyrUtil::ships_picture(name) && !std::filesystem::exists(VyrUtil::image_file(name), ignored);
}

/// The pictures that the cards of the downloaded catalogue will show and that the current one has not given a card.
/// The rest are not fetched: each download allocates on the heap that the frames share, and thousands of them at once
/// would hold the frames up for seconds, for pictures that no card shows. An entry that gets a card later is fetched
/// then, since it had none before.
std::vector<std::string> new_image_names(NameTally& known_names) {
    const auto current = FBApp::curfeaturedJson.get();
    const auto downloaded = FBApp::downfeaturedJson.get();
    std::vector<std::string> names;
    if (!downloaded) return names;
    const std::set<std::string> shown = FBApp::card_images(*downloaded);
    const std::set<std::string> had_cards = FBApp::card_images(*current);
    for (const PACKAGE& entry : downloaded->PACKAGE) {
        if (!shown.contains(entry.IMG_URL) || std::ranges::count(names, entry.IMG_URL) > 0) continue;
        if (had_cards.contains(entry.IMG_URL) && !removed_as_broken(entry.IMG_URL)) {
            known_names.add(entry.IMG_URL);
        } else {
            names.push_back(entry.IMG_URL);
        }
    }
    return names;
}

/// Changes the counts and the report under the lock, and ends the update when that leaves no image to wait for.
template <class Change>
void count_images(Change change, bool may_complete = true) {
    std::unique_lock hold(images_lock);
    change();
    const bool complete = may_complete && VyrUtil::curImageCount == VyrUtil::downImageCount;
    const std::string summary = report.summary();
    hold.unlock();
    if (!summary.empty()) log::info("{}", summary);
    if (complete) FBApp::CallBackVerCode();
}

void apply_priorities(FeaturedJson& catalogue) {
    const auto list = FBApp::listJson.get();
    for (const LISTPACKAGE& ranked : list->PACKAGE) {
        const auto entry = std::ranges::find(catalogue.PACKAGE, ranked.IMG_URL, &PACKAGE::IMG_URL);
        if (entry != catalogue.PACKAGE.end()) entry->PRIORITY = ranked.PRIORITY;
    }
}

}  // namespace

void FBApp::Init() {
    LOCAL_URL = device().data_folder().string();
    SCREEN_MODE = "Image_" + CheckScreenMode() + "/";
    VyrUtil::packageName = config().package;
    downfeaturedJson.clear();
    VyrUtil::remove_drafts();
    VyrUtil::LoadSetting();
    Job<Cloud::Status>::run_waiting([] { return cloud().check_dependencies(); }).then(on_dependencies_checked);
}

void FBApp::CheckVerCode() {
    attempt("Exception CallBackFBAppInit :", [] { FBStorage::DownloadByte("VyrVerCode.json", FBStorage::VERCODE); });
}

void FBApp::CallBackVerCode() {
    attempt("Exception CallBackVerCode :", [] {
        const int remote = vercodeJson->VERCODE;
        const std::int64_t gap = std::int64_t{remote} - curfeaturedJson->VERCODE;
        log::warning("VERCODE Dif :{}", gap);
        if (gap <= 0) {
            save_catalogue();
        } else if (gap < kForeignVersionGap) {
            unearned_versions += static_cast<int>(gap);
            curfeaturedJson.update([&](FeaturedJson& catalogue) { catalogue.VERCODE = remote; });
            DoVerUpGrade(remote);
        }
    });
}

void FBApp::DoVerUpGrade(int vercode) {
    attempt("Exception DoVerUpGrade :", [&] {
        const std::string base = std::filesystem::path(VyrUtil::JSON_FILE).stem();
        const std::string suffix = vercode == kNoVersion ? "_all.json" : fmt::format("_{}.json", vercode);
        FBStorage::DownloadByte(base + suffix, FBStorage::VER_JSON);
    });
}

void FBApp::CallBackVerUpJson() {
    NameTally known;
    const std::vector<std::string> names = new_image_names(known);
    count_images([&] {
        VyrUtil::downImageCount = static_cast<int>(names.size());
        VyrUtil::curImageCount = 0;
        report = {.wanted = static_cast<int>(names.size()), .skipped = known};
        const auto spelled = static_cast<std::ptrdiff_t>(std::min(names.size(), NameTally::kNamed));
        report.spelled_out.assign(names.begin(), names.begin() + spelled);
    });
    for (const std::string& name : names) {
        if (spells_out(name)) log::warning("pac.IMG_URL :{}", log::outside(name));
        const auto download = [&] { FBStorage::DownloadLocal(name, true, FBStorage::VER_IMAGE); };
        if (!attempt("Exception CallBackVerUpJson :", download)) {
            count_images([&] {
                --VyrUtil::downImageCount;
                report.failed.add(name);
            });
        }
    }
}

void FBApp::CallBackAddImage(const std::string& sImage) {
    if (!sImage.empty() && spells_out(sImage)) log::info("loadImageList loadImageList  : {}", log::outside(sImage));
    count_images([&] {
        if (!sImage.empty()) loadImageList.push_back(sImage);
        ++VyrUtil::curImageCount;
        report.fetched.add(sImage);
    });
}

void FBApp::picture_failed(const std::string& sImage, const std::string& failure) {
    count_images(
        [&] {
            report.failed.add(sImage);
            if (report.first_failure.empty()) report.first_failure = failure;
        },
        false);
}

bool FBApp::spells_out(const std::string& sImage) {
    const std::scoped_lock hold(images_lock);
    return std::ranges::count(report.spelled_out, sImage) > 0;
}

void FBApp::CallBackDownLoadImgaeFinished() {
    log::info("isDownLoadFinished {}", isDownLoadFinished.load());
    const std::set<std::string> shown = card_images();
    for (const std::string& name : loadImageList) {
        if (!wants_image(shown, name)) continue;
        attempt("Exception :", [&] { curTexture.push_back({name, VyrUtil::LoadImageFile(name)}); });
    }
    ready_opening_pictures();
    after_short_pause([] { isUpgradeFinished = true; });
}

void FBApp::CallBackListCode() {
    const int remote = vercodeJson->LISTCODE;
    const std::int64_t gap = std::int64_t{remote} - curfeaturedJson->LISTCODE;
    log::warning("vercodeJson.LISTCODE  - curfeaturedJson.LISTCODE :{}", gap);
    if (gap != 0 && remote != kNoVersion) {
        FBStorage::DownloadByte(fmt::format("List_Json_{}.json", remote), FBStorage::VER_LIST);
    } else {
        finish_priority_step();
    }
}

void FBApp::finish_priority_step() {
    attempt("listJson.PACKAGE e :", [] { curfeaturedJson.update(apply_priorities); });
    attempt("Exception CallBackListCode :", save_catalogue);
}

void FBApp::reset() {
    fbApp = nullptr;
    curfeaturedJson.set({});
    downfeaturedJson.set({});
    listJson.set({});
    vercodeJson.set({});
    curTexture.clear();
    loadImageList.clear();
    BigAdList.clear();
    SmallAdList.clear();
    openingPictures.clear();
    fbAppReady = IsCompleted = isDownLoadFinished = isFBAppFinished = isUpgradeFinished = isStorage = false;
    unearned_versions = 0;
    report = {};
    VyrUtil::set_catalogue_read(false);
}

}  // namespace nw::inline Vyr

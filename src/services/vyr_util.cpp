#include "services/vyr_util.hpp"

#include <filesystem>
#include <set>

#include "engine/core/fault.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/workers.hpp"
#include "engine/host/files.hpp"
#include "services/attempt.hpp"
#include "services/fb_app.hpp"
#include "services/short_pause.hpp"

namespace nw::inline Vyr {
namespace {

namespace fs = std::filesystem;

const std::string kJson = ".json";
const std::string kPng = ".png";

std::string cache_folder() { return FBApp::LOCAL_URL + "/" + VyrUtil::VYR_PATH; }
std::string marker_file() { return cache_folder() + "CopyDirectory.json"; }

std::string without(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

fs::path json_path(fs::path file) { return file.replace_filename(without(file.filename(), kJson) + kJson); }

void make_image_folders() {
    fs::create_directories(cache_folder() + "Image_Portrait");
    fs::create_directories(cache_folder() + "Image_Landscape");
}

/// A step with the catalogue that the game comes with. The player is told when it is missing or damaged.
template <class Step>
void with_seed(Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log::notice("The promotions in {}{} cannot be read, and none are shown until they are downloaded: {}",
                    VyrUtil::VYR_PATH, VyrUtil::JSON_FILE, failure.what());
        throw;
    }
}

/// What a card's picture is once decoded, whole, from its file read again: blank when it has none, or when it cannot be
/// read.
Image picture_of(const CardImage& texture) {
    try {
        const std::string encoded = texture.source ? texture.source() : "";
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(encoded.data());
        if (!encoded.empty()) return Image::decode({bytes, encoded.size()}, workers().stopping());
    } catch (const std::exception& failure) {
        log::warning("{}: {}", log::outside(texture.name), failure.what());
    }
    return Image(2, 2);
}

std::string shipped_picture(const std::string& file_name) {
    return VyrUtil::VYR_PATH + FBApp::SCREEN_MODE + without(file_name, kPng) + kPng;
}

void keep_under_own_name(const std::shared_ptr<const CardImage>& image) {
    FBApp::curTexture.push_back({image->name + kPng, image});
}

/// True, and said in the log, when something other than a file stands where the cache keeps one. It is not ours to
/// open, replace or remove.
bool in_the_way(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status) || fs::is_regular_file(status)) return false;
    log::warning("{} is not a file, and is left alone", file.string());
    return true;
}

/// A cached picture that cannot be decoded: the bytes of the shipped picture of that name, which take its place in the
/// cache, or none when none ships, and then the file goes so that the next update fetches it again. Any thread.
std::string mend_picture(const std::string& file_name) {
    std::string shipped;
    attempt("Exception LoadImageFile   ", [&] {
        if (VyrUtil::ships_picture(file_name)) shipped = resources().read(shipped_picture(file_name));
    });
    attempt("Exception LoadImageFile   ", [&] {
        const fs::path cached = VyrUtil::image_file(file_name);
        if (in_the_way(cached)) return;
        if (shipped.empty()) {
            fs::remove(cached);
            log::warning("The cached picture {} cannot be shown, and is fetched again at the next update",
                         log::outside(file_name));
        } else {
            log::warning("The cached picture {} cannot be shown: the shipped one takes its place",
                         log::outside(file_name));
            if (VyrUtil::room_for_a_picture()) replace_file(cached, shipped);
        }
    });
    return shipped;
}

/// A later run whose cache cannot be read starts again from the catalogue that the game comes with, as a first run
/// does, but for the marker, which is already there.
void take_the_seed() {
    VyrUtil::CopyVyrDireectory();
    VyrUtil::LoadResourceImageAll("");
    after_short_pause(VyrUtil::SaveImageAll);
}

}  // namespace

bool VyrUtil::ships_picture(const std::string& sFile) {
    return is_plain_file_name(sFile) && resources().exists(shipped_picture(sFile));
}

bool VyrUtil::room_for_a_picture() {
    std::error_code error;
    const fs::space_info space = fs::space(FBApp::LOCAL_URL, error);
    return error || space.available >= kRoomKeptForTheStore;
}

std::string VyrUtil::catalogue_file() { return cache_folder() + JSON_FILE; }

std::string VyrUtil::image_file(const std::string& name) {
    if (name.empty() || !is_plain_file_name(name))
        throw Fault(fmt::format("not a plain file name: {}", log::outside(name)));
    return cache_folder() + FBApp::SCREEN_MODE + name;
}

void VyrUtil::remove_drafts() {
    // A draft is left only by a process that ended between writing it and putting it in place: nothing will finish it.
    for (const std::string& folder :
         {cache_folder(), cache_folder() + "Image_Portrait", cache_folder() + "Image_Landscape"}) {
        std::error_code error;
        int removed = 0;
        for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
            std::error_code ignored;
            if (is_draft(file->path()) && file->symlink_status(ignored).type() == fs::file_type::regular)
                removed += fs::remove(file->path(), ignored) ? 1 : 0;
        }
        if (removed > 0) log::info("{} drafts left by an earlier launch removed from {}", removed, folder);
    }
}

void VyrUtil::prune_images(const FeaturedJson& catalogue) {
    std::set<std::string> named;
    for (const PACKAGE& entry : catalogue.PACKAGE) named.insert(entry.IMG_URL);
    std::error_code error;
    NameTally removed;
    for (fs::directory_iterator file(cache_folder() + FBApp::SCREEN_MODE, error), end; !error && file != end;
         file.increment(error)) {
        std::error_code ignored;
        const std::string name = file->path().filename().string();
        if (named.contains(name) || is_draft(file->path()) || !file->is_regular_file(ignored)) continue;
        if (fs::remove(file->path(), ignored)) removed.add(name);
    }
    if (removed.count > 0) log::info("Cached pictures that no entry names: {}", removed.told("removed"));
}

void VyrUtil::LoadSetting() {
    isCopyDirectory = 0;
    attempt("Exception   isCopyDirectory~~~~~~~   ",
            [] { isCopyDirectory = from_json<CopyDirectory>(LoadJsonFile(marker_file())).isCopyDirectory; });
    log::warning("isCopyDirectory~~~~~~~   {}", isCopyDirectory);
}

void VyrUtil::SaveSetting() {
    // The marker may only follow the pictures, or a launch cut short now would find a cache without them.
    if (seed_images_saving_) {
        after_short_pause(SaveSetting);
        return;
    }
    if (!seed_images_saved_) return;
    ++isCopyDirectory;
    attempt("Exception   SaveSetting   ", [] { SaveJsonFile(marker_file(), to_json(CopyDirectory{isCopyDirectory})); });
}

void VyrUtil::CopyVyrDireectory() {
    seed_images_saved_ = true;
    seed_images_saving_ = false;
    const bool copied = attempt("Exception CopyVyrDireectory CopyVyrDireectory   ", [] {
        fs::create_directories(cache_folder());
        std::string seed;
        with_seed([&] { seed = LoadResourceTextfile(JSON_FILE); });
        if (!in_the_way(catalogue_file())) SaveJsonFile(catalogue_file(), seed);
        with_seed([&] { FBApp::curfeaturedJson.set(FeaturedJson::parse(seed)); });
        catalogue_read_ = true;
        log::warning(" FBApp.curfeaturedJson.VERCODE        {}", FBApp::curfeaturedJson->VERCODE);
        make_image_folders();
    });
    // Without a seed the first run still ends, and the folder must be there for the pictures that the update brings.
    if (!copied) attempt("Exception CopyVyrDireectory CopyVyrDireectory   ", make_image_folders);
}

void VyrUtil::LoadResourceImageAll(const std::string& /*sDir*/) {
    const auto catalogue = FBApp::curfeaturedJson.get();
    for (const PACKAGE& entry : catalogue->PACKAGE) {
        attempt("Exception   LoadResourceImageAll   ", [&] {
            const auto image = LoadResourceImage(entry.IMG_URL);
            if (!image) throw Fault(fmt::format("the resources have no image \"{}\"", log::outside(entry.IMG_URL)));
            keep_under_own_name(image);
        });
    }
    log::warning("LoadResourceImageAll     {}", FBApp::curTexture.size());
    FBApp::ready_opening_pictures();
}

void VyrUtil::SaveImageAll() {
    // Encoding a picture takes longer than a frame, so a worker does them all, in order.
    std::vector<std::shared_ptr<const CardImage>> pictures;
    for (const textureList& entry : FBApp::curTexture) {
        if (entry.texture) pictures.push_back(entry.texture);
    }
    seed_images_saving_ = true;
    workers().run([pictures = std::move(pictures)] {
        for (const auto& picture : pictures) {
            const bool stopping = workers().stopping();
            if (stopping || !room_for_a_picture()) {
                if (!stopping) log::warning("Exception   SaveImageAll   the disk is nearly full: no picture is cached");
                seed_images_saved_ = false;
                break;
            }
            const auto save = [&] { SaveImageFile(picture->name, *picture); };
            if (!attempt("Exception   SaveImageAll   ", save)) seed_images_saved_ = false;
        }
        seed_images_saving_ = false;
    });
}

void VyrUtil::LoadVyrDirectory(std::function<void()> then) {
    // A worker reads it: a large cache takes seconds, which no frame may wait for.
    workers().run([file = catalogue_file(), then = std::move(then)] {
        bool read = false;
        try {
            const std::string text = read_file(file);
            if (text.empty()) throw Fault("the file is empty");
            FBApp::curfeaturedJson.set(FeaturedJson::parse(text));
            read = catalogue_read_ = true;
        } catch (const std::exception& failure) {
            // A failure to read names the file already; one to parse does not.
            const std::string cause = failure.what();
            const std::string told = cause.find(file) == std::string::npos ? file + ": " + cause : cause;
            log::warning("Exception {}: the shipped catalogue takes its place", told);
        }
        workers().post_to_main([read, then] {
            if (!read) take_the_seed();
            if (then) then();
        });
    });
}

void VyrUtil::LoadVyrImageAll() {
    const auto catalogue = FBApp::curfeaturedJson.get();
    const std::set<std::string> shown = FBApp::card_images();
    for (const PACKAGE& entry : catalogue->PACKAGE) {
        if (!FBApp::wants_image(shown, entry.IMG_URL)) continue;
        attempt("Exception", [&] { FBApp::curTexture.push_back({entry.IMG_URL, LoadImageFile(entry.IMG_URL)}); });
    }
    log::warning("LoadVyrImageAll ");
    FBApp::ready_opening_pictures();
}

bool VyrUtil::CheckVyrDireectory() {
    if (fs::is_directory(cache_folder())) return true;
    make_image_folders();
    return false;
}

std::string VyrUtil::LoadJsonFile(const std::string& sFile) {
    std::string text;
    attempt("Exception LoadJsonFile   ", [&] { text = read_file(json_path(sFile)); });
    return text;
}

void VyrUtil::SaveJsonFile(const std::string& sFile, const std::string& data) { replace_file(json_path(sFile), data); }

std::shared_ptr<const CardImage> VyrUtil::LoadImageFile(const std::string& sFile) {
    auto image = CardImage::blank();
    attempt("Exception LoadImageFile   ", [&] {
        // A missing file is said here, as it always was. The reading is the worker's, and so is the mending of a
        // picture that cannot be shown.
        const std::string file = image_file(sFile);
        if (!fs::is_regular_file(file)) throw Fault(fmt::format("cannot read {}", file));
        image = CardImage::read(
            without(sFile, kPng), [file] { return read_file(file); }, [sFile] { return mend_picture(sFile); });
    });
    return image;
}

void VyrUtil::SaveImageFile(const std::string& /*sFile*/, const CardImage& texture) {
    replace_file(image_file(texture.name + kPng), picture_of(texture).png());
}

void VyrUtil::DeleteFile(const std::string& sFile) {
    attempt("Exception DeleteFile   ", [&] { fs::remove(image_file(sFile)); });
}

std::string VyrUtil::LoadResourceTextfile(const std::string& sfile) {
    return resources().read(json_path(VYR_PATH + sfile).string());
}

std::shared_ptr<const CardImage> VyrUtil::LoadResourceImage(const std::string& sfile) {
    const std::string name = without(sfile, kPng);
    const std::string path = VYR_PATH + FBApp::SCREEN_MODE + name + kPng;
    if (!is_plain_file_name(name) || !resources().exists(path)) return nullptr;
    return CardImage::read(name, [path] { return resources().read(path); });
}

Routine VyrUtil::LoadResourceImageAllAsync(std::string img_url) {
    const auto load = Job<std::shared_ptr<const CardImage>>::run([img_url] { return LoadResourceImage(img_url); });
    while (!load.done()) {
        log::warning("Load Progress: 0");
        co_await next_frame();
    }
    const auto& image = load.result();
    log::info("loadAsync.isDone: {}", load.done());
    log::info("loadAsync.asset.name: {}", image ? image->name : "");
    FBApp::curTexture.push_back({img_url, image});
}

bool VyrUtil::ConverTextureAll(const std::vector<std::shared_ptr<const CardImage>>& images) {
    for (const auto& image : images) keep_under_own_name(image);
    return true;
}

}  // namespace nw::inline Vyr

#include "services/vyr_util.hpp"

#include <filesystem>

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

/// What a card's picture is once decoded: blank when it has none, or when it cannot be read.
Image picture_of(const CardImage& texture) {
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(texture.encoded.data());
        if (!texture.encoded.empty()) return Image::decode({bytes, texture.encoded.size()});
    } catch (const std::exception& failure) {
        log::warning("{}: {}", log::outside(texture.name), failure.what());
    }
    return Image(2, 2);
}

void keep_under_own_name(const std::shared_ptr<const CardImage>& image) {
    FBApp::curTexture.push_back({image->name + kPng, image});
}

}  // namespace

std::string VyrUtil::catalogue_file() { return cache_folder() + JSON_FILE; }

std::string VyrUtil::image_file(const std::string& name) {
    if (name.empty() || !is_plain_file_name(name))
        throw Fault(fmt::format("not a plain file name: {}", log::outside(name)));
    return cache_folder() + FBApp::SCREEN_MODE + name;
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
        SaveJsonFile(catalogue_file(), seed);
        with_seed([&] { FBApp::curfeaturedJson.set(FeaturedJson::parse(seed)); });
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
            if (workers().stopping()) {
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
        attempt("Exception", [&] { FBApp::curfeaturedJson.set(FeaturedJson::parse(LoadJsonFile(file))); });
        if (then) workers().post_to_main(then);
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
    attempt("Exception LoadImageFile   ",
            [&] { image = CardImage::decode(without(sFile, kPng), read_file(image_file(sFile))); });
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
    return CardImage::decode(name, resources().read(path));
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

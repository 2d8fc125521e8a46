/*
 * Fetches texts and files from the bucket in background jobs and passes the outcome to the step of
 * `FBApp` that follows. `DownloadByte` leads through `on_text_arrived` to the function that takes
 * its kind of text, or to `go_on_without` when the fetch fails. `DownloadLocal` leads to
 * `on_file_arrived`, which reports to `FBApp` for pictures alone. `Init` has to run first, since
 * `form_reference` fails while no storage is open. `STORAGE_REF` is shared, and a download sets it
 * just before its reference is formed.
 */
#include "services/fb_storage.hpp"

#include <variant>

#include "engine/core/workers.hpp"
#include "engine/host/host.hpp"
#include "services/attempt.hpp"
#include "services/fb_app.hpp"
#include "services/vyr_util.hpp"

namespace nw::inline Vyr {
namespace {

using TextDownload = Job<std::string>;
using FileDownload = Job<std::monostate>;

// 1 << 20 is 1,048,576 bytes, the limit handed to the fetch of a text.
constexpr std::size_t kMaxTextSize = 1 << 20;

// The next step runs even when the text does not parse. `vercodeJson` then still holds its former
// value, because `from_json` throws before `set` is reached, and `CallBackVerCode` decides on
// that.
void take_version(const std::string& text) {
    attempt("BYTE_DOWNLOAD.VERCODE Exception", [&] {
        FBApp::vercodeJson.set(from_json<VerCodeJson>(text));
        log::info("FBApp.vercodeJson    :{}", FBApp::vercodeJson->VERCODE);
    });
    FBApp::CallBackVerCode();
}

void take_catalogue(const std::string& text) {
    attempt("BYTE_DOWNLOAD.VER_JSON Exception", [&] {
        FBApp::downfeaturedJson.set(FeaturedJson::parse(text));
        log::info("Ver_Json Finished downloading!");
        // Inside the attempt, so the update goes on only with a catalogue that parsed.
        FBApp::CallBackVerUpJson();
    });
}

void set_list_code(int code) {
    FBApp::curfeaturedJson.update([&](FeaturedJson& catalogue) { catalogue.LISTCODE = code; });
}

void take_priorities(const std::string& text) {
    attempt("BYTE_DOWNLOAD.VER_LIST Exception", [&] {
        FBApp::listJson.set(from_json<ListJson>(text));
        // The code is taken from the list itself, after the list is published. A text that fails
        // to parse changes neither, and the priority step is finished all the same.
        set_list_code(FBApp::listJson->LISTCODE);
        log::info("ListJson Finished downloading!");
    });
    FBApp::finish_priority_step();
}

// Keeps the launch going when a text could not be fetched. A missing priority list is marked as
// current by copying the version file's code, so it is not asked for again until that code
// changes. For the other kinds `VERCODE` becomes -1, which tells `CallBackVerCode` that the bucket
// has nothing newer, and it then saves the catalogue.
void go_on_without(int kind) {
    if (kind == FBStorage::VER_LIST) {
        set_list_code(FBApp::vercodeJson->LISTCODE);
        FBApp::finish_priority_step();
    } else {
        FBApp::vercodeJson.update([](VerCodeJson& remote) { remote.VERCODE = FBApp::kNoVersion; });
        FBApp::CallBackVerCode();
    }
}

void on_text_arrived(const TextDownload& download, int kind) {
    // `result` throws what the fetch threw, so this first call only tests for failure; the
    // branches below read the text.
    if (!attempt("DownloadByte : ", [&] { download.result(); })) {
        go_on_without(kind);
    } else if (kind == FBStorage::VERCODE) {
        take_version(download.result());
    } else if (kind == FBStorage::VER_JSON) {
        take_catalogue(download.result());
    } else if (kind == FBStorage::VER_LIST) {
        take_priorities(download.result());
    }
}

/// An image that failed is never counted, so the list that needs it is not saved and the next launch tries again.
void on_file_arrived(const FileDownload& download, const std::string& name, int kind) {
    std::string failure;
    try {
        download.result();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Other files are always logged, pictures only as far as `spells_out` allows, which keeps a
    // long catalogue from flooding the log.
    const bool spelled_out = kind != FBStorage::VER_IMAGE || FBApp::spells_out(name);
    if (!failure.empty()) {
        if (spelled_out) log::warning("DownloadLocal : {}", failure);
        if (spelled_out) log::warning("File downloaded. error : {}", log::outside(name));
        if (kind == FBStorage::VER_IMAGE) FBApp::picture_failed(name, failure);
        return;
    }
    if (spelled_out) log::warning("File downloaded.");
    if (kind == FBStorage::VER_IMAGE) attempt("DownloadLocal Exception", [&] { FBApp::CallBackAddImage(name); });
}

}  // namespace

void FBStorage::Init() {
    __STORAGE_REF = config().network.bucket + "/Vyr/VyrReal/";
    storage = cloud().open_storage(config().network.bucket);
    log::warning("FBStorage Init!");
    // Raised last, once the folder and the storage that downloads rely on are set.
    FBApp::isStorage = true;
}

void FBStorage::DownloadByte(const std::string& simage, int downTYpe) {
    STORAGE_REF = __STORAGE_REF;
    log::info("DownloadByte    :{}", log::outside(simage));
    const auto reference = form_reference(simage);
    if (!reference) {
        go_on_without(downTYpe);
        return;
    }
    // The job shares ownership of its reference, so it stays valid when a later download replaces
    // `gs_reference` or `reset` clears it.
    const auto fetch = [reference] { return reference->download(kMaxTextSize, workers().stopping()); };
    TextDownload::run_waiting(fetch).then(
        [downTYpe](const TextDownload& download) { on_text_arrived(download, downTYpe); });
}

void FBStorage::DownloadLocal(const std::string& simage, bool isImage, int type) {
    const std::string destination = isImage ? VyrUtil::image_file(simage) : FBApp::LOCAL_URL + "/Vyr";
    // Checked before anything is fetched, and for pictures alone. A refused picture counts as
    // failed, so the update is not saved.
    if (type == VER_IMAGE && !VyrUtil::room_for_a_picture()) {
        FBApp::picture_failed(simage, "the disk is nearly full, and the player's progress comes first");
        return;
    }
    // Pictures lie in a subfolder named after the screen mode. This must precede `form_reference`,
    // which joins `STORAGE_REF` and the name as they are, with no separator added.
    STORAGE_REF = isImage ? __STORAGE_REF + FBApp::SCREEN_MODE : __STORAGE_REF;
    const auto reference = form_reference(simage);
    if (!reference) {
        if (type == VER_IMAGE) FBApp::picture_failed(simage, "no storage reference");
        return;
    }
    if (type != VER_IMAGE || FBApp::spells_out(simage))
        log::info("STORAGE_REF  + simage : {}{}", STORAGE_REF, log::outside(simage));

    const auto fetch = [reference, destination] {
        reference->download_to(destination, CardImage::kMaxFileSize, workers().stopping());
        return std::monostate();
    };
    FileDownload::run_waiting(fetch).then(
        [=](const FileDownload& download) { on_file_arrived(download, simage, type); });
}

void FBStorage::DownloadURL(const std::string& simage) const {
    if (const auto reference = form_reference(simage))
        workers().run_waiting([reference] { reference->download_url(); });
}

void FBStorage::DownloadStream(const std::string& simage) const {
    const auto reference = form_reference(simage);
    if (!reference) return;
    // Each chunk is dropped as it arrives, so the stream leaves nothing behind.
    workers().run_waiting([reference] {
        attempt("DownloadStream : ", [&] { reference->stream([](std::string_view) {}, workers().stopping()); });
    });
}

void FBStorage::reset() {
    storage = nullptr;
    gs_reference = nullptr;
}

std::shared_ptr<const platform::StorageReference> FBStorage::form_reference(const std::string& name) {
    const bool formed = attempt("DownloadByte gs_reference  : ", [&] {
        if (!storage) throw Fault("the storage is not open");
        gs_reference = storage->reference(STORAGE_REF + name);
    });
    // After a failure `gs_reference` may still point at an earlier object, so null is returned in
    // its place.
    return formed ? gs_reference : nullptr;
}

}  // namespace nw::inline Vyr

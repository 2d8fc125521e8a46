/*
 * Feeds arbitrary bytes to the game's readers and checks what has to hold for whatever they
 * accept. Each feed function returns false for input that its reader turns down in the expected
 * way. A broken promise, or an exception of another kind, leaves the function and so ends the
 * fuzzer's run. `kTargets` ties the functions to the names by which one is chosen.
 */
#include "fuzz/targets.hpp"

#include <filesystem>
#include <stdexcept>

#include "engine/render/texture.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/scene/scene_document.hpp"
#include "localisation/csv_reader.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"
#include "services/ranking_records.hpp"

namespace nw::fuzz {
namespace {

// It throws a `logic_error`, which `accepts<std::runtime_error>` does not catch, so a promise
// broken inside a read is not taken for a refusal.
void promise(bool kept, const char* what) {
    if (!kept) throw std::logic_error(what);
}

/// `Refusal` is the one exception that the reader may answer bad input with.
template <class Refusal>
bool accepts(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// No exception counts as a refusal here: the table has to cope with all bytes, and one without
// rows is the rejected case.
bool feed_table(std::string_view bytes) {
    const TextTable table(bytes);
    for (const TextTable::Row& row : table.rows) {
        for (const auto& [column, cell] : row) {
            promise(cell_text(cell).find_first_of("\r\n") == std::string::npos, "a cell lies on one line");
        }
    }
    return !table.rows.empty();
}

template <class Record>
bool survives_saving(std::string_view bytes) {
    std::string saved;
    if (!accepts<Fault>([&] { saved = to_json(from_json<Record>(bytes)); })) return false;
    // The saved text is compared with itself read and saved again, not with the input, whose
    // spacing may differ. This second read stands outside `accepts`, so a `Fault` in it is a
    // finding.
    promise(to_json(from_json<Record>(saved)) == saved, "a record reads back as it was saved");
    return true;
}

void check_image_names(const FeaturedJson& catalogue) {
    const std::filesystem::path folder = "/cache";
    for (const PACKAGE& entry : catalogue.PACKAGE) {
        // "a.png" becomes "/cache/a.png" and passes. "../a.png" becomes "/a.png", whose parent is
        // "/", and breaks the promise, as does an absolute path, which replaces the folder.
        const std::filesystem::path file = (folder / entry.IMG_URL.c_str()).lexically_normal();
        promise(file.parent_path() == folder, "an image stays in its folder");
    }
}

bool feed_json(std::string_view bytes) {
    // Each record type gets the bytes even if an earlier one refused them. The results are joined
    // only at the end.
    const bool catalogue = survives_saving<FeaturedJson>(bytes);
    if (catalogue) check_image_names(FeaturedJson::parse(bytes));
    const bool priorities = survives_saving<ListJson>(bytes);
    const bool ranking = survives_saving<RankingListWithMeJson>(bytes);
    return catalogue && priorities && ranking;
}

bool feed_image(std::string_view bytes) {
    return accepts<std::runtime_error>([&] {
        const Image image = CardImage::fitted("card", bytes);
        promise(image.width >= 1 && image.width <= 960 && image.height >= 1 && image.height <= 540,
                "a card keeps no more of its picture than it shows");
    });
}

/// A bare `Fault` would lack the file and line.
bool feed_scene(std::string_view bytes) {
    return accepts<DataFault>([&] {
        const Data document = expand_scene(std::string(bytes), "fuzzed.yaml");
        // The list is dropped, as only a fault while collecting it matters.
        assets_of(document);
        build_objects(*Object::make(""), document);
    });
}

}  // namespace

// The fuzzer's `main` finds a target by these names and lists them in its error message, so the
// two have to change together.
const std::array<Target, 4> kTargets{{
    {"table", feed_table},
    {"json", feed_json},
    {"image", feed_image},
    {"scene", feed_scene},
}};

}  // namespace nw::fuzz

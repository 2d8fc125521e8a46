#include <algorithm>
#include <array>
#include <map>

#include "engine/host/host.hpp"
#include "services/attempt.hpp"
#include "services/fb_app.hpp"
#include "services/vyr_install_package.hpp"

namespace nw::inline Vyr {
namespace {

constexpr std::string_view kBigPrefix = "b_";
constexpr std::string_view kSmallPrefix = "s_";

void drop_own_entry(FeaturedJson& catalogue) {
    const auto own = std::ranges::find(catalogue.PACKAGE, config().package, &PACKAGE::AOS_PACKAGE);
    if (own != catalogue.PACKAGE.end()) catalogue.PACKAGE.erase(own);
}

AdList card_for(const PACKAGE& entry) {
    return {entry, VyrInstallPackage::IsAppInstalled(entry.AOS_PACKAGE) ? "Y" : "N"};
}

/// Null for an entry of neither kind.
const std::string_view* kind_of(const std::string& image) {
    static constexpr std::array<std::string_view, 2> kKinds{kBigPrefix, kSmallPrefix};
    const auto kind = std::ranges::find_if(kKinds, [&](std::string_view prefix) { return image.starts_with(prefix); });
    return kind == kKinds.end() ? nullptr : &*kind;
}

void add_to_its_list(const PACKAGE& entry) {
    const std::string& image = entry.IMG_URL;
    if (image.empty()) return;
    if (image.size() < kBigPrefix.size())
        throw Fault(fmt::format("the image name {} is too short", log::outside(image)));
    if (image.starts_with(kBigPrefix)) FBApp::BigAdList.push_back(card_for(entry));
    if (image.starts_with(kSmallPrefix)) FBApp::SmallAdList.push_back(card_for(entry));
}

}  // namespace

void FBApp::CallAdList() {
    if (!BigAdList.empty() || !SmallAdList.empty()) return;

    const auto catalogue = curfeaturedJson.update(drop_own_entry);
    // The first few records that fail are told one by one, and the rest in one line: a catalogue of thousands would
    // otherwise push the start of the run out of the log.
    int failed = 0;
    for (const PACKAGE& entry : catalogue->PACKAGE) {
        try {
            add_to_its_list(entry);
        } catch (const std::exception& failure) {
            if (++failed <= static_cast<int>(NameTally::kNamed))
                log::warning("Exception CallAdList:{}", failure.what());
        }
    }
    if (failed > static_cast<int>(NameTally::kNamed))
        log::warning("Exception CallAdList: {} more records left out likewise",
                     failed - static_cast<int>(NameTally::kNamed));
    std::ranges::stable_sort(BigAdList, {}, &AdList::PRIORITY);
    std::ranges::stable_sort(SmallAdList, {}, &AdList::PRIORITY);
}

std::set<std::string> FBApp::card_images() { return card_images(*curfeaturedJson.get()); }

namespace {

/// The entries that get a card, in the lists' own order: this app's first entry left out, the rest by priority and
/// then as listed, up to the most cards of each kind.
std::vector<const PACKAGE*> carded(const FeaturedJson& catalogue) {
    const auto own = std::ranges::find(catalogue.PACKAGE, config().package, &PACKAGE::AOS_PACKAGE);
    std::vector<const PACKAGE*> entries;
    for (auto entry = catalogue.PACKAGE.begin(); entry != catalogue.PACKAGE.end(); ++entry) {
        if (entry != own && kind_of(entry->IMG_URL)) entries.push_back(&*entry);
    }
    std::ranges::stable_sort(entries, {}, [](const PACKAGE* entry) { return entry->PRIORITY; });
    std::map<const std::string_view*, std::size_t> cards;
    std::erase_if(entries, [&](const PACKAGE* entry) { return ++cards[kind_of(entry->IMG_URL)] > FBApp::kMostCards; });
    return entries;
}

/// The cards of each kind that a promotion screen shows when it opens, with the next few: one big card is in view at
/// a time and four small ones.
std::size_t opening_cards(const std::string_view* kind) { return *kind == kBigPrefix ? 3 : 9; }

}  // namespace

std::set<std::string> FBApp::card_images(const FeaturedJson& catalogue) {
    std::set<std::string> images;
    for (const PACKAGE* entry : carded(catalogue)) images.insert(entry->IMG_URL);
    return images;
}

void FBApp::ready_opening_pictures() {
    std::map<const std::string_view*, std::size_t> cards;
    for (const PACKAGE* entry : carded(*curfeaturedJson.get())) {
        const std::string_view* kind = kind_of(entry->IMG_URL);
        if (++cards[kind] > opening_cards(kind)) continue;
        const auto image = std::ranges::find(curTexture, entry->IMG_URL, &textureList::IMG_URL);
        if (image != curTexture.end() && image->texture) openingPictures.push_back(image->texture->picture());
    }
}

bool FBApp::wants_image(const std::set<std::string>& card_images, const std::string& name) {
    return card_images.contains(name) && std::ranges::find(curTexture, name, &textureList::IMG_URL) == curTexture.end();
}

}  // namespace nw::inline Vyr

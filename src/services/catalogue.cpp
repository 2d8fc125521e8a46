/*
 * Reads the promotion catalogue from JSON and tallies the names it leaves out.
 * `FeaturedJson::parse` passes a filter along with the `PACKAGE` list, so an entry is judged as it
 * is read, and logs the totals once reading has succeeded.
 */
#include "services/catalogue.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace nw::inline Vyr {
namespace {

/// Enough to tell one name from another; a name from the network may be of any length.
constexpr std::size_t kNameLogged = 100;

}  // namespace

void PACKAGE::members(JsonMembers& json) {
    json("YOUTUBE_URL", YOUTUBE_URL)("WEB_URL", WEB_URL)("POINT", POINT);
    json("CATEGORY", CATEGORY)("CATEGORY_EN", CATEGORY_EN)("AOS_PACKAGE", AOS_PACKAGE)("PRIORITY", PRIORITY);
    json("UPDATE", UPDATE)("IOS_APPID", IOS_APPID)("IMG_URL", IMG_URL)("NAME", NAME);
}

FeaturedJson FeaturedJson::parse(std::string_view text) {
    FeaturedJson catalogue;
    int unnamed = 0;
    NameTally unsafe;
    const auto keep = [&](const Vyr::PACKAGE& entry) {
        if (entry.IMG_URL.empty()) {
            ++unnamed;
        } else if (!is_plain_file_name(entry.IMG_URL)) {
            unsafe.add(entry.IMG_URL);
        } else {
            return true;
        }
        return false;
    };
    // The filter applies to `PACKAGE` alone; the two `DEL_` lists are read unfiltered. A throw
    // here skips both log lines below.
    JsonMembers::read(text, [&](JsonMembers& json) { catalogue.members(json, keep); });
    if (unnamed > 0) log::info("{} catalogue entries without an IMG_URL left out", unnamed);
    if (unsafe.count > 0)
        log::warning("catalogue entries skipped, IMG_URL is not a plain file name: {}", unsafe.told("entries"));
    return catalogue;
}

bool is_plain_file_name(std::string_view name) {
    // Taken as unsigned so that UTF-8 bytes from 0x80 up, negative where `char` is signed, do not
    // count as control characters.
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return name != "." && name.find("..") == std::string_view::npos && std::ranges::none_of(name, forbidden);
}

void NameTally::add(const std::string& name) {
    ++count;
    if (first.size() < kNamed) first.push_back(name);
}

std::string NameTally::told(std::string_view what) const {
    std::string text = fmt::format("{} {}", count, what);
    for (std::size_t i = 0; i < first.size(); ++i) text += (i == 0 ? " (" : ", ") + log::outside(first[i], kNameLogged);
    // `first` stops growing at `kNamed`, so with 3 names there is no "...", and with 4 there is.
    if (static_cast<std::size_t>(count) > first.size()) text += ", ...";
    if (!first.empty()) text += ")";
    return text;
}

}  // namespace nw::inline Vyr

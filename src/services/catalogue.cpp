#include "services/catalogue.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace nw::inline Vyr {

void PACKAGE::members(JsonMembers& json) {
    json("YOUTUBE_URL", YOUTUBE_URL)("WEB_URL", WEB_URL)("POINT", POINT);
    json("CATEGORY", CATEGORY)("CATEGORY_EN", CATEGORY_EN)("AOS_PACKAGE", AOS_PACKAGE)("PRIORITY", PRIORITY);
    json("UPDATE", UPDATE)("IOS_APPID", IOS_APPID)("IMG_URL", IMG_URL)("NAME", NAME);
}

void FeaturedJson::members(JsonMembers& json) {
    json("BUCKET", BUCKET)("VERCODE", VERCODE)("LISTCODE", LISTCODE);
    json("DEL_AOS_IMG", DEL_AOS_IMG)("DEL_IOS_IMG", DEL_IOS_IMG)("PACKAGE", PACKAGE);
}

FeaturedJson FeaturedJson::parse(std::string_view text) {
    auto catalogue = from_json<FeaturedJson>(text);
    std::erase_if(catalogue.PACKAGE, [](const Vyr::PACKAGE& entry) {
        if (is_plain_file_name(entry.IMG_URL)) return false;
        log::warning("catalogue entry skipped, IMG_URL is not a plain file name: {}", log::outside(entry.IMG_URL));
        return true;
    });
    return catalogue;
}

bool is_plain_file_name(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return name != "." && name.find("..") == std::string_view::npos && std::ranges::none_of(name, forbidden);
}

}  // namespace nw::inline Vyr

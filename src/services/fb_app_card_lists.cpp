#include <algorithm>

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
    for (const PACKAGE& entry : catalogue->PACKAGE) attempt("Exception CallAdList:", [&] { add_to_its_list(entry); });
    std::ranges::stable_sort(BigAdList, {}, &AdList::PRIORITY);
    std::ranges::stable_sort(SmallAdList, {}, &AdList::PRIORITY);
}

}  // namespace nw::inline Vyr

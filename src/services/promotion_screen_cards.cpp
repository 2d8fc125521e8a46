#include <algorithm>
#include <utility>

#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/scroll_view.hpp"
#include "platform/languages.hpp"
#include "services/attempt.hpp"
#include "services/fb_app.hpp"
#include "services/promotion_screen.hpp"
#include "services/vyr_install_package.hpp"
#include "services/vyr_util.hpp"

namespace nw {
namespace {

bool on_korean_device() { return VyrUtil::GetSystemLanguage() == platform::language_number("Korean"); }

/// The window that shows the card: its scroll view's, or else the screen. Empty when it is on no canvas.
Rect window_of(const Object& card) {
    for (Ref<Object> above = card.parent(); above; above = above->parent()) {
        if (above->get<ui::ScrollView>() && above->parent()) {
            return ui::transformed(above->parent()->to_world(), ui::frame_of(*above));
        }
        if (const Ref<ui::Canvas> canvas = above->get<ui::Canvas>()) return canvas->screen_rect();
    }
    return {};
}

/// Shown, and no further from its window than the window is long: the next card to scroll in is ready before it
/// shows, and a list of any length keeps the pixels of a few cards only.
bool near_view(Object& holder) {
    if (!holder.shown()) return false;
    const Rect window = window_of(holder);
    const Rect card = holder.get<ui::Widget>()->screen_rect();
    return !ui::is_empty(window) && !ui::is_empty(ui::overlap(card, ui::grown(window, window.size())));
}

/// Null when a tap on the card does nothing.
const char* marker_for(const AdList& entry) {
    if (entry.installed()) return "img_ad_play";
    if (!entry.YOUTUBE_URL.empty()) return "img_ad_youtube";
    if (!entry.WEB_URL.empty()) return "img_ad";
    return entry.AOS_PACKAGE.empty() ? nullptr : "img_ad_install";
}

void follow(const AdList& entry, const std::vector<AdList>& list, const std::string& card_kind) {
    if (std::ranges::count(list, entry.IMG_URL, &AdList::IMG_URL) == 0) return;
    if (!entry.WEB_URL.empty()) {
        VyrUtil::OpenURL(entry, card_kind);
    } else if (!entry.YOUTUBE_URL.empty()) {
        VyrUtil::OpenYouTube(entry, card_kind);
    } else if (!entry.AOS_PACKAGE.empty()) {
        const auto open = entry.installed() ? VyrInstallPackage::LaunchApp : VyrUtil::OpenGoogleStore;
        open(entry, card_kind);
    }
}

}  // namespace

void PromotionScreen::dress_screen() {
    img_eye = find("img_eye");
    const auto cards = [](const std::vector<AdList>& list) {
        return static_cast<int>(std::min(list.size(), FBApp::kMostCards));
    };
    ScorllViewBigAd(cards(FBApp::BigAdList), scenes().template_named("Vyr/Prefabs/pref_BigAd"));
    ScorllViewSmallAd(cards(FBApp::SmallAdList), scenes().template_named("Vyr/Prefabs/pref_SmallAd"));
    require(on_korean_device() ? "img_qox_en" : "img_qox").hide();
}

void PromotionScreen::put_picture(const Ref<Object>& holder, const AdList& entry) {
    const auto image = std::ranges::find(FBApp::curTexture, entry.IMG_URL, &textureList::IMG_URL);
    if (image == FBApp::curTexture.end() || !image->texture) throw Fault(entry.IMG_URL + " is not loaded");
    holder->get<ui::Image>()->texture = far_;
    pictures_.push_back({holder, image->texture});
    cards_unplaced_ = true;
}

void PromotionScreen::on_late_update() {
    // New cards are placed when the frame is drawn: until then they all lie where their template does, and every one
    // of them would seem near.
    if (std::exchange(cards_unplaced_, false)) ui::lay_out();
    for (const CardPicture& card : pictures_) {
        if (!card.holder) continue;
        auto& shown = card.holder->get<ui::Image>()->texture;
        if (near_view(*card.holder)) {
            shown = card.image->picture();
        } else {
            shown = far_;
        }
    }
    // Those that the cards did not take are let go.
    if (!pictures_.empty()) FBApp::openingPictures.clear();
}

void PromotionScreen::ScorllViewBigAd(int count, const Object& card_template) {
    const Ref<Object> content = find("ContentBig");
    for (int i = 0; i < count; ++i) {
        const AdList& entry = FBApp::BigAdList.at(i);
        Object& card = copy_of(card_template);
        if (!entry.installed()) card.find_child("img_play_big")->hide();
        attempt("Exception    bigAdOne    !!!!", [&] { put_picture(&card, entry); });
        add_card(card, content, card, [this, entry] { OnClick_Big_Play(entry); });
    }
}

void PromotionScreen::ScorllViewSmallAd(int count, const Object& card_template) {
    const Ref<Object> content = find("ContentSmall");
    for (int i = 0; i < count; ++i) {
        const AdList& entry = FBApp::SmallAdList.at(i);
        Object& card = copy_of(card_template);
        card.find_child("txtCategory")->get<ui::Label>()->text =
            on_korean_device() ? entry.CATEGORY : entry.CATEGORY_EN;
        if (const char* marker = marker_for(entry)) card.find_child(marker)->show();
        attempt("Exception     smallAdOne    !!!!", [&] { put_picture(card.find_child("img_smallAd"), entry); });
        add_card(card, content, *card.find_child("btn_all"), [this, entry] { OnClick_Small_Play(entry); });
    }
}

void PromotionScreen::add_card(Object& card, const Ref<Object>& content, Object& button, std::function<void()> on_tap) {
    if (!content) return;
    card.set_parent(content, Keep::Local);
    button.get<ui::Button>()->on_click.listen(*this, std::move(on_tap));
}

void PromotionScreen::OnClick_Big_Play(const AdList& bigAdOne) { follow(bigAdOne, FBApp::BigAdList, "Big"); }

void PromotionScreen::OnClick_Small_Play(const AdList& smallAdOne) { follow(smallAdOne, FBApp::SmallAdList, "Small"); }

}  // namespace nw

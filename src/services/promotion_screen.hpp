#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "services/card_image.hpp"
#include "services/catalogue.hpp"

namespace nw {

/// What the screens with the publisher's promotion cards share. The cards go under "ContentBig" and "ContentSmall".
class PromotionScreen : public Component {
public:
    Ref<Object> img_eye;
    int frame = 0;  ///< Counts the frames of the eye's blink.

    static void describe(Schema<PromotionScreen>& schema);

    /// Each makes that many cards from the start of its list.
    void ScorllViewBigAd(int count, const Object& card_template);
    void ScorllViewSmallAd(int count, const Object& card_template);
    /// A tap opens the entry's web page, or else its video, or else the app or its store page.
    void OnClick_Big_Play(const AdList& bigAdOne);
    void OnClick_Small_Play(const AdList& smallAdOne);

    Routine FBAuthSuccess();

protected:
    /// The cards, the eye, and the picture in the device's language.
    void dress_screen();
    void sign_in();
    /// Their answers only go to the log.
    void make_ranking_calls();
    void blink_eye();
    /// Each card in or near the view shows its picture, and the others let theirs go.
    void on_late_update() override;

private:
    /// The image widget of a card and the picture that it shows when it comes near the view.
    struct CardPicture {
        Ref<Object> holder;
        std::shared_ptr<const CardImage> image;
    };

    void put_picture(const Ref<Object>& holder, const AdList& entry);
    void add_card(Object& card, const Ref<Object>& content, Object& button, std::function<void()> on_tap);

    std::vector<CardPicture> pictures_;
    bool cards_unplaced_ = false;
    /// What a card far from the view holds in place of its picture.
    std::shared_ptr<const Texture> far_ = CardImage::blank()->picture();
};

}  // namespace nw

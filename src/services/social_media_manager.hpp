#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw {

class AndroidBackBtn_GameMenu_Manager;
class AndroidBackBtn_MainMenu_Manager;
class OptionManager;
class ShopManager;

/// The share, support, social and store buttons of the menu and the game, and four timed promotion cards.
/// Every address comes from the configuration.
class SocialMediaManager : public Component {
public:
    static inline Held<SocialMediaManager> instance;

    Ref<Object> Adv01, Adv02, Adv03, Adv04;
    bool leftApp = false;  ///< The app has been paused or resumed since a social button last looked.
    Ref<ShopManager> Shop_Ctrl;
    Ref<AndroidBackBtn_MainMenu_Manager> ADB_Main_M;
    Ref<AndroidBackBtn_GameMenu_Manager> ADB_Game_M;
    Ref<OptionManager> Option_Ctrl;

    static void describe(Schema<SocialMediaManager>& schema);

    void ShareGame();
    Routine Sharing(std::string message);
    void SendMaillMessage();
    void Sendmaill();
    static std::string MyEscapeURL(const std::string& text);

    void Link_Privacy_Policy();
    void Link_Terms_And_Conditions();
    void HomePageLink();
    void RateusOpen();
    void OpenMarketUrl();
    void MoreOpen();
    void GooglePlayLink_Moorvane();
    void ShareWithTwitter();
    void ShareWithInstagram();
    /// These try the service's app first, and open its web page when that did not take the player away.
    void TwitterOpen();
    void FacebookOpen();
    void Open_Rank();
    void Open_RankView() {}

    /// The store pages of the publisher's other apps, in the order of the configuration.
    void StoreLink_App01() { open_app_page(1); }
    void StoreLink_App02() { open_app_page(2); }
    void StoreLink_App03() { open_app_page(3); }
    void StoreLink_App04() { open_app_page(4); }
    void StoreLink_App05() { open_app_page(5); }
    void StoreLink_App06() { open_app_page(6); }
    void StoreLink_App07() { open_app_page(7); }
    void StoreLink_App08() { open_app_page(8); }
    void StoreLink_App09() { open_app_page(9); }
    void StoreLink_App10() { leave_for_app_page(10); }
    void StoreLink_App11() { follow_app_ad(11); }
    void StoreLink_App12() { follow_app_ad(12); }
    void StoreLink_App13() { follow_app_ad(13); }
    void StoreLink_App14() { follow_app_ad(14); }
    void StoreLink_App15() { follow_app_ad(15); }

    /// A card is shown alone, at once or after a delay. Every showing hides all cards some seconds later.
    void Adv01_Show() { show_card(&SocialMediaManager::Adv01); }
    void Adv02_Show() { show_card(&SocialMediaManager::Adv02); }
    void Adv03_Show() { show_card(&SocialMediaManager::Adv03); }
    void Adv04_Show() { show_card(&SocialMediaManager::Adv04); }
    void Adv_01Show() { start(IE_Adv_01_Wait()); }
    void Adv_02Show() { start(IE_Adv_02_Wait()); }
    void Adv_03Show() { start(IE_Adv_03_Wait()); }
    void Adv_04Show() { start(IE_Adv_04_Wait()); }
    void Adv_Close_Wait() { start(IE_Adv_Close_Wait()); }
    void Adv_Hide();
    void Adv_Random_Start_Show() { Adv_Hide(); }

private:
    using Card = Ref<Object> SocialMediaManager::*;

    void on_create() override;
    void on_start() override { find_option_panel(); }
    void on_app_pause(bool /*paused*/) override { leftApp = true; }
    void find_option_panel();

    Routine OpenTwitter();
    Routine OpenFacebook();
    Routine open_app_or_web(std::string app_link, std::string web_link);

    void open_app_page(int number);
    /// Tells the option panel first that the coming pause is a link's.
    void leave_for_app_page(int number);
    void follow_app_ad(int number);

    void show_card(Card card);
    Routine show_card_later(Card card);
    Routine IE_Adv_01_Wait() { return show_card_later(&SocialMediaManager::Adv01); }
    Routine IE_Adv_02_Wait() { return show_card_later(&SocialMediaManager::Adv02); }
    Routine IE_Adv_03_Wait() { return show_card_later(&SocialMediaManager::Adv03); }
    Routine IE_Adv_04_Wait() { return show_card_later(&SocialMediaManager::Adv04); }
    Routine IE_Adv_Close_Wait();
};

}  // namespace nw

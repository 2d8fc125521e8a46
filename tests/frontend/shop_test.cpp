/*
 * Plays the menu's shop, the wallet and the bonus draw through scripted taps and reads the outcome
 * from stored values, shown objects and script fields. Most shop cases begin with a known number
 * of coins, buy something, and then compare both the wallet and the goods, so that a refused
 * purchase has to leave the two unchanged. Values in the store carry over when the menu is opened
 * again within one test, and several expected numbers build on that. The later cases leave the
 * menu to check the shop inside a running game and a wallet in a scene that has no shop.
 */
#include <limits>
#include <set>

#include "frontend/bonus_manager.hpp"
#include "frontend/cards.hpp"
#include "frontend/shop_manager.hpp"
#include "ingame/stored_keys.hpp"
#include "menu_test.hpp"
#include "support/settings_sql.hpp"

namespace nw {
namespace {

class Shop : public MenuTest {
protected:
    // The coins go into the store before the menu opens, so the menu finds them there from its
    // start. Calling this again inside a test resets the coins but leaves hearts, stamina and
    // cards as earlier purchases left them.
    void open_shop_with(int coins) {
        store().set_int("Wyn_Coin", coins);
        open_menu();
        tap("ShopButton");
    }
};

TEST_F(Shop, EachItemSellsAtItsPriceAndNotOneCoinShort) {
    struct Item {
        std::string name;
        int price;
        // The tail of an expectation, without its verb, so that the same text can follow both
        // "expect" and "expect not".
        std::string goods;
    };
    // The order matters because hearts add up across the rounds: FiveHearts brings the count to 5,
    // and TenHearts then makes it 15.
    for (const Item& item :
         {Item{"Batteries", 500, "field ZelDataManager:ZelDataManager.Battery_Num 5"},
          Item{"Stamina", 1200, "stored Wyn_Buy_Stamina_Num 2"}, Item{"FiveHearts", 300, "text Hearts/Count 5"},
          Item{"TenHearts", 500, "stored Wyn_Heart 15"}}) {
        SCOPED_TRACE(item.name);
        // One coin short, as in 499 for Batteries: the purchase must show NoCoin, give nothing and
        // leave all 499 coins.
        open_shop_with(item.price - 1);
        tap(item.name + "/Buy");
        play("expect shown NoCoin \n expect not " + item.goods);
        expect_coins(item.price - 1);

        open_shop_with(item.price);
        tap(item.name + "/Buy");
        play("expect hidden NoCoin \n expect " + item.goods);
        expect_coins(0);
    }
}

TEST_F(Shop, WhatIsFullAlreadyCostsNothing) {
    play("store Wyn_Buy_Stamina_Num 9");
    open_shop_with(5000);
    // The first round fills both: stamina goes from 9 to 10 for 1200 and the batteries cost 500,
    // which leaves 5000 - 1700 = 3300. The second round must be free, or the sum below would be
    // lower.
    for (int purchase = 0; purchase < 2; ++purchase) play("tap Stamina/Buy \n tap Batteries/Buy");
    expect_coins(3300);
    play("expect stored Wyn_Buy_Stamina_Num 10 \n expect shown Stamina/MaxPlate");
}

// Follows the batteries from the purchase through the mode and difficulty buttons to the
// flashlight in the player's hands. Each round puts exactly 500 coins back, so the zero after the
// tap shows that the batteries were paid for again.
TEST_F(Shop, BatteriesBoughtInTheMenuReachTheNextGameWhateverItsDifficulty) {
    play("store Buy_Advertisement_Del 1");
    for (const char* difficulty : {"HardButton", "EasyButton", "NormalButton"}) {
        SCOPED_TRACE(difficulty);
        open_shop_with(500);
        tap("Batteries/Buy");
        expect_coins(0);
        play("key Escape");
        tap("NormalMode");
        tap(difficulty);
        play("until 5 scene 02_00_Tutorial \n frames 2 \n expect field Player:Grel_Flashlight.battery_quantity 5");
    }
}

// After the refusal the back key closes the shop, which stays closed for 1.3 seconds and then has
// to open by itself within another half second, with no further tap.
TEST_F(Shop, ARefusedHeartPurchaseOpensTheShopAgain) {
    open_shop_with(0);
    play("tap TenHearts/Buy \n key Escape \n wait 1.3 \n expect hidden IN_ShopMenu \n until 0.5 shown IN_ShopMenu");
}

TEST_F(Shop, EachCardUnlocksAtItsPriceAndNotOneCoinShort) {
    open_shop_with(0);
    // Both decks go through the same steps, with the tab's name leading to the button and to the
    // list of cards. The wallet starts at zero and ends at zero after each card, so the coins
    // granted for the next one are exact.
    for (const auto& [tab, deck] : {std::pair{"Characters", kCharacters}, {"Pages", kPages}}) {
        tap(std::string(tab) + "Tab");
        const Object& cards = object(std::string(tab) + "/Cards");
        // Stops here on a mismatch, because the loop below uses the deck's size to index the
        // children.
        ASSERT_EQ(cards.child_count(), deck.size);
        // Cards are numbered from 1 and children from 0, so card 2 is child 1. The first card is
        // left out of the purchases.
        for (int number = 2; number <= deck.size; ++number) {
            const std::string card = cards.child(number - 1).name();
            const int price = on<ShopCard>(card).price;
            play(fmt::format("expect text {}/UnlockButton/Tag/Price {}", card, price));

            // Coins are granted straight through the manager, which keeps the shop and its tab
            // open between the two attempts.
            ShopManager::instance->Btn_Buy_Money_Coin(price - 1);
            tap(card + "/UnlockButton");
            play(fmt::format("expect stored {} 0 \n expect shown no_coins(Clone)", deck.key_of(number)));

            // The single missing coin completes the price. Buying also picks the card: its own key
            // becomes 1 and the deck's current key takes its number.
            ShopManager::instance->Btn_Buy_Money_Coin(1);
            tap(card + "/UnlockButton");
            play(fmt::format("expect stored {} 1 \n expect stored {} {} \n expect shown {}/Picked", deck.key_of(number),
                             deck.current_key, number, card));
            expect_coins(0);
        }
    }
}

// The card takes 300 of the 500 coins, so TenHearts at 500 must be refused. If the supplies tab
// still went by the earlier balance, the hearts would be granted and the 200 left would change.
TEST_F(Shop, CoinsSpentOnACardCannotBeSpentAgain) {
    open_shop_with(500);
    play("tap CharactersTab \n frames 2 \n tap NurseCard/UnlockButton \n tap SuppliesTab \n tap TenHearts/Buy");
    expect_coins(200);
    play("expect stored Wyn_Heart 0");
}

// Character 4 and page 7 are stored as owned, so tapping them picks them without coins. The
// current page is stored as 42, and the first drawing is expected to show until a page is picked.
// The loading screen is then shown directly to check that the portrait, name and lines all follow
// the character.
TEST_F(Shop, TheChosenCardsShowOnTheLoadingScreenAndInTheCorridor) {
    play("store Tulk_Char4 1 \n store Tulk_Page7 1 \n store Tulk_CurrentPage 42");
    open_shop_with(0);
    play(R"(
        expect shown Drawing1
        tap PagesTab
        frames 2
        tap Page7Card
        expect shown Drawing7
        expect hidden Drawing1
        tap CharactersTab
        frames 2
        tap OrderlyCard
        show LoadingScreen
        frames 1
        expect shown Portraits/Orderly
        expect shown Names/Orderly
        expect shown Lines/Orderly
        expect hidden Portraits/Brother
    )");
}

// Adding 30 to a wallet 5 below the largest int would overflow; the sum has to stop at the largest
// value.
TEST_F(Shop, AFullWalletDoesNotWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    open_shop_with(kMost - 5);
    ShopManager::instance->Btn_Buy_Money_Coin(30);
    expect_coins(kMost);
}

// The same 5000 is stored once as text and once as a real number. Adding 100 must give 5100, which
// fails if either form is read as zero or as missing.
TEST_F(Shop, CoinsThatAnotherProgramStoredAreAddedTo) {
    for (const char* coins : {"'5000'", "5000.0"}) {
        SCOPED_TRACE(coins);
        const playtest::TemporaryFolder other_home;
        const auto file = other_home.path() / "settings.db";
        // Creates the file and the row, since the UPDATE below changes nothing if the key is
        // absent. The temporary store is gone by the end of this statement, before the SQL runs.
        Store(file).set_int(kCoinKey, 0);
        run_sql(file, fmt::format("UPDATE settings SET value = {} WHERE key = 'Wyn_Coin'", coins));
        restart({.game = {.home = other_home.path()}});
        open_menu();
        ShopManager::instance->Btn_Buy_Money_Coin(100);
        expect_coins(5100);
        // Goes back to the usual home before the temporary folder is removed at the end of the
        // round.
        restart();
    }
}

// Five hearts cost the 300 coins and raise the shown count from 1 to 6 while time stands still.
// The second half opens and closes the shop after the game is over: time has to run again, but the
// stamina bar must stay hidden.
TEST_F(Shop, InTheGameItStopsTimeAndClearsTheScreenUntilTheBackKey) {
    play(R"(
        store Wyn_Coin 300
        scene long_hall
        wait 11
        call ShopManagerr:ShopManager.Load_ShopMenu
        expect timescale 0
        expect hidden StaminaBar_UI
        call ShopManagerr:ShopManager.Btn_Coin_To_Buy_Live_x5
        expect text GameManagerr:GameController_InGame.uL_heartText 6
        expect field GameManagerr:GameController_InGame.m_coin 0
        key Escape
        expect timescale 1
        expect hidden IN_ShopMenu
        expect shown StaminaBar_UI

        wait 1
        set ZelDataManager:ZelDataManager.b_GameOver true
        call ShopManagerr:ShopManager.Load_ShopMenu
        call ShopManagerr:ShopManager.Close_ShopMenu
        expect timescale 1
        expect hidden StaminaBar_UI
    )");
}

// AddHearts5 and RemoveCoins are checked through the stored coins, whereas AddHearts is checked
// through the Hearts field. The final expectations come after another scene command, so the wallet
// object and its count have to survive it.
TEST_F(Shop, TheWalletOfScenesWithoutAShopAddsCoinsForItsHeartButtons) {
    play(R"(
        scene
        spawn Wallet HeartsCoinsManager
        call Wallet:HeartsCoinsManager.AddHearts5
        call Wallet:HeartsCoinsManager.RemoveCoins 2
        call Wallet:HeartsCoinsManager.AddHearts 3
        scene
        expect stored Wyn_Coin 13
        expect field Wallet:HeartsCoinsManager.Hearts 3
    )");
}

using Bonus = MenuTest;

TEST_F(Bonus, EveryDrawGrantsThePrizeThatItShows) {
    // Coins by the index of the item on show. Index 0 pays a heart instead, and index 7 pays
    // neither coins nor a heart.
    constexpr std::array kCoins{0, 10, 20, 30, 10, 20, 30, 0};
    open_menu();
    BonusManager& bonus = *BonusManager::instance;
    std::set<std::size_t> drawn;
    for (int round = 0; round < 100; ++round) {
        // Both balances are read before the menu opens because opening it already grants the
        // prize.
        const int coins = menu().m_coin;
        const int hearts = menu().m_heart;
        bonus.BonusMenu_Open();
        const auto shown = std::ranges::find_if(bonus.BonusItem, [](const Ref<Object>& item) { return item->shown(); });
        // The distance from the beginning is the prize's number. With no item shown it would equal
        // the number of items, and at() throws for an index past its table.
        const std::size_t draw = shown - bonus.BonusItem.begin();
        expect_coins(coins + kCoins.at(draw));
        EXPECT_EQ(store().get_int("Wyn_Heart"), hearts + (draw == 0 ? 1 : 0));
        drawn.insert(draw);
        bonus.BonusMenu_Close();
    }
    // All eight prizes have to turn up in the hundred rounds. If they are equally likely, the
    // chance of missing one is about 1 in 80,000.
    EXPECT_EQ(drawn.size(), kCoins.size());
}

// The first bonus is taken once BonusTime reaches 0. The next countdown reads 290 and ends 86 to
// 93 seconds later, so its units pass faster than seconds.
TEST_F(Bonus, TheNextOneComesWhenTheCountdownEnds) {
    open_menu();
    play(R"(
        until 40 field ZelDataManager:ZelDataManager.BonusTime 0
        wait 1
        tap GiftReady
        wait 0.3
        tap BonusOk
        wait 3.1
        expect text Countdown 290
        wait 86
        expect hidden GiftReady
        until 7 shown GiftReady
    )");
}

}  // namespace
}  // namespace nw

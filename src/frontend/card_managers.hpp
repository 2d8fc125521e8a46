#pragma once

#include "engine/core/component.hpp"
#include "frontend/card_deck.hpp"

namespace nw {

/// Seeds the stored keys of one kind of card. Its `coins` are a purse of their own, not the wallet.
class CardManager : public Component {
public:
    int Random_Coin = 10;
    int coins = 0;
    Ref<Object> Buy_Random_Button;

    static void describe(Schema<CardManager>& schema);

    void RandomBuy();

protected:
    static void seed(const CardDeck& deck);
    void on_start() override;
};

class CharManager : public CardManager {
public:
    static inline Held<CharManager> instance;

private:
    void on_create() override;
};

class PageManager : public CardManager {
public:
    static inline Held<PageManager> instance;

    List<Ref<Object>> PageType;  ///< What each page shows.

    static void describe(Schema<PageManager>& schema);

    /// Shows the chosen page, or the first when there is no such page.
    void CurrentPageCheck();
    void PageType_init();

private:
    void on_create() override;
    void on_start() override;
};

/// Shows the chosen character on a loading screen.
class Loading_CharCheck : public Component {
public:
    using Set = List<Ref<Object>>;  ///< One object for each character.

    static inline Held<Loading_CharCheck> instance;

    Set Char01, Char02, Gift;

    static void describe(Schema<Loading_CharCheck>& schema);

    void Char01_Init();
    void Char02_Init();
    void Gift_Init();
    /// A stored number that is no character's changes nothing.
    void Char01_Check() { show_chosen(Char01); }
    void Char02_Check() { show_chosen(Char02); }
    void Gift_Check() { show_chosen(Gift); }
    void show_character();

private:
    void on_create() override { instance = this; }
    void on_start() override;

    static void show_chosen(const Set& set);
};

}  // namespace nw

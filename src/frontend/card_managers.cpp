/*
 * Seeds the stored card keys and turns the stored choice of page or character into visible
 * objects. The managers seed their deck in `on_create`, ahead of the reads in `on_start`. The
 * choice itself lives in the store, so showing it means reading the number again, hiding the whole
 * list and showing one object.
 */
#include "frontend/card_managers.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "frontend/stored_values.hpp"
#include "ingame/visibility.hpp"

namespace nw {
namespace {

constexpr std::string_view kPurseKey = "Tulk_Coins";
constexpr int kLeastForRandomBuy = 10;

}  // namespace

void CardManager::describe(Schema<CardManager>& schema) {
    schema.add(MEMBERS(Random_Coin, coins, Buy_Random_Button, RandomBuy));
}

// For pages this passes 1 for `Tulk_CurrentPage` and `Tulk_Page1`, and 0 for `Tulk_Page2` to
// `Tulk_Page10`.
void CardManager::seed(const CardDeck& deck) {
    store().seed_int(deck.current_key, 1);
    for (int number = 1; number <= deck.size; ++number) store().seed_int(deck.key_of(number), number == 1 ? 1 : 0);
}

void CardManager::on_start() { coins = store().get_int(kPurseKey); }

void CardManager::RandomBuy() {
    // `coins` is a copy, so the purse is read afresh before the test.
    coins = store().get_int(kPurseKey);
    if (coins >= kLeastForRandomBuy) coins = store().add_int(kPurseKey, -Random_Coin);
}

void CharManager::on_create() {
    instance = this;
    seed(kCharacters);
}

void PageManager::describe(Schema<PageManager>& schema) {
    schema.inherit<CardManager>();
    schema.add(MEMBERS(PageType, CurrentPageCheck, PageType_init));
}

void PageManager::on_create() {
    instance = this;
    seed(kPages);
}

void PageManager::on_start() {
    // This override replaces the base's, so without the call `coins` would stay unread until a
    // `RandomBuy`.
    CardManager::on_start();
    CurrentPageCheck();
}

void PageManager::PageType_init() { hide_all(PageType); }

void PageManager::CurrentPageCheck() {
    log::debug("{}페이지 선택을 하였음", store().get_int(kPages.current_key));
    PageType_init();
    // Pages count from 1 and the list from 0: a stored 3 shows `PageType[2]`. The fallback needs
    // at least one object in the list.
    PageType[stored_between(kPages.current_key, 1, PageType.count()).value_or(1) - 1]->show();
}

void Loading_CharCheck::describe(Schema<Loading_CharCheck>& schema) {
    schema.add(MEMBERS(Char01, Char02, Gift));
    schema.add(MEMBERS(Char01_Init, Char02_Init, Gift_Init, Char01_Check, Char02_Check, Gift_Check));
}

void Loading_CharCheck::on_start() {
    Char01_Init();
    Char02_Init();
    Gift_Init();
    show_character();
}

void Loading_CharCheck::Char01_Init() { hide_all(Char01); }

void Loading_CharCheck::Char02_Init() { hide_all(Char02); }

void Loading_CharCheck::Gift_Init() { hide_all(Gift); }

void Loading_CharCheck::show_character() {
    Char01_Check();
    Char02_Check();
    Gift_Check();
}

void Loading_CharCheck::show_chosen(const Set& set) {
    // The limit is the deck's size, not the set's, so each set needs six objects.
    const std::optional<int> character = stored_between(kCharacters.current_key, 1, kCharacters.size);
    // Leaving before `hide_all` keeps on show whatever was there.
    if (!character) return;
    hide_all(set);
    set[*character - 1]->show();
}

}  // namespace nw

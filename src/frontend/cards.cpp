/*
 * Handles a press on a shop card, which either chooses it or tries to buy it first. The base class
 * does the work for both decks, and the subclasses supply the card's number and the way a new
 * choice is shown. The store holds the unlocked and chosen states, and `on_update` reads the
 * choice every frame, so a card loses its mark when another is picked.
 */
#include "frontend/cards.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/store/store.hpp"
#include "frontend/card_managers.hpp"
#include "frontend/shop_manager.hpp"
#include "frontend/wallet.hpp"
#include "ingame/audio_manager.hpp"
#include "ingame/effect_manager.hpp"
#include "ingame/stored_keys.hpp"

namespace nw {

void ShopCard::describe(Schema<ShopCard>& schema) {
    schema.add(MEMBERS(price, unlockDefault, isUnlock, UnlockButton, Choose, Picked, Pick, Unlock));
}

void ShopCard::on_start() {
    isUnlock = unlockDefault || store().get_int(deck_.key_of(number())) == 1;
    UnlockButton->set_active(!isUnlock);
}

void ShopCard::on_update() {
    if (!isUnlock) return;
    Choose->show();
    // With no choice stored the default is the card's own number, so every unlocked card would
    // count as picked.
    Picked->set_active(store().get_int(deck_.current_key, number()) == number());
}

void ShopCard::Pick() {
    play_effect(&AudioManager::Sfx_Item_Coin);
    if (!isUnlock) {
        Unlock();
        return;
    }
    store().set_int(deck_.current_key, number());
    log::debug("{}캐릭터 선택을 하였음", number());
    // This comes after the store is written, because the managers read the new number from there.
    show_choice();
}

void ShopCard::Unlock() {
    log::debug("언락중");
    // Coins equal to the price suffice: at a price of 100, 100 coins buy the card and 99 do not.
    if (store().get_int(kCoinKey) < price) {
        EffectManager::instance->NoCoinEffect();
        play_effect(&AudioManager::Sfx_Notice_Wrong);
        ShopManager::instance->Load_ShopMenu();
        return;
    }
    play_effect(&AudioManager::Sfx_Buy_Unlock);
    ShopManager::instance->wallet().add_coins(-price);
    store().set_int(deck_.key_of(number()), 1);
    // This must be set before `Pick` runs again, or `Pick` would return here and charge a second
    // time.
    isUnlock = true;
    UnlockButton->hide();
    Pick();
}

void CharCheck::describe(Schema<CharCheck>& schema) {
    schema.inherit<ShopCard>();
    schema.add(MEMBERS(characterID));
}

void CharCheck::show_choice() {
    // A loading screen that has yet to be shown looks the character up when it starts.
    if (Loading_CharCheck::instance) Loading_CharCheck::instance->show_character();
}

void PageCheck::describe(Schema<PageCheck>& schema) {
    schema.inherit<ShopCard>();
    schema.add(MEMBERS(pageID));
}

void PageCheck::show_choice() { PageManager::instance->CurrentPageCheck(); }

}  // namespace nw

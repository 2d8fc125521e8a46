#pragma once

#include "engine/core/component.hpp"
#include "frontend/card_deck.hpp"

namespace nw {

/// A card of the shop: unlocked once with coins, and from then on free to be chosen.
class ShopCard : public Component {
public:
    int price = 0;
    bool unlockDefault = false;  ///< Unlocked whatever is stored.
    bool isUnlock = false;
    Ref<Object> UnlockButton;  ///< Shown while it is locked,
    Ref<Object> Choose;        ///< this once it is not,
    Ref<Object> Picked;        ///< and this while it is the chosen one.

    static void describe(Schema<ShopCard>& schema);

    /// On a locked card, tries to unlock it.
    void Pick();
    /// Pays for the card and picks it, or opens the shop when the coins do not suffice.
    void Unlock();

protected:
    explicit ShopCard(const CardDeck& deck) : deck_(deck) {}

private:
    void on_start() override;
    void on_update() override;

    virtual int number() const = 0;
    virtual void show_choice() = 0;

    const CardDeck& deck_;
};

class CharCheck : public ShopCard {
public:
    int characterID = 0;

    CharCheck() : ShopCard(kCharacters) {}
    static void describe(Schema<CharCheck>& schema);

private:
    int number() const override { return characterID; }
    void show_choice() override;
};

class PageCheck : public ShopCard {
public:
    int pageID = 0;

    PageCheck() : ShopCard(kPages) {}
    static void describe(Schema<PageCheck>& schema);

private:
    int number() const override { return pageID; }
    void show_choice() override;
};

}  // namespace nw

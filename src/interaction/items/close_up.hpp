#pragma once

#include <string>

#include "interaction/items/playable_audio.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

namespace ui {
class Label;
}
class GameController_InGame;
class ZelDataManager;

/// An item that fills the screen when it is used. A clue paper counts each time its close-up closes.
class Item_Show_Screen : public SoundingItem, public TableRow {
public:
    Ref<Object> SetCamera;
    Ref<Object> UI_Item, UI_ItemDetail;  ///< What the hand opens, and what the magnifier opens.
    bool Used_DestroyObject = false;     ///< The item is taken when it closes.

    bool Used_Paper = false;
    int PaperNum = 1;              ///< Its place in the controller's lists of papers, from 0.
    bool b_Get_Coin_Used = false;  ///< It counts as a clue.

    bool DetailTextShow = false;
    Ref<Object> DetailText;
    Ref<ui::Label> ItemNameDetailtext;
    int mMenusIndex = 1;
    int m_Detail_TextIndex = 1;
    std::string ItemName;  ///< The text, unless a table gives it.
    std::string Current_Detail_Text, DetailTextKor;
    std::string DetailTextEng, DetailTextJpn;  ///< Spare.

    static void describe(Schema<Item_Show_Screen>& schema);

    void ShowItem_Start() { open(*UI_Item); }
    void ShowItem_Detail_Start() { open(*UI_ItemDetail); }
    void ShowItem_Hide();

private:
    void on_start() override;
    void open(Object& panel);
    void write_text();
    void hide_view() const;
    void file_paper() const;

    Ref<ZelDataManager> Zeld_Ctrl;
    Ref<GameController_InGame> GCIG;
};

}  // namespace nw

/*
 * Opens an item's close-up and settles what becomes of the item when it closes. Both ways in share
 * `open`, which shows the camera, the chosen panel and, if wanted, the text. `ShowItem_Hide` takes
 * all of that away, then files a paper or destroys the object as the flags say.
 */
#include "interaction/items/close_up.hpp"

#include "engine/ui/label.hpp"
#include "ingame/game_controller.hpp"
#include "ingame/visibility.hpp"
#include "ingame/zel_data_manager.hpp"

namespace nw {
namespace {

constexpr int kClueCount = 5;

}  // namespace

void Item_Show_Screen::describe(Schema<Item_Show_Screen>& schema) {
    schema.inherit<SoundingItem>();
    describe_row(schema);
    schema.add(MEMBERS(SetCamera, UI_Item, UI_ItemDetail, Used_DestroyObject, Used_Paper, PaperNum, b_Get_Coin_Used));
    schema.add(MEMBERS(DetailTextShow, DetailText, ItemNameDetailtext, mMenusIndex, m_Detail_TextIndex, ItemName,
                       Current_Detail_Text, DetailTextKor, DetailTextEng, DetailTextJpn));
    schema.add(MEMBERS(ShowItem_Start, ShowItem_Detail_Start, ShowItem_Hide));
}

void Item_Show_Screen::on_start() {
    Zeld_Ctrl = ZelDataManager::find();
    GCIG = component_on<GameController_InGame>("GameManagerr");
    mLangsIndex = stored_language_code();
    hide_view();
}

void Item_Show_Screen::open(Object& panel) {
    PlaySound();
    SetCamera->show();
    panel.show();
    if (DetailTextShow) write_text();
    if (DetailText) DetailText->set_active(DetailTextShow);
}

void Item_Show_Screen::write_text() {
    // Without a matching row `ItemName` keeps its own text, and the label shows that instead.
    if (const auto found = look_up(mMenusIndex, m_Detail_TextIndex)) {
        ItemName = DetailTextKor = Current_Detail_Text = found->text;
    }
    ItemNameDetailtext->text = ItemName;
}

void Item_Show_Screen::ShowItem_Hide() {
    GCIG->FirstInven = false;
    PlaySound();
    hide_view();
    if (Used_Paper) file_paper();
    if (Used_DestroyObject) object().destroy();
    if (DetailTextShow) GCIG->Inven_Items_UI->show();
    if (DetailText) DetailText->hide();
}

void Item_Show_Screen::hide_view() const { hide_all({SetCamera, UI_Item, UI_ItemDetail}); }

void Item_Show_Screen::file_paper() const {
    // The clue count stops at 5: from 4 it goes to 5, and from 5 it stays.
    if (b_Get_Coin_Used) Zeld_Ctrl->Get_Paper_Count = std::min(Zeld_Ctrl->Get_Paper_Count + 1, kClueCount);
    show_all({GCIG->PaperGO[PaperNum], GCIG->PaperTableGO[PaperNum]});
    // Raised before it is written, so the label includes this paper. Unlike the clue count, it has
    // no upper limit here.
    GCIG->Papertext->text = std::to_string(++GCIG->PaperPage);
}

}  // namespace nw

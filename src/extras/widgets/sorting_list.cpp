/*
 * Runs a drop-down's state: its texts and data, the chosen index, and the opening and closing of
 * the list. A click opens the list through ShowDropList, which builds it and starts a routine that
 * closes it once the selection moves elsewhere. Choosing an item goes through SetSelectionIdx,
 * which updates the label and reports the data, and then closes the list. goChild is the mark of
 * an open list, and the references into that list are dropped along with it.
 */
#include "extras/widgets/sorting_list.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"

namespace nw {
namespace {

constexpr std::string_view kCloseWatcher = "CloseIfUnselected";

// A default T stands for no entry. This covers kNoSelection as well as an item whose data was
// never added.
template <class T>
T entry_or_none(const List<T>& list, int index) {
    return index >= 0 && index < list.count() ? list[index] : T();
}

// Finds the first equal entry, so with duplicate texts SetSelection picks the earliest.
template <class T>
int index_of(const List<T>& list, const T& entry) {
    const auto found = std::ranges::find(list, entry);
    return found == list.end() ? UISortingList::kNoSelection : static_cast<int>(found - list.begin());
}

}  // namespace

void UISortingList::describe(Schema<UISortingList>& schema) {
    schema.add(MEMBERS(textLabel, _selectionIdx, startPosition, position, PosOffset, goChild, stringList,
                       dropListLabels, keepValue, atlasBG, atlasHighlight, atlasItem, highlightSprite, backgroundSprite,
                       itemSprite, backgroundColor, highlightColor, itemColor, marginBG, alignment, bitmapFont,
                       trueTypeFont, fontSize, fontStyle, textColor, textModifier, itemWidth, itemHeight, padding,
                       marginHighlight, sprHighlight, goSelection));
    schema.add(MEMBERS(SetTextLabel, CloseSelf, ShowDropList, CreateDropList, AddItem, Clear, ClearItem, ClearData));
}

std::string UISortingList::selectedString() const { return entry_or_none(stringList, _selectionIdx); }

Argument UISortingList::selectedData() const { return entry_or_none(datas, _selectionIdx); }

UISortingList::AnyFont UISortingList::ambigiousFont() const {
    if (trueTypeFont) return trueTypeFont;
    if (bitmapFont) return bitmapFont;
    return {};
}

void UISortingList::set_ambigiousFont(const AnyFont& font) {
    // An empty asset of either kind passes both tests and leaves the present fonts alone.
    if (const auto* outline = std::get_if<Asset<ui::Font>>(&font); outline && *outline) {
        trueTypeFont = *outline;
        bitmapFont = {};
    } else if (const auto* bitmap = std::get_if<Asset<BitmapFont>>(&font); bitmap && *bitmap) {
        bitmapFont = *bitmap;
        trueTypeFont = {};
    }
}

void UISortingList::SetLabel(const std::string& s, const Ref<ui::Label>& lbl) {
    if (lbl) lbl->text = s;
}

void UISortingList::OnItemHover(Object& go, bool isOver) {
    if (const Ref<ui::Label> label = go.get<ui::Label>(); isOver && label) SetHighLight(label);
}

void UISortingList::OnItemClick(Object& go) {
    // The label's place in dropListLabels is the item's index. A label that is not there counts as
    // item 0.
    const int index = std::max(index_of(dropListLabels, go.get<ui::Label>()), 0);
    log::debug("{}", index);
    set_selectionIdx(index);
    SetHighLight();
    // Comes last because closing clears dropListLabels, which the steps above search.
    CloseSelf();
}

void UISortingList::SetSelectionIdx(int val, bool notify) {
    // With keepValue set, choosing the selected item again ends here and reports nothing.
    if (val == _selectionIdx) return;
    _selectionIdx = val;
    SetTextLabel();
    if (_selectionIdx == kNoSelection) return;

    // Read before the index is reset below, since selectedData looks it up by that index. The
    // label has its text by now too, and so goes on showing the choice after the reset.
    const Argument data = selectedData();
    // An item without data still changes the label, but onChangeValue is not called for it.
    if (notify && onChangeValue && !std::holds_alternative<std::monostate>(data)) onChangeValue(data);
    if (!keepValue) _selectionIdx = kNoSelection;
}

void UISortingList::SetSelection(const std::string& s, bool notify) {
    const int index = index_of(stringList, s);
    if (index != kNoSelection) SetSelectionIdx(index, notify);
}

void UISortingList::SetTextLabel() {
    if (textLabel) textLabel->text = selectedString();
}

void UISortingList::on_pointer_click(const ui::Pointer& /*pointer*/) {
    if (goChild) {
        CloseSelf();
    } else {
        ShowDropList();
    }
}

void UISortingList::ShowDropList() {
    if (!running() || goChild || stringList.empty()) return;
    dropListLabels.clear();
    // CloseSelf returns early when there is no list, so a watcher from an opening that built none
    // may still be running.
    stop_routines(kCloseWatcher);

    const Ref<Object> pointed_at = ui::object_under_pointer();
    // Something must be selected before the watcher starts, as it compares the selection with
    // goSelection and would otherwise close the list at once.
    goSelection = pointed_at ? pointed_at : &object();
    ui::select(goSelection);
    CreateDropList();
    start(CloseIfUnselected());
}

// Repeated calls do nothing, so a click, the watcher and on_disable may all end up here.
void UISortingList::CloseSelf() {
    if (!goChild) return;
    stop_routines(kCloseWatcher);
    sprHighlight = {};
    goSelection = {};
    dropListLabels.clear();
    goChild->destroy();
    goChild = {};
}

// A selection inside the list does not count as leaving, which keeps the list open while an item
// is being clicked. Selecting nothing does count while goSelection is set.
bool UISortingList::selection_left() const {
    const Ref<Object> selected = ui::selected_object();
    const bool in_list = selected && goChild && selected->is_within(*goChild);
    return selected != goSelection && !in_list;
}

Routine UISortingList::CloseIfUnselected() {
    while (!selection_left()) co_await next_frame();
    log::debug("스톱 코루틴 거ㄹ림");
    CloseSelf();
}

void UISortingList::SetHighLight() { SetHighLight(entry_or_none(dropListLabels, _selectionIdx)); }

void UISortingList::SetHighLight(const Ref<ui::Label>& lbl) {
    if (!sprHighlight) return;
    Object& highlight = sprHighlight->object();
    // Only x and y follow the label; the highlight keeps its own z.
    if (lbl) highlight.set_position({lbl->screen_rect().centre(), highlight.position().z});
    highlight.set_active(static_cast<bool>(lbl));
}

void UISortingList::SetDatas(List<Argument> data) {
    ClearData();
    for (const Argument& entry : data) AddData(entry);
}

void UISortingList::SetItems(List<std::string> texts) {
    Clear();
    for (const std::string& text : texts) AddItem(text);
}

// Both go to the end of their lists, so they pair up only if the lists were equally long. With 3
// texts and 2 data entries, the new text gets index 3 and its data index 2.
void UISortingList::AddItems(const std::string& s, const Argument& data) {
    AddItem(s);
    AddData(data);
}

void UISortingList::SetItems(List<std::string> texts, List<Argument> data) {
    SetItems(std::move(texts));
    // Must follow the texts, because setting those empties datas as well.
    for (const Argument& entry : data) AddData(entry);
}

void UISortingList::Clear() {
    stringList.clear();
    datas.clear();
}

}  // namespace nw

#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/core/component.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"
#include "extras/widgets/sprite_atlas.hpp"

namespace nw {

/// A drop-down: a click on its object's widget opens a list of texts, and a choice reports the data of that item.
/// The list is built at every opening and destroyed at every closing.
class UISortingList : public Component, public ui::PointerHandler {
public:
    enum class Position { Above, Below };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    using AnyFont = std::variant<std::monostate, Asset<ui::Font>, Asset<BitmapFont>>;

    static constexpr int kNoSelection = -1;

    Ref<ui::Label> textLabel;  ///< Shows the chosen text.
    std::function<void(const Argument&)> onChangeValue;
    Vec3 startPosition{0};  ///< For its owner; the control does not use it.
    Position position = Position::Above;
    Vec3 PosOffset{0};
    Ref<Object> goChild;  ///< The open list.
    List<std::string> stringList;
    List<Argument> datas;  ///< Entry i belongs to item i, but the two lists are not kept in step.
    List<Ref<ui::Label>> dropListLabels;
    bool keepValue = false;  ///< When clear, nothing is selected after a choice, so the same item can be chosen again.

    Asset<SpriteAtlas> atlasBG;
    Asset<SpriteAtlas> atlasHighlight;
    Asset<SpriteAtlas> atlasItem;
    std::string highlightSprite;
    std::string backgroundSprite;
    std::string itemSprite;
    Color backgroundColor = kWhite;
    Color highlightColor{225.0F / 255, 200.0F / 255, 150.0F / 255, 1};
    Color itemColor = kWhite;
    Vec2 marginBG{0};

    ui::TextAlign alignment = ui::TextAlign::Left;
    Asset<BitmapFont> bitmapFont;
    Asset<ui::Font> trueTypeFont;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    Color textColor = kWhite;
    ui::LetterCase textModifier = ui::LetterCase::AsWritten;

    int itemWidth = 0;   ///< Below 1, the first opening sets it to the control's width.
    int itemHeight = 0;  ///< Below 1, the first opening sets it from the font size.
    Vec2 padding{0};
    Vec2 marginHighlight{0};
    Ref<ui::Image> sprHighlight;
    Ref<Object> goSelection;  ///< What was selected when the list opened.

    static void describe(Schema<UISortingList>& schema);

    virtual int selectionIdx() const { return _selectionIdx; }
    virtual void set_selectionIdx(int value) { SetSelectionIdx(value, true); }
    /// Empty when the index is outside the list, as is `selectedData`.
    virtual std::string selectedString() const;
    virtual Argument selectedData() const;
    AnyFont ambigiousFont() const;
    /// Takes a font of either kind in place of the other; no font changes nothing.
    void set_ambigiousFont(const AnyFont& font);

    /// Every item's text reaches its label through this.
    virtual void SetLabel(const std::string& s, const Ref<ui::Label>& lbl);
    virtual void OnItemHover(Object& go, bool isOver);
    virtual void OnItemClick(Object& go);
    virtual void SetSelectionIdx(int val, bool notify);
    virtual void SetSelection(const std::string& s, bool notify);
    virtual void SetTextLabel();
    virtual void CloseSelf();
    virtual void ShowDropList();
    void on_pointer_click(const ui::Pointer& pointer) override;
    /// On the selected item, or on that label; with neither, it is hidden.
    virtual void SetHighLight();
    virtual void SetHighLight(const Ref<ui::Label>& lbl);

    virtual void AddData(const Argument& e) { datas.push_back(e); }
    virtual void SetDatas(List<Argument> data);
    virtual void AddItem(const std::string& s) { stringList.push_back(s); }
    /// Clears the data too.
    virtual void SetItems(List<std::string> texts);
    virtual void AddItems(const std::string& s, const Argument& data);
    virtual void SetItems(List<std::string> texts, List<Argument> data);
    virtual void Clear();
    virtual void ClearItem() { stringList.clear(); }
    virtual void ClearData() { datas.clear(); }

    /// Does nothing when there is no panel on or above the control.
    void CreateDropList();

protected:
    void on_disable() override { CloseSelf(); }

private:
    struct Measures;

    Routine CloseIfUnselected();
    bool selection_left() const;

    Rect own_bounds(const Object& space) const;
    void add_item(Object& root, int index, const Measures& measures);
    void style(ui::Label& label) const;
    void add_highlight(Object& root, const Measures& measures);
    void place_list(float height);

    int _selectionIdx = 0;
};

}  // namespace nw

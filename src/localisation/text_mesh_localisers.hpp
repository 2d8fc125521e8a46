#pragma once

#include "engine/ui/text_mesh.hpp"
#include "localisation/localised_text.hpp"

namespace nw {

/// The font slots of a text in the world, with their sizes.
struct TextMeshFonts : FontSlots {
    int FontSizeEng = 25, FontSizeJpn = 25, FontSizeKor = 25;

    template <class T>
    static void describe_sized_fonts(Schema<T>& schema) {
        describe_fonts(schema);
        schema.add(MEMBERS(FontSizeEng, FontSizeJpn, FontSizeKor));
    }

    void apply_sized_font(ui::Lettering& target, FontSet set) const {
        apply_font(target, set, choose(set, FontSizeEng, FontSizeJpn, FontSizeKor));
    }
};

/// Puts a row of the tables on a text in the world, once, when it starts.
class TextMeshLocaliser : public Component, public TableRow {
public:
    Ref<ui::TextMesh> TextGO;
    int mMenusIndex = 1;

    static void describe(Schema<TextMeshLocaliser>& schema);

    virtual void ChageFont() = 0;

private:
    void on_start() override;
};

/// Also gives it the language's font.
class Simple_Text_LangChange : public TextMeshLocaliser, public TextMeshFonts {
public:
    static void describe(Schema<Simple_Text_LangChange>& schema);

    void ChageFont() override;
};

/// Also shows it.
class Simple_Text_LangChange_No_FontChange : public TextMeshLocaliser {
public:
    void ChageFont() override;
};

/// Has three texts of its own in place of a row, and acts only when it is called.
class Simple_Text_LangChange_UPD : public Component, public TextMeshFonts {
public:
    Ref<ui::TextMesh> TextGO;
    std::string TextEng, TextJpn, TextKor;

    static void describe(Schema<Simple_Text_LangChange_UPD>& schema);

    void ChageFont();
};

/// Forces a font on a text in the world in every frame, whatever the language. The last flag that is set wins.
class FontChage : public Component {
public:
    Ref<ui::TextMesh> otherFont;
    bool b_Font00 = true;  ///< The built-in font.
    bool b_Font01 = false, b_Font02 = false, b_Font03 = false;
    Asset<ui::Font> Font01, Font02, Font03;
    Asset<ui::FontMaterial> FontMat00, FontMat01, FontMat02, FontMat03;

    static void describe(Schema<FontChage>& schema);

    void ChageFont();

private:
    void on_update() override { ChageFont(); }
};

}  // namespace nw

/*
 * Checks how text is fitted into a box and painted, without a running game. A Paragraph goes
 * through fit_text(), which settles the font size and the lines. Its TextFit is then inspected
 * directly, split into strings by line_texts(), or handed with the same paragraph to paint_text()
 * for a picture. The last test covers TextSheet, which keeps its printed texture between calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text/text_sheet.hpp"

namespace nw::ui {
namespace {

// The minimum size defaults to the font size, so text can wrap or overflow but not shrink unless a
// test passes a smaller minimum.
Paragraph paragraph(std::string text, Vec2 box = Vec2(0), float min_font_size = 40) {
    return {.text = std::move(text), .font_size = 40, .min_font_size = min_font_size, .box = box};
}

float width_of(std::string text) { return fit_text(paragraph(std::move(text))).size.x; }

// The fit must come from the very paragraph that is painted, so both are made here together.
TextPicture picture_of(const Paragraph& text, float scale = 1, const FontMaterial& material = {}) {
    return paint_text(text, fit_text(text), scale, kWhite, material);
}

}  // namespace

TEST(Text, WrapsThenShrinksThenOverflows) {
    const std::string words = "Come and take me home";
    const TextFit wrapped = fit_text(paragraph(words, {340, 200}, 10));
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_EQ(wrapped.font_size, 40);

    // A height of 40 leaves no room for a second line, so the text has to shrink until one line
    // fills about 260. With a minimum of 30 it cannot get that small, and overflows.
    const TextFit shrunk = fit_text(paragraph(words, {260, 40}, 10));
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_NEAR(shrunk.size.x, 260, 8) << "it shrinks no further than it must";

    EXPECT_TRUE(fit_text(paragraph(words, {260, 40}, 30)).overflows);
}

TEST(Text, BreaksLinesOnlyWhereItsScriptAllows) {
    struct Case {
        const char* text;
        int lines;
    };
    // In a box 1 unit wide each permitted break is taken, so the line count is the number of
    // unbreakable pieces. Korean parts at its space, Thai between words written without spaces,
    // and the five Japanese characters make four lines because the full stop may not begin one.
    for (const Case& c :
         {Case{"Nachtstation", 1}, Case{"병원에서 탈출하세요", 2}, Case{"ฉันกลับบ้าน", 3}, Case{"夜の病棟。", 4}}) {
        EXPECT_EQ(fit_text(paragraph(c.text, {1, 0})).lines, c.lines) << c.text;
    }
}

TEST(Text, AWrappedLineTakesItsShareRatherThanWhatIsLeftOver) {
    // At this width the words run to "home" and leave "tonight" alone.
    Paragraph words = paragraph("Come and take me home tonight", {520, 200});
    const TextFit fit = fit_text(words);
    ASSERT_EQ(fit.lines, 2);
    EXPECT_EQ(fit.font_size, 40);
    // The space at the break stays with the line it ends.
    EXPECT_THAT(line_texts(words, fit), testing::ElementsAre("Come and take ", "me home tonight"));
    EXPECT_LT(fit.size.x, 330);
}

TEST(Text, AShortLineOfChineseOrJapaneseEndsWhereAClauseOrPhraseDoes) {
    struct Case {
        const char* text;
        const char* language;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Greedy, the first line would take 手电 and leave 筒。 alone.
        {"闪光的东西可以拿。按E拿起手电筒。", "zh-cn", {"闪光的东西可以拿。", "按E拿起手电筒。"}},
        {"闪光的东西可以拿。用手形按钮拿起手电筒。", "zh-cn", {"闪光的东西可以拿。", "用手形按钮拿起手电筒。"}},
        // Without a clause that ends in time, where the particles give way to the next word: not "...見回しま", "す。".
        {"W A S Dで移動。マウスで見回します。", "ja", {"W A S Dで移動。", "マウスで見回します。"}},
        {"Rで紙を読みます。病院には手がかりが五枚隠されています。",
         "ja",
         {"Rで紙を読みます。病院には", "手がかりが五枚隠されています。"}},
    };
    // The minimum of 14 leaves room to shrink, so both the chosen size and the breaks must come
    // out right for the lines to match.
    for (const Case& c : cases) {
        Paragraph hint{.text = c.text, .font_size = 22, .min_font_size = 14, .box = {360, 116}, .language = c.language};
        EXPECT_EQ(line_texts(hint, fit_text(hint)), c.lines) << c.text;
    }
    // A clause too long for a line is broken within all the same, as its script allows.
    Paragraph long_clause{.text = "在储物柜前按E即可躲藏再按一次就出来", .font_size = 22, .box = {200, 200}};
    EXPECT_EQ(fit_text(long_clause).lines, 2);
    EXPECT_FALSE(fit_text(long_clause).overflows);
}

TEST(Text, NoLineBeginsWithAThaiRepetitionMark) {
    for (const char* text : {"เดินด้วย W A S D ขยับเมาส์เพื่อมองรอบ ๆ", "ขยับเมาส์เพื่อมองรอบๆ แล้วเดินช้า ๆ ไป"}) {
        // Stepping through 61 widths moves the line ends across the text and brings breaks close
        // to each mark. With both sizes at 22 the text cannot avoid a bad break by shrinking.
        for (float width = 120; width <= 480; width += 6) {
            Paragraph thai{.text = text, .font_size = 22, .min_font_size = 22, .box = {width, 0}};
            for (const std::string& line : line_texts(thai, fit_text(thai))) {
                // The second form catches a break before the space that belongs to the mark.
                EXPECT_FALSE(line.starts_with("ๆ") || line.starts_with(" ๆ")) << width << ": " << line;
            }
        }
    }
}

TEST(Text, ALineTooLongForItsBoxWrapsThereRatherThanShrinkingFurther) {
    Paragraph skip = paragraph("Überspringen (Enter)", {110, 42}, 14);
    // The helper sets 40; here the range is 16 down to 14.
    skip.font_size = 16;
    skip.wrap = false;
    const TextFit wrapped = fit_text(skip);
    // Wrapping is off, but one line is too wide even at 14 while two fit the height of 42, so the
    // text wraps as a last resort.
    EXPECT_FALSE(wrapped.overflows);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_GE(wrapped.font_size, 14);

    skip.box.y = 24;  // no room for a second line: it stays on one, the smallest it may be
    const TextFit single = fit_text(skip);
    EXPECT_EQ(single.lines, 1);
    EXPECT_EQ(single.font_size, 14);
    EXPECT_TRUE(single.overflows);
}

TEST(Text, ArabicIsJoinedAndStartsOnTheRight) {
    const std::string non_joiner = "\u200C";
    // The non-joiner between the letters forces their separate, wider forms; the joined word must
    // be clearly narrower.
    EXPECT_LT(width_of("سسس"), 0.9F * width_of("س" + non_joiner + "س" + non_joiner + "س"));

    Paragraph arabic = paragraph("باب", {400, 0});
    arabic.align = TextAlign::Left;
    // Left here means the side where reading starts, so right-to-left text lies in the right half
    // of its 400 wide box.
    EXPECT_GT(picture_of(arabic).corner.x, 200);

    const float unspaced = fit_text(arabic).size.x;
    arabic.font.letter_spacing = 0.3F;
    // Letter spacing would tear joined letters apart, so it must leave the width unchanged.
    EXPECT_EQ(fit_text(arabic).size.x, unspaced);
}

TEST(Text, ChineseCharactersTakeTheFormsOfTheLanguage) {
    Paragraph chinese = paragraph("直骨");
    Paragraph japanese = chinese;
    chinese.language = "zh";
    japanese.language = "ja";
    // The code points are the same in both; just the language can make the pixels differ.
    EXPECT_NE(picture_of(chinese).image.pixels, picture_of(japanese).image.pixels);
}

TEST(Text, AnyBytesAreShownAsTheyAre) {
    // The tags are eight visible characters, not markup.
    EXPECT_GT(width_of("<b>a</b>"), 4 * width_of("a"));
    // The byte 0xFF never occurs in valid UTF-8 and is shown as the replacement character.
    EXPECT_EQ(width_of("a\xFF"), width_of("a\uFFFD"));
    EXPECT_EQ(fit_text(paragraph("a\U0010FF00")).missing_glyphs, 1);
    EXPECT_TRUE(picture_of(paragraph(" \n")).image.pixels.empty());
    // At this scale 3000 wide letters would go far beyond the largest image side, so the picture
    // has to be held to the limit.
    EXPECT_LE(picture_of(paragraph(std::string(3000, 'W')), 2).image.width, nw::Image::kMaxSide);
}

TEST(Text, AMaterialAddsItsColoursAroundTheLetters) {
    const TextPicture bare = picture_of(paragraph("I"));
    const TextPicture dressed = picture_of(
        paragraph("I"), 1,
        {.outline = 0.1F, .outline_color = {1, 0, 0, 1}, .shadow_color = {0, 0, 1, 1}, .shadow_offset = {0.5F, 0}});
    // Offsets count from the middle column, which is the letter's stem. At font size 40 an outline
    // of 0.1 reaches 4 pixels and a shadow offset of 0.5 moves 20 to the right, so nothing is
    // drawn at -20.
    const auto at = [&](int right_of_stem) {
        return dressed.image.at(dressed.image.width / 2 + right_of_stem, dressed.image.height / 2);
    };
    EXPECT_GT(dressed.image.height, bare.image.height);
    EXPECT_EQ(at(0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(at(4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(20), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(-20).a, 0);
}

TEST(Text, IsPrintedAgainOnlyWhenItWouldLookDifferent) {
    TextSheet sheet;
    sheet.set(paragraph("Mira"));
    const auto first = sheet.print(1, kWhite, {}).texture;
    sheet.set(paragraph("Mira"));
    // The same text and a change of opacity keep the texture, so a fading label is not printed
    // anew in each frame.
    EXPECT_EQ(sheet.print(1, kWhite.with_alpha(0.5F), {}).texture, first);
    EXPECT_NEAR(sheet.print(2, kWhite, {}).texture->width(), 2 * first->width(), 8);
    sheet.set(paragraph("Mi"));
    EXPECT_LT(sheet.print(1, kWhite, {}).texture->width(), first->width());
}

}  // namespace nw::ui

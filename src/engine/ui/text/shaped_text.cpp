/*
 * Shapes a paragraph with Pango at one fixed size and answers for other font sizes by scaling. The
 * constructor settles the letter case, the fallback fonts and the rules for breaks.
 * `measure_letters` stores widths and break flags, from which `count_lines` works out line counts
 * without a new layout, so it must come first. `set_at` breaks the layout to a width and places
 * its lines; it must come before `line_texts`, `ink`, `trace` and `show`, which read them.
 */
#include "engine/ui/text/shaped_text.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include <fmt/core.h>

#include "engine/ui/rects.hpp"

namespace nw::ui {
namespace {

// With hinting off, widths grow in step with the size, so one shaping at 64 serves them all: at a
// font size of 32 everything is half as wide.
constexpr float kShapingSize = 64;
// Keeps the width within an int once it is multiplied by `PANGO_SCALE`: 1e6 * 1024 is about half
// of the largest one.
constexpr float kWidestBox = 1e6F;
constexpr float kFitTolerance = 0.5F;

// In font sizes. Lines are spaced by these, not by each font's own figures, so a label is as tall in any language.
constexpr float kLineHeight = 1.2F;
constexpr float kBaseline = 0.96F;
constexpr float kLinePitch = 1.3F;
constexpr float kTallLinePitch = 1.5F;

// Guards the shared Pango context. Each `ShapedText` locks it on construction, so one thread must
// not make a second while the first still holds the lock.
std::mutex fonts_mutex;

PangoContext* shared_context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit letters to the pixels of the shaping size and make their widths wrong
        // at any other scale. Rounded glyph positions, turned off below, would do the same.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        // Set outright, so that the locale of the machine does not influence the choice of glyphs.
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

// Takes over a string that GLib allocated and frees it after the copy. The text must not be null,
// as a `std::string` is built from it.
std::string take(gchar* text) {
    const std::unique_ptr<gchar, void (*)(gpointer)> owned(text, g_free);
    return owned.get();
}

GUnicodeScript script_at(const char* letter) { return g_unichar_get_script(g_utf8_get_char(letter)); }

bool uses_script(const std::string& text, std::initializer_list<GUnicodeScript> scripts) {
    for (const char* letter = text.c_str(); *letter != 0; letter = g_utf8_next_char(letter)) {
        if (std::ranges::count(scripts, script_at(letter)) > 0) return true;
    }
    return false;
}

std::string dot_turkish_i(const std::string& text) {
    std::string dotted;
    // Going byte by byte is sound here: in UTF-8 the byte of 'i' does not occur inside a longer
    // character.
    for (const char letter : text) dotted += letter == 'i' ? std::string("İ") : std::string(1, letter);
    return dotted;
}

std::string displayed_text(const Paragraph& paragraph) {
    // The text is made valid first, because the GLib functions that walk through it later expect
    // valid UTF-8.
    std::string text = take(g_utf8_make_valid(paragraph.text.data(), static_cast<gssize>(paragraph.text.size())));
    if (paragraph.letter_case == LetterCase::AsWritten) return text;
    if (paragraph.letter_case == LetterCase::Lower) return take(g_utf8_strdown(text.c_str(), -1));
    // Turkish capitalises i with its dot, so "izmir" first becomes "İzmİr" and then "İZMİR". Plain
    // capitalising would lose the dot.
    if (paragraph.language == "tr") text = dot_turkish_i(text);
    return take(g_utf8_strup(text.c_str(), -1));
}

/// The language whose forms the text's Chinese characters take. Kana and Hangul settle it whatever the game speaks.
std::string_view han_language(const std::string& text, std::string_view language) {
    if (uses_script(text, {G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA})) return "ja";
    if (uses_script(text, {G_UNICODE_SCRIPT_HANGUL})) return "ko";
    // Chinese characters alone do not tell the two languages apart, so here the game's language
    // decides. Text without any also gets "zh", where it merely picks the last fallback family.
    const bool japanese = language == "ja" && uses_script(text, {G_UNICODE_SCRIPT_HAN});
    return japanese ? "ja" : "zh";
}

std::string family_list(const Font& font, std::string_view han_language) {
    const bool serif = font.family.find("Serif") != std::string::npos;
    const std::string_view region = han_language == "ja" ? "JP" : han_language == "ko" ? "KR" : "SC";
    // Pango tries the families in this order. "Noto Sans" with "ja" gives "Noto Sans,Noto
    // Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK JP"; a serif family gets the Naskh and
    // Serif ones instead.
    return fmt::format("{0},Noto {1},Noto {2} Arabic,Noto {1} Thai,Noto {1} CJK {3}", font.family,
                       serif ? "Serif" : "Sans", serif ? "Naskh" : "Sans", region);
}

void set_font(PangoLayout* layout, const Font& font, const std::string& families) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is not scaled by the screen's resolution, as a size in points would be.
    pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
}

/// 0 at the left or top, 1 at the right or bottom.
template <class Align>
float fraction(Align align) {
    // Holds as long as the enumerators of each alignment count 0, 1, 2 from the left or top; the
    // middle one gives 0.5.
    return static_cast<float>(align) / 2;
}

}  // namespace

ShapedText::ShapedText(const Paragraph& paragraph)
    : fonts_lock_(fonts_mutex), paragraph_(paragraph), text_(displayed_text(paragraph)) {
    // These two stack marks above and below their letters, and fall apart when spaced out.
    flowing_ = uses_script(text_, {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_THAI});
    line_pitch_ = (flowing_ ? kTallLinePitch : kLinePitch) * paragraph.line_spacing;

    layout_.reset(pango_layout_new(shared_context()));
    pango_layout_set_text(layout_.get(), text_.c_str(), -1);
    set_font(layout_.get(), paragraph.font, family_list(paragraph.font, han_language(text_, paragraph.language)));

    // Called directly, since `set_breaks` returns early when `breaks_` already has the wanted
    // value.
    set_attributes(LineBreaks::Anywhere);
}

bool ShapedText::has_phrases() const {
    // Korean is not listed, because `keep_korean_words_whole` already leaves it no breaks but
    // those between words.
    return uses_script(
        text_, {G_UNICODE_SCRIPT_THAI, G_UNICODE_SCRIPT_HAN, G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA});
}

void ShapedText::set_breaks(LineBreaks breaks) {
    if (breaks == breaks_) return;
    breaks_ = breaks;
    // New attributes make the layout drop its lines, so `set_at` has to run again before lines are
    // read or drawn.
    set_attributes(breaks);
}

void ShapedText::set_attributes(LineBreaks breaks) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (!flowing_ && paragraph_.font.letter_spacing != 0) {
        // The spacing is in font sizes and Pango wants its own units at the shaping size: 0.1
        // becomes 0.1 * 64 * 1024, cut to 6553. With no range given, the attribute covers the
        // whole text.
        const auto spacing = static_cast<int>(paragraph_.font.letter_spacing * kShapingSize * PANGO_SCALE);
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(spacing));
    }
    // The list replaces the earlier one as a whole, so these two rules have to be added again for
    // every kind of break.
    keep_korean_words_whole(attributes);
    keep_marks_after_their_word(attributes);
    if (breaks != LineBreaks::Anywhere) keep_phrases_whole(attributes, breaks);
    pango_layout_set_attributes(layout_.get(), attributes);
    // The layout keeps its own reference to the list.
    pango_attr_list_unref(attributes);
}

/// A clause ends at a space and after a mark that closes it. A phrase ends there too, and in Japanese also where the
/// particles and endings, written in hiragana, give way to the next word in kanji, katakana or letters.
std::vector<std::size_t> ShapedText::phrase_ends(LineBreaks breaks) const {
    const bool phrases = breaks == LineBreaks::BetweenPhrases;
    const auto ends_clause = [](gunichar code) {
        // The full-width colon and semicolon are tested by code below, because the break type they
        // have is shared with characters that close nothing.
        const GUnicodeBreakType type = g_unichar_break_type(code);
        return type == G_UNICODE_BREAK_CLOSE_PUNCTUATION || type == G_UNICODE_BREAK_CLOSE_PARANTHESIS ||
               type == G_UNICODE_BREAK_EXCLAMATION || type == G_UNICODE_BREAK_INFIX_SEPARATOR || code == 0xFF1A ||
               code == 0xFF1B;
    };
    const auto begins_word = [](GUnicodeScript script) {
        return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_KATAKANA ||
               script == G_UNICODE_SCRIPT_LATIN;
    };
    std::vector<std::size_t> ends;
    gunichar before = 0;
    GUnicodeScript script_before = G_UNICODE_SCRIPT_COMMON;
    for (const char* letter = text_.c_str(); *letter != 0; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        const GUnicodeScript script = g_unichar_get_script(code);
        // Looks at the border before `letter`, and records it in bytes. In "私は学校" the hiragana は
        // is followed by a kanji, so phrases end at byte 6 and, with the end of the text, at 12.
        if (g_unichar_isspace(before) || ends_clause(before) ||
            (phrases && script_before == G_UNICODE_SCRIPT_HIRAGANA && begins_word(script))) {
            ends.push_back(static_cast<std::size_t>(letter - text_.c_str()));
        }
        before = code;
        script_before = script;
    }
    ends.push_back(text_.size());
    return ends;
}

void ShapedText::keep_phrases_whole(PangoAttrList* attributes, LineBreaks breaks) const {
    std::size_t phrase = 0;
    // Every phrase gets an attribute of its own, which forbids breaks within it and leaves the
    // border to the next one open. One attribute across several phrases would close those borders
    // as well.
    for (const std::size_t end : phrase_ends(breaks)) {
        if (end > phrase) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(phrase);
            whole->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, whole);
        }
        phrase = end;
    }
}

void ShapedText::measure_letters(float font_size) {
    // However its lines broke, each letter is as wide: the layout as it stands will do, at its own scale.
    const float scale = font_size / kShapingSize;
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    // Pango describes the positions between letters, including both ends of the text, so there is
    // one more than there are letters.
    const auto letters = static_cast<std::size_t>(std::max(count - 1, 0));

    // By letter, and by the byte that each begins at.
    std::vector<std::size_t> letter_at(text_.size() + 1, 0);
    std::size_t letter = 0;
    for (const char* each = text_.c_str(); *each != 0; each = g_utf8_next_char(each), ++letter) {
        letter_at[each - text_.c_str()] = letter;
    }
    letter_at[text_.size()] = letter;

    std::vector<float> advance(letters, 0);
    PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
    do {
        PangoRectangle extent;
        pango_layout_iter_get_cluster_extents(iter, nullptr, &extent);
        // Pango gives the byte at which a cluster begins. When several letters form one cluster,
        // the first gets the whole width and the others stay at 0. An index at the end of the text
        // belongs to no letter and is passed over.
        const std::size_t first = letter_at[std::min<std::size_t>(pango_layout_iter_get_index(iter), text_.size())];
        if (first < letters) advance[first] += static_cast<float>(extent.width) / PANGO_SCALE * scale;
    } while (pango_layout_iter_next_cluster(iter));
    pango_layout_iter_free(iter);

    // A space that ends a line takes no room there, but would between words: it is as wide as the others.
    std::vector<std::pair<gunichar, float>> spaces;
    letter = 0;
    for (const char* each = text_.c_str(); *each != 0 && letter < letters; each = g_utf8_next_char(each), ++letter) {
        if (attributes[letter].is_white == 0) continue;
        const gunichar code = g_utf8_get_char(each);
        auto known = std::ranges::find(spaces, code, &std::pair<gunichar, float>::first);
        if (known == spaces.end()) known = spaces.insert(spaces.end(), {code, 0});
        known->second = std::max(known->second, advance[letter]);
    }
    letter = 0;
    for (const char* each = text_.c_str(); *each != 0 && letter < letters; each = g_utf8_next_char(each), ++letter) {
        if (attributes[letter].is_white == 0 || advance[letter] > 0) continue;
        // The search finds an entry every time, as the loop before entered the code of each white
        // letter.
        advance[letter] = std::ranges::find(spaces, g_utf8_get_char(each), &std::pair<gunichar, float>::first)->second;
    }

    // `before` is a running sum with one entry more than there are letters: widths of 10, 12 and 8
    // give 0, 10, 22 and 30. The width of any stretch is then a single subtraction.
    letters_.assign(letters + 1, {});
    for (std::size_t each = 0; each <= letters; ++each) {
        Letter& measured = letters_[each];
        measured.before = each == 0 ? 0 : letters_[each - 1].before + advance[each - 1];
        measured.white = attributes[each].is_white != 0;
        // These flags follow the attributes that the layout has now. Measure while breaks are
        // allowed anywhere, or the ones inside phrases are already missing.
        measured.may_break = attributes[each].is_line_break != 0;
        measured.must_break = attributes[each].is_mandatory_break != 0;
    }
    if (has_phrases()) {
        for (const LineBreaks breaks : {LineBreaks::BetweenPhrases, LineBreaks::BetweenClauses}) {
            for (const std::size_t end : phrase_ends(breaks)) {
                Letter& measured = letters_[letter_at[end]];
                (breaks == LineBreaks::BetweenPhrases ? measured.ends_phrase : measured.ends_clause) = true;
            }
        }
    }
}

// Fills each line as far as it goes. With letters 10 wide, "aa bb cc" in a width of 50 may break
// at 3, 6 and 8. Up to 6 it measures 50 without the last space and fits; up to 8 it does not, so a
// second line starts at 6 and the answer is 2. Before anything is measured the answer is 1.
int ShapedText::count_lines(float width, LineBreaks breaks) const {
    if (letters_.empty()) return 1;
    const std::size_t end = letters_.size() - 1;
    const auto allowed = [&](std::size_t at) {
        const Letter& letter = letters_[at];
        return letter.must_break || at == end ||
               (letter.may_break && (breaks == LineBreaks::Anywhere ||
                                     (breaks == LineBreaks::BetweenPhrases ? letter.ends_phrase : letter.ends_clause)));
    };
    // A line may end in spaces that stick out of its width.
    const auto fits = [&](std::size_t from, std::size_t to) {
        while (to > from && letters_[to - 1].white) --to;
        return letters_[to].before - letters_[from].before <= width;
    };
    int lines = 1;
    std::size_t start = 0;
    std::size_t last_fit = 0;
    for (std::size_t at = 1; at <= end; ++at) {
        if (!allowed(at)) continue;
        if (!fits(start, at)) {
            // The line closes at the last break that fitted, and the piece since then is tried
            // again on a new line.
            if (last_fit > start) {
                ++lines;
                start = last_fit;
            }
            // At the end of the text no further line is begun, since nothing would stand on it.
            if (!fits(start, at) && at < end) {  // too long for any line: it stands out of its own
                ++lines;
                start = at;
            }
        }
        last_fit = at;
        // A forced break starts a new line even when the current one has room left.
        if (letters_[at].must_break && at < end) {
            ++lines;
            start = at;
        }
    }
    return lines;
}

void ShapedText::keep_korean_words_whole(PangoAttrList* attributes) const {
    if (!uses_script(text_, {G_UNICODE_SCRIPT_HANGUL})) return;
    for (std::size_t start = 0; start < text_.size();) {
        // Pango would otherwise break between any two syllables. "한국 사람" gives the ranges 0 to 6
        // and 7 to 13, which leaves the space between them free for a break. Without a further
        // space the range runs to the end of the text.
        const std::size_t end = std::min(text_.find_first_of(" \n", start), text_.size());
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(start);
        whole->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, whole);
        start = end + 1;
    }
}

/// Thai and Lao repeat a word with a mark that follows it, often after a space, and no line begins with it; nor with
/// the mark that shortens a word, nor with the marks that end a passage.
void ShapedText::keep_marks_after_their_word(PangoAttrList* attributes) const {
    constexpr std::array<gunichar, 5> kMarks{0x0E46, 0x0E2F, 0x0E5A, 0x0E5B, 0x0EC6};
    if (!uses_script(text_, {G_UNICODE_SCRIPT_THAI, G_UNICODE_SCRIPT_LAO})) return;
    const char* const begin = text_.c_str();
    const char* word_end = nullptr;  // just past the last letter that is not a space
    for (const char* letter = begin; *letter != 0; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        if (word_end != nullptr && std::ranges::count(kMarks, code) > 0) {
            PangoAttribute* together = pango_attr_allow_breaks_new(FALSE);
            // The range starts at the last letter before the spaces and ends after the mark. With
            // a letter at bytes 6 to 9, a space at 9 and the mark at 10 to 13, it is 6 to 13, so
            // the space offers no break either.
            together->start_index = static_cast<guint>(g_utf8_prev_char(word_end) - begin);
            together->end_index = static_cast<guint>(g_utf8_next_char(letter) - begin);
            pango_attr_list_insert(attributes, together);
        }
        if (code == '\n') {
            // A mark that opens a new line of the text has no word to stay with.
            word_end = nullptr;
        } else if (!g_unichar_isspace(code)) {
            word_end = g_utf8_next_char(letter);
        }
    }
}

TextFit ShapedText::set_at(float font_size, float line_width) {
    const Vec2 box = paragraph_.box;
    scale_ = font_size / kShapingSize;
    // The width is converted to the shaping size: 100 units at a font size of 32 are 200 there. -1
    // tells Pango not to wrap.
    pango_layout_set_width(
        layout_.get(), line_width > 0 ? static_cast<int>(std::min(line_width / scale_, kWidestBox) * PANGO_SCALE) : -1);

    PangoRectangle extent;
    TextFit fit{.font_size = font_size, .lines = pango_layout_get_line_count(layout_.get()), .line_width = line_width};
    total_width_ = 0;
    for (const GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &extent);
        fit.size.x = std::max(fit.size.x, units(extent.width));
        total_width_ += units(extent.width);
    }
    // Three lines at a size of 20, with normal spacing and pitch, are (1.2 + 1.3 * 2) * 20 = 76
    // high.
    fit.size.y = (kLineHeight + line_pitch_ * static_cast<float>(fit.lines - 1)) * font_size;
    // A box of 0 sets no limit on that axis. The tolerance forgives rounding: 100.4 still fits in
    // 100.
    fit.overflows =
        (box.x > 0 && fit.size.x > box.x + kFitTolerance) || (box.y > 0 && fit.size.y > box.y + kFitTolerance);
    fit.missing_glyphs = pango_layout_get_unknown_glyphs_count(layout_.get());
    // The lines belong to the layout and change with its width, so they are collected anew at each
    // size.
    place_lines(fit);
    return fit;
}

void ShapedText::place_lines(const TextFit& fit) {
    lines_.clear();
    // Counted downwards from the top of the box. One line at 50 is 60 high; in the middle of a box
    // of 100 it leaves 20 above, so its baseline is at 20 + 48 = 68. Without a box the text is
    // placed about 0 instead.
    float baseline = (paragraph_.box.y - fit.size.y) * fraction(paragraph_.vertical_align) + kBaseline * fit.font_size;
    for (const GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink;
        PangoRectangle extent;
        pango_layout_line_get_extents(line, &ink, &extent);
        const float along = fraction(paragraph_.align);
        const bool mirrored = line->resolved_dir == PANGO_DIRECTION_RTL;
        // Lines that read from right to left swap their sides: in a box of 200, a line of 120
        // aligned left starts at 0, but a mirrored one at 80. Centred lines are not affected.
        const Vec2 origin{(paragraph_.box.x - units(extent.width)) * (mirrored ? 1 - along : along), baseline};
        lines_.push_back(
            {line, origin, {origin.x + units(ink.x), origin.y + units(ink.y), units(ink.width), units(ink.height)}});
        baseline += line_pitch_ * fit.font_size;
    }
}

std::vector<std::string> ShapedText::line_texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    // Start and length are in bytes of the displayed text, so the letter case is already applied.
    for (const Line& line : lines_) texts.emplace_back(text_, line.line->start_index, line.line->length);
    return texts;
}

Rect ShapedText::ink() const {
    Rect all;
    for (const Line& line : lines_) {
        // Blank lines are left out, and the first line with ink is taken as it is. Joining it to
        // the empty rectangle would stretch the result to (0, 0).
        if (line.ink.width > 0) all = all.width > 0 ? around(all, line.ink) : line.ink;
    }
    return all;
}

// Adds the outlines to the current path without painting them, which leaves the stroke or fill to
// the caller.
void ShapedText::trace(cairo_t* cairo) const { draw_lines(cairo, pango_cairo_layout_line_path); }

void ShapedText::show(cairo_t* cairo) const { draw_lines(cairo, pango_cairo_show_layout_line); }

void ShapedText::draw_lines(cairo_t* cairo, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
    for (const Line& line : lines_) {
        // A baseline between two rows of pixels would blur every letter that stands on it.
        double x = line.origin.x;
        double y = line.origin.y;
        cairo_user_to_device(cairo, &x, &y);
        // Rounded in the pixels of the target, after its own scaling. Only y is changed, so
        // letters keep their exact places along the line.
        y = std::round(y);
        cairo_device_to_user(cairo, &x, &y);

        cairo_save(cairo);
        cairo_translate(cairo, x, y);
        // Brings the line from the shaping size to the size given to `set_at`. Saving and
        // restoring keeps this scale and shift from piling up from line to line.
        cairo_scale(cairo, scale_, scale_);
        cairo_move_to(cairo, 0, 0);
        draw(cairo, line.line);
        cairo_restore(cairo);
    }
}

}  // namespace nw::ui

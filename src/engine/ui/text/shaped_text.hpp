#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/ui/text/typesetter.hpp"

namespace nw::ui {

/// A paragraph as Pango has shaped it. The fonts are shared between threads, so it holds their lock while it lives.
///
/// Pango searches the installed fonts afresh for each size it meets. So every text is shaped at one size, without
/// hinting, and scaled: a smaller font is a wider box.
class ShapedText {
public:
    explicit ShapedText(const Paragraph& paragraph);

    /// Breaks the lines for that size at `line_width`, in the paragraph's units (0 is not at all). The rest describes
    /// the latest call.
    TextFit set_at(float font_size, float line_width);
    std::vector<std::string> line_texts() const;
    /// Thai, Chinese and Japanese run their words together, and may end a line between any two of them. Shorter texts
    /// read better with lines that end only where a clause or a phrase does, when that takes no more lines.
    bool has_phrases() const;
    void set_breaks(LineBreaks breaks);

    /// Notes where a line may end and how wide each letter is at `font_size`, from the latest layout, which must have
    /// been made with `LineBreaks::Anywhere`.
    void measure_letters(float font_size);
    /// Of all the letters that `measure_letters` noted.
    float measured_width() const { return letters_.empty() ? 0 : letters_.back().before; }
    /// How many lines it would take at `width`, by what `measure_letters` noted, without laying it out again.
    int count_lines(float width, LineBreaks breaks) const;
    /// Of all the lines together.
    float total_width() const { return total_width_; }
    /// From the top left of the box, y down.
    Rect ink() const;
    /// Adds the letters' outlines to the path of `cairo`.
    void trace(cairo_t* cairo) const;
    void show(cairo_t* cairo) const;

private:
    struct Letter {
        float before = 0;  ///< The width of the letters before it.
        bool white = false;
        bool may_break = false;  ///< A line may begin with it.
        bool must_break = false;
        bool ends_phrase = false;  ///< A phrase, or a clause, ends before it.
        bool ends_clause = false;
    };

    struct Line {
        PangoLayoutLine* line;
        Vec2 origin;
        Rect ink;
    };

    void set_attributes(LineBreaks breaks);
    void keep_korean_words_whole(PangoAttrList* attributes) const;
    std::vector<std::size_t> phrase_ends(LineBreaks breaks) const;
    void keep_phrases_whole(PangoAttrList* attributes, LineBreaks breaks) const;
    void keep_marks_after_their_word(PangoAttrList* attributes) const;
    void place_lines(const TextFit& fit);
    void draw_lines(cairo_t* cairo, void (*draw)(cairo_t*, PangoLayoutLine*)) const;
    float units(int pango_length) const { return static_cast<float>(pango_length) / PANGO_SCALE * scale_; }

    std::scoped_lock<std::mutex> fonts_lock_;
    const Paragraph& paragraph_;
    std::string text_;
    bool flowing_ = false;  ///< Arabic or Thai, whose marks stack above and below the letters.
    LineBreaks breaks_ = LineBreaks::Anywhere;
    float line_pitch_ = 0;  ///< In font sizes.
    float scale_ = 1;       ///< From the shaping size to the paragraph's units.
    float total_width_ = 0;
    std::unique_ptr<PangoLayout, void (*)(gpointer)> layout_{nullptr, g_object_unref};
    std::vector<Line> lines_;
    std::vector<Letter> letters_;  ///< And one past the last.
};

}  // namespace nw::ui

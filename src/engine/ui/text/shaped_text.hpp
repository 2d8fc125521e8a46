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
    /// Of all the lines together.
    float total_width() const { return total_width_; }
    /// From the top left of the box, y down.
    Rect ink() const;
    /// Adds the letters' outlines to the path of `cairo`.
    void trace(cairo_t* cairo) const;
    void show(cairo_t* cairo) const;

private:
    struct Line {
        PangoLayoutLine* line;
        Vec2 origin;
        Rect ink;
    };

    void set_attributes(LineBreaks breaks);
    void keep_korean_words_whole(PangoAttrList* attributes) const;
    void keep_phrases_whole(PangoAttrList* attributes, LineBreaks breaks) const;
    void keep_marks_after_their_word(PangoAttrList* attributes) const;
    void place_lines(const TextFit& fit);
    void draw_lines(cairo_t* cairo, void (*draw)(cairo_t*, PangoLayoutLine*)) const;
    float units(int pango_length) const { return static_cast<float>(pango_length) / PANGO_SCALE * scale_; }

    std::scoped_lock<std::mutex> fonts_lock_;
    const Paragraph& paragraph_;
    std::string text_;
    bool flowing_ = false;  ///< Arabic or Thai, whose marks stack above and below the letters.
    float line_pitch_ = 0;  ///< In font sizes.
    float scale_ = 1;       ///< From the shaping size to the paragraph's units.
    float total_width_ = 0;
    std::unique_ptr<PangoLayout, void (*)(gpointer)> layout_{nullptr, g_object_unref};
    std::vector<Line> lines_;
};

}  // namespace nw::ui

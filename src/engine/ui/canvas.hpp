#pragma once

#include "engine/ui/widget.hpp"

namespace nw::ui {

/// A widget that groups others: it can lift them above the rest, and cut them off at its edges.
class Panel : public Widget {
public:
    bool clip = false;
    int sorting_order = 0;  ///< Counts before any depth. 0 keeps that of the panel above.

    static void describe(Schema<Panel>& schema);

protected:
    void arrange(Setting& setting) override;
};

/// The root of a tree of widgets. It covers the screen, and scales its units so that `reference_size` just fits:
/// a wider or taller screen gives it more units on that axis.
class Canvas : public Panel {
public:
    Vec2 reference_size{1280, 720};

    static void describe(Schema<Canvas>& schema);

    /// Pixels to a unit.
    float scale() const;

private:
    void on_enable() override;
    Rect place(const Rect& frame) override;
    void arrange(Setting& setting) override;
};

/// Fades everything on and below its object. Faded out, that takes no touches.
class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool takes_touches = true;

    static void describe(Schema<CanvasGroup>& schema);

private:
    void arrange(Setting& setting) override;
};

}  // namespace nw::ui

#pragma once

#include "engine/core/component.hpp"

namespace nw {

namespace ui {
class CanvasGroup;
}

/// Fades its object's `CanvasGroup` in or out, in a second. An object that has none gets one, and starts invisible.
class Grel_UIFade : public Component {
public:
    bool TextIn = false;
    bool TextOut = false;

    static void describe(Schema<Grel_UIFade>& schema);

    void FadeIn();
    void FadeOut();

private:
    void on_create() override;
    void on_update() override;

    Ref<ui::CanvasGroup> group_;
};

}  // namespace nw

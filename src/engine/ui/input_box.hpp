#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"

namespace nw::ui {

/// One line of typing. While it is the selected object, keys edit its label's text; Return submits it.
class InputBox : public Image, public PointerHandler {
public:
    Ref<Label> label;  ///< Unset, the first on or below its object.
    int max_length = 64;
    Event on_submit;

    static void describe(Schema<InputBox>& schema);

private:
    void on_create() override;
    void on_update() override;
    void paint(Painter& painter, const Rect& area) override;
    bool editing() const { return selected_object() == &object(); }
};

}  // namespace nw::ui

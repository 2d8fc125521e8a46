#include "engine/ui/layout.hpp"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/scroll_view.hpp"

namespace nw::ui {
namespace {

bool handles_pointer(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->running() && dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    });
}

/// A picture or a text that shows something; a plain widget or a panel only places and groups.
bool paints(Widget* widget) {
    if (const auto* image = dynamic_cast<const Image*>(widget)) return image->color.a > 0;
    if (const auto* label = dynamic_cast<const Label*>(widget)) return label->color.a > 0 && !label->text.empty();
    return false;
}

}  // namespace

void Layout::add(Canvas& canvas) {
    if (std::ranges::count(canvases_, Ref(&canvas)) == 0) canvases_.emplace_back(&canvas);
}

void Layout::update() {
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    entries_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas->running()) visit(canvas->object(), {}, *canvas);
    }
    const auto rank = [](const Entry& entry) { return std::pair(entry.setting.sorting_order, entry.setting.depth); };
    if (!std::ranges::is_sorted(entries_, {}, rank)) std::ranges::stable_sort(entries_, {}, rank);
}

void Layout::visit(Object& object, Setting setting, const Canvas& canvas) {
    if (const Ref<Widget> lead = object.get<Widget>()) {
        // A canvas below another is a tree of its own.
        if (lead.get() != &canvas && dynamic_cast<Canvas*>(lead.get())) return;
        setting.frame = lead->place(setting.frame);
    }

    const std::size_t first = entries_.size();
    for (const auto& component : object.components()) {
        auto* element = component->running() ? dynamic_cast<Element*>(component.get()) : nullptr;
        if (!element) continue;
        element->guarded("arrange", [&] { element->arrange(setting); });
        auto* widget = dynamic_cast<Widget*>(element);
        if (widget || dynamic_cast<ScrollView*>(element))
            entries_.push_back({element, widget, {}, widget && widget->blocks});
    }
    const bool handled = first < entries_.size() && handles_pointer(object);
    for (std::size_t i = first; i < entries_.size(); ++i) {
        entries_[i].setting = setting;
        entries_[i].takes_touches = setting.takes_touches && (entries_[i].takes_touches || handled);
    }

    for (const auto& child : object.children()) {
        if (child->shown()) visit(*child, setting, canvas);
    }
}

void Layout::paint(Overlay& overlay) const {
    for (const Entry& entry : entries_) {
        if (!entry.widget || !entry.shown() || entry.setting.tint.a <= 0) continue;
        Painter painter(overlay, entry.widget->object(), entry.setting);
        if (entry.setting.clip && !painter.may_show(entry.setting.frame)) continue;
        entry.widget->guarded("paint", [&] { entry.widget->paint(painter, entry.setting.frame); });
    }
    overlay.set_clip({});
}

Ref<Object> Layout::object_at(Vec2 screen_point) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->takes_touches && entry->shown() && entry->covers(screen_point)) return &entry->element->object();
    }
    return {};
}

std::vector<Ref<Object>> Layout::drawn_over(const Widget& widget) const {
    std::vector<Ref<Object>> over;
    const auto self = std::ranges::find(entries_, &widget, &Entry::widget);
    if (self == entries_.end() || !self->shown()) return over;
    const auto on_screen = [](const Entry& entry) {
        const Rect box = entry.widget->screen_rect();
        return entry.setting.clip ? overlap(box, *entry.setting.clip) : box;
    };
    const Rect area = on_screen(*self);
    for (auto entry = std::next(self); entry != entries_.end(); ++entry) {
        if (!paints(entry->widget) || !entry->shown() || entry->setting.tint.a <= 0) continue;
        if (!is_empty(overlap(area, on_screen(*entry)))) over.emplace_back(&entry->widget->object());
    }
    return over;
}

bool Layout::Entry::covers(Vec2 screen_point) const {
    if (setting.clip && !setting.clip->contains(screen_point)) return false;
    if (!widget) return true;
    const std::optional<Vec2> point = to_local(widget->object(), screen_point);
    return point && grown(setting.frame, widget->touch_margin).contains(*point);
}

}  // namespace nw::ui

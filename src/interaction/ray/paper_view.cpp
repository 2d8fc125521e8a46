/*
 * Opens and closes the paper note with the primary button, and holds the player still while it is
 * read.
 */
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "interaction/hints.hpp"
#include "interaction/ray/raycast_manager.hpp"

namespace nw {

void Grel_RaycastManager::update_paper_view() {
    if (!OnTagPaper || ExaminingObject || !input().went_down(Key::MouseLeft)) return;
    // Only a fully faded note opens. At an alpha of 0.4, halfway through a fade, the argument is
    // false and the press closes it.
    show_paper_note(targetPaperNote->get<ui::CanvasGroup>()->alpha == 0);
    play(random_of(PaperPickup), pickupVolume);
}

void Grel_RaycastManager::show_paper_note(bool shown) {
    ReadingPaper = shown;
    hold_player(shown);
    if (shown) {
        hold_still(*Player);
        input().cursor_visible = true;
        input().cursor_locked = false;
        fade_in(*targetPaperNote);
    } else {
        stop_holding_still(*Player);
        fade_out(*targetPaperNote);
    }
}

}  // namespace nw

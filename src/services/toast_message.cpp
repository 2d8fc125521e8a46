/*
 * Passes a notice to Android's UI thread and returns without showing it itself.
 */
#include "services/toast_message.hpp"

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "engine/host/host.hpp"

namespace nw::inline Vyr {

void ToastMessage::describe(Schema<ToastMessage>& schema) { schema.add(MEMBERS(ShowToast)); }

void ToastMessage::ShowToast(const std::string& toastString) {
    if (device().kind() != platform::Kind::Android) return;
    // The text is captured by value, since the caller's string may be gone when this runs.
    device().run_on_ui_thread([toastString] {
        log::info("ToastMessage: Running on UI thread");
        device().show_toast(toastString);
    });
}

}  // namespace nw::inline Vyr

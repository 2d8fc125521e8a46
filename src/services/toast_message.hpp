#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace nw::inline Vyr {

class ToastMessage : public Component {
public:
    /// Shows a short notice on Android, and does nothing elsewhere. Any thread may call it.
    static void ShowToast(const std::string& toastString);

    static void describe(Schema<ToastMessage>& schema);
};

}  // namespace nw::inline Vyr

#pragma once

#include "engine/core/object.hpp"
#include "localisation/language.hpp"

namespace nw {

/// Shows the one of three pictures that suits the stored language. Languages without their own get the English one.
inline void show_language_variant(Object& english, Object& korean, Object& japanese) {
    const auto language = static_cast<Language>(stored_language_code());
    korean.set_active(language == Language::Korean);
    japanese.set_active(language == Language::Japanese);
    english.set_active(!korean.active() && !japanese.active());
}

}  // namespace nw

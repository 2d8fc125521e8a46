#pragma once

#include "engine/core/object.hpp"
#include "localisation/language.hpp"

namespace nw {

/// Shows the one of three pictures that suits the stored language. Languages without their own get the English one.
inline void show_language_variant(Object& english, Object& korean, Object& japanese) {
    const FontSet variant = stored_variant();
    english.set_active(variant == FontSet::English);
    korean.set_active(variant == FontSet::Korean);
    japanese.set_active(variant == FontSet::Japanese);
}

}  // namespace nw

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nw {

inline constexpr std::string_view kLanguageKey = "Wyn_CK_Lang";

/// The values are the codes that are stored under `kLanguageKey`.
// clang-format off
enum class Language {
    English, Korean, Japanese, Chinese, Vietnamese, Portuguese, Thai, Indonesian, Italian,
    French, Russian, German, Turkish, Spanish, Swedish, Arabic, Dutch,
    NoUse = 99,      ///< Components leave their texts alone.
    Unmatched = -1,  ///< Any other code: English text in the third font set.
};
// clang-format on

inline constexpr int kLanguageCount = 17;
inline constexpr int kNoUseCode = static_cast<int>(Language::NoUse);

/// The suffix of its tables and the name of its column. "English" for anything that is not a language.
std::string_view language_name(Language language);
/// The stored code; English when the key is missing.
int stored_language_code();

/// It only shows when the key is missing, which selects the first language of the order.
enum class TestOrder { KoreanFirst, EnglishFirst };
/// Whether a stored 99 means `NoUse` even when the component's index field says otherwise.
enum class NoUseTest { Full, FieldOnly };
/// `Korean` also serves the fourteen languages that have no set of their own.
enum class FontSet { English, Japanese, Korean };

/// The language of a component whose index field is `index_field`. The stored code is read anew each time.
Language Lang_Resolve(TestOrder order, int index_field, NoUseTest no_use = NoUseTest::Full);
/// The text of a row of "GameTextData" or "MenuTextData". Throws when the table, the row or the column is missing.
std::string Lang_Lookup(std::string_view stem, int row, Language language);
FontSet Lang_FontSet(Language language);

/// The tables that a component's table field chooses: 1 the game's, 0 the menus', anything else none.
std::optional<std::string_view> table_stem(int table_field);

/// For components that know three languages only: Korean (also when the key is missing), Japanese, or else English.
FontSet three_way_language();
/// The same for pictures and texts that come in three variants, except that a missing key gives English.
FontSet stored_variant();

template <class T>
const T& choose(FontSet set, const T& english, const T& japanese, const T& korean) {
    return set == FontSet::English ? english : set == FontSet::Japanese ? japanese : korean;
}

}  // namespace nw

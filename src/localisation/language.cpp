/*
 * Turns the stored language code into a language, a font set and finally a text. Lang_Resolve
 * weighs a component's index field against the store, and Lang_Lookup uses the result to pick both
 * the table and its column. The three-way functions skip the field and read the store alone. The
 * store is asked again on each call, so a changed setting takes effect at the next lookup.
 */
#include "localisation/language.hpp"

#include <array>

#include <fmt/core.h>

#include "engine/store/store.hpp"
#include "engine/ui/lettering.hpp"
#include "localisation/csv_reader.hpp"

namespace nw {
namespace {

// Indexed by language code, so the order must match that of Language.
constexpr std::array<std::string_view, kLanguageCount> kTags{"en", "ko", "ja", "zh-cn", "vi", "pt", "th", "id", "it",
                                                             "fr", "ru", "de", "tr",    "es", "sv", "ar", "nl"};
// Holds exactly the codes 0 to 2, so from the fourth turn on the turn itself can serve as the code
// and each code is tried once.
constexpr std::array kKoreanFirst{1, 2, 0};

int code_of(Language language) {
    const int code = static_cast<int>(language);
    // Maps 99, -1 and other strays to English, which keeps the .at() calls within range.
    return code >= 0 && code < kLanguageCount ? code : 0;
}

/// True for any code while the key is missing.
bool stored_code_is(int code) { return store().get_int(kLanguageKey, code) == code; }

}  // namespace

std::string_view language_name(Language language) { return kEnumNames<Language>.at(code_of(language)); }

int stored_language_code() { return store().get_int(kLanguageKey); }

Language Lang_Resolve(TestOrder order, int index_field, NoUseTest no_use) {
    for (int turn = 0; turn < kLanguageCount; ++turn) {
        const int code =
            order == TestOrder::KoreanFirst && turn < std::ssize(kKoreanFirst) ? kKoreanFirst.at(turn) : turn;
        // Either match is enough, so when field and store name different languages the one earlier
        // in the order wins: field 5 and store 2 give Japanese. A field of 99 with store 3 gives
        // Chinese.
        if (index_field == code || stored_code_is(code)) return static_cast<Language>(code);
    }
    // Reached only when the key exists, as a missing one matches on the first turn. A field of 20
    // with a stored 99 is NoUse under Full but Unmatched under FieldOnly.
    const bool unused = index_field == kNoUseCode || (no_use == NoUseTest::Full && stored_code_is(kNoUseCode));
    return unused ? Language::NoUse : Language::Unmatched;
}

std::string Lang_Lookup(std::string_view stem, int row, Language language) {
    // What is looked up is about to be shown, and the same Chinese character is drawn differently by language.
    ui::set_text_language(std::string(kTags.at(code_of(language))));
    const std::string_view name = language_name(language);
    // Korean with the stem "MenuTextData" reads column "Korean" of table "MenuTextData_Korean".
    return CSVReader::text_at(fmt::format("{}_{}", stem, name), row, name);
}

FontSet Lang_FontSet(Language language) {
    if (language == Language::English) return FontSet::English;
    return language == Language::Japanese ? FontSet::Japanese : FontSet::Korean;
}

std::optional<std::string_view> table_stem(int table_field) {
    if (table_field == 1) return "GameTextData";
    if (table_field == 0) return "MenuTextData";
    return std::nullopt;
}

FontSet three_way_language() {
    // Korean has to be tested first, because that is what makes a missing key Korean.
    if (stored_code_is(code_of(Language::Korean))) return FontSet::Korean;
    return stored_code_is(code_of(Language::Japanese)) ? FontSet::Japanese : FontSet::English;
}

// Asking for the key first keeps a missing one from reaching that Korean default.
FontSet stored_variant() { return store().has(kLanguageKey) ? three_way_language() : FontSet::English; }

}  // namespace nw

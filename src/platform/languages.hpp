#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace nw::platform {

struct Language {
    std::string_view code;  ///< ISO 639-1.
    std::string_view name;
};

/// The languages that a device may report. A language's number is its place here.
inline constexpr auto kLanguages = std::to_array<Language>({
    {"af", "Afrikaans"},  {"ar", "Arabic"},   {"bn", "Bengali"},    {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"zh", "Chinese"},    {"hr", "Croatian"}, {"cs", "Czech"},      {"da", "Danish"},    {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"}, {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},   {"hi", "Hindi"},      {"hu", "Hungarian"}, {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},  {"ja", "Japanese"},   {"ko", "Korean"},    {"ms", "Malay"},
    {"nb", "Norwegian"},  {"pl", "Polish"},   {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"es", "Spanish"},    {"sv", "Swedish"},  {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
});

/// One past the last for a name that is not in the table.
constexpr int language_number(std::string_view name) {
    return static_cast<int>(std::ranges::find(kLanguages, name, &Language::name) - kLanguages.begin());
}

}  // namespace nw::platform

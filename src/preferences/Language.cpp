/*
 * Maps languages to their stored names and back; the names must stay in the enum's order, because
 * the enum value is the index.
 */
#include "preferences/Language.h"

namespace game {

const std::string& LanguageName(Language language) {
    static const std::array<std::string, 3> names{"English", "Farsi", "Finglish"};
    return names[static_cast<size_t>(language)];
}

std::optional<Language> LanguageFromName(const std::string& name) {
    for (Language language : kAllLanguages)
        if (LanguageName(language) == name) return language;
    return std::nullopt;
}

}  // namespace game

#pragma once
#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace game {

// A language of the game: the interface's or a side's words. Inside the code it is this type;
// its stored name ("English", "Farsi", "Finglish") appears only where files, resources and
// dictionary keys spell it.
enum class Language { ENGLISH, FARSI, FINGLISH };

inline constexpr std::array<Language, 3> kAllLanguages{Language::ENGLISH, Language::FARSI,
                                                       Language::FINGLISH};

const std::string& LanguageName(Language language);
// The language a stored name spells, if any.
std::optional<Language> LanguageFromName(const std::string& name);
// Its stored name, for logs and test messages.
inline std::ostream& operator<<(std::ostream& out, Language language) {
    return out << LanguageName(language);
}

}  // namespace game

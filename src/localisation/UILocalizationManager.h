#pragma once
#include <string>
#include <unordered_map>

#include "content/UIKeysValue.h"
#include "localisation/UiKeyType.h"
#include "platform/Current.h"
#include "platform/host/Screen.h"
#include "preferences/Preferences.h"

namespace game {

// The interface text table of the active interface language, looked up by English wording, and
// the number and line helpers every screen uses. The language is read afresh at every lookup.
class UILocalizationManager : public platform::Screen,
                              public platform::CurrentInstance<UILocalizationManager> {
  public:
    static inline const std::string NO_VALUE = "NoValue";

    // The table is built for the interface language stored in `preferences`.
    explicit UILocalizationManager(Preferences preferences) : preferences_(preferences) {}

    std::unordered_map<std::string, std::string> activeLanguageDictionary;
    UIKeysValue loadedUiKeysValue;
    // The main menu, shown once the table is built at start-up.
    platform::Screen* instanceMainScreenManager = nullptr;

    void onCreate() override;

    void ConstructDictionary();

    // NO_VALUE for a key the table lacks, which only a run-time key can be.
    std::string GetAppropriateText(UiKey key) const;
    // The text with a number after it in reading order.
    std::string GetAppropriateText(UiKey key, int number) const;
    // Text of key, the number, then the text of key1, in reading order.
    std::string GetAppropriateText(UiKey key, int number, UiKey key1) const;
    std::string GetAppropriateTextWithoutArabicFix(UiKey key) const;
    std::string GetAppropriateNumber(int number) const;
    // Re-wraps shaped, display-order right-to-left text into lines of about `length` characters
    // (spaces not counted), the first reading-order words on the first line: no more lines than
    // filling each up to `length` would give, as even as they can be, phrases kept whole.
    std::string AddNewline(const std::string& message, int length) const;

  private:
    const std::string* Find(UiKey key) const;
    Preferences preferences_;
};

}  // namespace game

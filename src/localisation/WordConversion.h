#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "content/MasterCategoryList.h"
#include "content/Word.h"
#include "platform/Current.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"
#include "preferences/Language.h"

namespace game {

// The word translation dictionaries of the three word languages, built from the shipped
// translation files and kept for the whole run.
class WordConversion : public platform::Screen, public platform::CurrentInstance<WordConversion> {
  public:
    // English word (or the topic key itself) to its text in one language.
    using WordTable = std::unordered_map<std::string, std::string>;
    // Topic key to the topic's word table.
    using TopicMap = std::unordered_map<std::string, WordTable>;

    // Kept in the game's context, so a new game starts with none built.
    static std::map<std::string, TopicMap>& MasterDictionary();
    static std::map<std::string, MasterCategoryList>& AllUiKeysValue();
    // Raised just before a dictionary is built on demand, and when a build has finished.
    static platform::CallbackList<>& OnDownloadingData();
    static platform::CallbackList<>& OnDataDownloaded();

    // Builds each language's dictionary that is not built yet, English, Farsi, Finglish.
    static void ReadyAllLanguages();
    // The same, spread over the frames after the first, one language a frame, so that the first
    // frame is drawn without waiting for them. A lookup before its language is built builds it
    // on the spot, as for any missing dictionary.
    static void ReadyAllLanguagesSoon();
    void onFrame() override;
    // Builds or rebuilds one language's dictionary; a rebuild reuses the parsed file.
    static const TopicMap& ConstructDictionary(const std::string& language);
    static MasterCategoryList LoadLanguageUIkeys(const std::string& lang);
    // A Word whose name is the text to show for `word` of topic `cat` in `lang`; the stored
    // word itself when there is no translation. Farsi comes back shaped for display.
    static Word GetTranslation(const std::string& word, const std::string& lang,
                               const std::string& cat);

  private:
    int frames_ = 0;
};

}  // namespace game

/*
 * Pairs each word of a topic file with the entry at the same running position in two embedded
 * lists, and saves the result as three translation files. The pairing is by position alone, so the
 * words must come in the order of the embedded lists. Run() does the whole pass: load, check the
 * word count, build the lists in step, write them in one call. Failures go into lastError, which
 * the frame hook logs and RunAuthoring() prints.
 */
#include "content/MakingCustomData.h"

#include <algorithm>
#include <cstdio>

#include "content/ALLCONSTANTS.h"
#include "content/EmbeddedWordLists.h"
#include "content/XMLFileSaver.h"
#include "platform/Services.h"
#include "platform/device/Log.h"

namespace game {

namespace {

std::vector<std::string> EmbeddedList(const char* text) {
    // Split() returns one empty entry for an empty text, which would count as a capacity of 1, so
    // a count of zero is caught here.
    if (kEmbeddedWordCount == 0) return {};
    return MakingCustomData::Split(text, ';');
}

// A blank form gets a unique-looking placeholder that a translator can search for.
std::string FormOrPlaceholder(const std::string& form) {
    // Only an empty form or a single space counts as blank; two spaces pass through unchanged.
    if (!form.empty() && form != " ") return form;
    platform::Random* random = platform::Services::Get().random;
    static platform::Random fallback;
    const int n = (random ? random : &fallback)->Range(1000, 9000);
    return "nullvalue" + std::to_string(n);
}

}  // namespace

MakingCustomData::MakingCustomData()
    : farsiWords(EmbeddedList(kEmbeddedFarsiWords)),
      finglishWords(EmbeddedList(kEmbeddedFinglishWords)) {}

// The result is never empty: "a;;b" gives "a", "", "b", and "a;" gives "a" and "". Dropping empty
// entries would shift every later word against its translation.
std::vector<std::string> MakingCustomData::Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> MakingCustomData::OutputPaths() {
    std::vector<std::string> paths;
    // These names repeat the ones Run() saves under; change both together.
    for (const char* list : {"superEnglishClass", "superFarsiClass", "superFinglishClass"})
        paths.push_back(XMLFileSaver::LanguageCategoryPath(list));
    return paths;
}

void MakingCustomData::onFirstFrame() {
    if (Run() != 0) platform::Log("authoring: " + lastError);
}

int MakingCustomData::Run() {
    lastError.clear();
    counter = 0;
    platform::IDataFolder* folder = platform::Services::Get().dataFolder;
    const std::string input = XMLFileSaver::UserFilePath("ClientCategories");
    // Looked up before loading, because the loader may move the file away; afterwards a moved file
    // and one that was never there look the same.
    const bool inputExisted = folder && folder->FileExists(input);
    data = XMLFileSaver::LoadUserAddedFile("ClientCategories");
    // The store moves an unreadable topic file aside; writing empty lists would hide that.
    if (inputExisted && !folder->FileExists(input)) {
        lastError = input + " is not a topic file (moved aside); nothing was written";
        return 2;
    }
    masterCategoryListEnglish = MasterCategoryList();
    masterCategoryListFarsi = MasterCategoryList();
    masterCategoryListFinglish = MasterCategoryList();

    size_t total = 0;
    for (const CategoryPtr& t : data.allCategoriesWithWords.listOfCategories)
        if (t) total += t->listOfWords.size();
    // One counter indexes both lists without a bounds check, so the shorter one sets the limit:
    // with 500 and 498 entries, 499 words are refused. Null words count towards the total though
    // the loop skips them, so counter cannot pass it.
    const size_t capacity = std::min(farsiWords.size(), finglishWords.size());
    if (total > capacity) {
        lastError = "ClientCategories holds " + std::to_string(total) +
                    " words but the embedded word lists hold only " + std::to_string(capacity) +
                    "; nothing was written";
        return 2;
    }

    for (const CategoryPtr& t : data.allCategoriesWithWords.listOfCategories) {
        if (!t) continue;
        Keyvaluecategorylist english, farsi, finglish;
        english.category = UIValues(t->categoryName, t->categoryName);
        farsi.category = UIValues(t->categoryName, t->categoryName);
        finglish.category = UIValues(t->categoryName, t->categoryName);
        for (const WordPtr& w : t->listOfWords) {
            if (!w) continue;
            finglish.languageValues.emplace_back(w->name,
                                                 FormOrPlaceholder(finglishWords[counter]));
            farsi.languageValues.emplace_back(w->name, FormOrPlaceholder(farsiWords[counter]));
            english.languageValues.emplace_back(w->name, w->name);
            // Runs on across topics: if the first has 3 words it uses entries 0 to 2, and the
            // second starts at 3.
            ++counter;
        }
        masterCategoryListFinglish.categoryInfo.push_back(std::move(finglish));
        masterCategoryListEnglish.categoryInfo.push_back(std::move(english));
        masterCategoryListFarsi.categoryInfo.push_back(std::move(farsi));
    }

    const std::string outputs = XMLFileSaver::UserFolder() + ALLCONSTANTS::CATEGORYSLUG;
    // Without a data folder the load gave no topics, so the pass gets this far and fails here with
    // 1.
    if (!folder || (!folder->DirectoryExists(outputs) && !folder->CreateDirectory(outputs))) {
        lastError = "could not create the output folder " + outputs;
        return 1;
    }
    // The three lists are read together: never leave them out of step.
    const bool ok = XMLFileSaver::SaveUserAddedLanguageCategories(
        {{"superEnglishClass", &masterCategoryListEnglish},
         {"superFarsiClass", &masterCategoryListFarsi},
         {"superFinglishClass", &masterCategoryListFinglish}});
    if (!ok) {
        lastError = "could not write the translation lists into " + outputs +
                    "; the previous ones are kept";
        return 1;
    }
    return 0;
}

int RunAuthoring() {
    platform::IDataFolder* folder = platform::Services::Get().dataFolder;
    const std::string input = XMLFileSaver::UserFilePath("ClientCategories");
    // A missing topic file is only a notice: Run() still writes the three lists, without topics,
    // and can return 0.
    if (folder && !folder->FileExists(input))
        std::fprintf(stderr, "authoring: %s not found; writing empty lists\n", input.c_str());
    MakingCustomData authoring;
    const int code = authoring.Run();
    if (code != 0) std::fprintf(stderr, "authoring: %s\n", authoring.lastError.c_str());
    return code;
}

}  // namespace game

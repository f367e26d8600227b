// The kill-and-restart attack on the game's saves. `write DIR` saves every kind of file the game
// writes, over and over with a rising version, through the game's own code (topics, settings,
// word history, the game in progress, the --author lists), and notes each version once its save
// has returned. Killed at a random moment, it is followed by `check DIR`, which starts on the
// folder as the game does (lock, clean-up) and checks that every file is whole and is the last
// noted version or the one after, and that the three lists are in step.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "content/MakingCustomData.h"
#include "content/XMLFileSaver.h"
#include "modes/GameFiles.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/WordHistory.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

const char* const kKinds[] = {"topics", "settings", "history", "game", "author"};
constexpr int kKindCount = 5;
const std::string kProgress = "attack-progress";

// The last version of each kind whose save returned.
std::map<std::string, int> Progress(const std::string& dir) {
    std::map<std::string, int> last;
    std::ifstream in(fs::path(dir) / kProgress);
    std::string kind;
    int version = 0;
    while (in >> kind >> version) last[kind] = version;
    return last;
}

CategoryPtr Topic(const std::string& name, int words) {
    auto topic = std::make_shared<Category>();
    topic->categoryName = name;
    topic->isEditable = true;
    for (int w = 0; w < words; ++w) {
        auto word = std::make_shared<Word>();
        word->name = name + " word " + std::to_string(w);
        word->category = name;
        topic->listOfWords.push_back(word);
    }
    return topic;
}

void Save(platform::HeadlessServices& s, int kind, int v) {
    switch (kind) {
        case 0: {
            Data data;
            // Big enough that a save takes a while: the kill lands inside saves often.
            for (int t = 0; t < 20; ++t)
                data.allCategoriesWithWords.listOfCategories.push_back(
                    Topic("v" + std::to_string(v) + " t" + std::to_string(t), 40));
            XMLFileSaver::SaveUserAddedFile("useradded", data);
            break;
        }
        case 1:
            s.preferences.SetInt("ATTACK", v);
            break;
        case 2: {
            WordHistory history(&s.folder);
            history.BeginGame();
            history.Record("Attack", "w" + std::to_string(v));
            history.Flush();
            break;
        }
        case 3: {
            ScoreBoardTwo board;
            board.IsGameOneVsOne(true);
            board.numberOfTeams = 2;
            board.numberOfRounds = 1;
            board.rounds.emplace_back(2);
            board.gameInProgress = true;
            SavedGame::Save(&s.folder, board, {"s" + std::to_string(v)});
            break;
        }
        case 4: {
            Data input;
            for (int t = 0; t < 10; ++t)
                input.allCategoriesWithWords.listOfCategories.push_back(
                    Topic("v" + std::to_string(v) + " t" + std::to_string(t), 30));
            // The input is the author's, not the game's: written whole by this tool itself.
            const fs::path path =
                fs::path(s.folder.FullPath(XMLFileSaver::UserFilePath("ClientCategories")));
            std::ofstream(path.string() + ".attack") << XMLFileSaver::TopicFileText(input, true);
            fs::rename(path.string() + ".attack", path);
            MakingCustomData authoring;
            authoring.Run();
            break;
        }
    }
}

int Write(const std::string& dir, const std::string& assets) {
    platform::HeadlessServices s(assets, dir);
    if (!s.folder.Lock(GameFiles())) return 3;
    platform::Context context;
    platform::Services::Install(s.Bundle());
    s.folder.CreateDirectory(XMLFileSaver::UserFolder() + "/categories");
    const int fd = ::open((fs::path(dir) / kProgress).c_str(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    std::map<std::string, int> last = Progress(dir);
    for (int round = 0;; ++round) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            const int v = last[kKinds[kind]] + 1;
            // Written before the save starts, so the checker knows what may be in flight.
            const std::string starting =
                std::string("start-") + kKinds[kind] + " " + std::to_string(v) + "\n";
            if (::write(fd, starting.data(), starting.size()) < 0) return 1;
            Save(s, kind, v);
            last[kKinds[kind]] = v;
            const std::string line = std::string(kKinds[kind]) + " " + std::to_string(v) + "\n";
            if (::write(fd, line.data(), line.size()) < 0) return 1;
        }
    }
}

// The version a file holds, from the text the check read; -1 when it is not one of ours.
int VersionOfName(const std::string& name) {
    if (name.size() < 2 || name[0] != 'v') return -1;
    return std::atoi(name.c_str() + 1);
}

int Check(const std::string& dir, const std::string& assets) {
    const std::map<std::string, int> last = Progress(dir);
    platform::HeadlessServices s(assets, dir, 7,
                                 platform::HeadlessServices::Preferences::IN_MEMORY);
    if (!s.folder.Lock(GameFiles())) {
        std::printf("FAIL: folder could not be locked\n");
        return 1;
    }
    platform::Context context;
    platform::Services::Install(s.Bundle());
    int failures = 0;
    const auto fail = [&](const std::string& what) {
        std::printf("FAIL: %s\n", what.c_str());
        ++failures;
    };
    // Old or new: the last version noted, or the one in flight after it.
    const auto oldOrNew = [&](const char* kind, int v) {
        const auto it = last.find(kind);
        const int noted = it == last.end() ? 0 : it->second;
        if (v != noted && v != noted + 1)
            fail(std::string(kind) + " holds version " + std::to_string(v) + ", noted " +
                 std::to_string(noted));
    };
    const auto read = [&](const std::string& path) -> std::optional<std::string> {
        if (!s.folder.FileExists(path)) return std::nullopt;
        return s.folder.ReadText(path);
    };
    if (auto text = read(XMLFileSaver::UserFilePath("useradded"))) {
        XMLFileSaver::ParseOutcome outcome;
        const Data data = XMLFileSaver::ParseTopicFile(*text, &outcome);
        const auto& topics = data.allCategoriesWithWords.listOfCategories;
        if (!outcome.exactShape || topics.size() != 20 || topics.back()->listOfWords.size() != 40)
            fail("topics file torn");
        else
            oldOrNew("topics", VersionOfName(topics.front()->categoryName));
    }
    if (auto text = read("preferences.json")) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_object() || !j.contains("ATTACK") || !j["ATTACK"].is_number_integer())
            fail("settings torn");
        else
            oldOrNew("settings", j["ATTACK"].get<int>());
    }
    if (auto text = read(WordHistory::FILE_NAME)) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        int latest = -1, latestGame = -1;
        if (j.is_object() && j.contains("topics") && j["topics"].is_object() &&
            j["topics"].contains("Attack"))
            for (const auto& [word, game] : j["topics"]["Attack"].items())
                if (game.is_number_integer() && game.get<int>() > latestGame) {
                    latestGame = game.get<int>();
                    latest = std::atoi(word.c_str() + 1);
                }
        if (latest < 0)
            fail("history torn");
        else
            oldOrNew("history", latest);
    }
    if (auto text = read(SavedGame::FILE_NAME)) {
        const auto state = SavedGame::FromText(*text);
        if (!state || state->shownWords.size() != 1)
            fail("saved game torn");
        else
            oldOrNew("game", std::atoi(state->shownWords[0].c_str() + 1));
    }
    std::set<int> listVersions;
    int lists = 0;
    for (const std::string& path : MakingCustomData::OutputPaths()) {
        auto text = read(path);
        if (!text) continue;
        ++lists;
        XMLFileSaver::ParseOutcome outcome;
        const MasterCategoryList list = XMLFileSaver::ParseMasterCategoryList(*text, &outcome);
        if (!outcome.exactShape || list.categoryInfo.size() != 10 ||
            list.categoryInfo.back().languageValues.size() != 30)
            fail("list torn: " + path);
        else
            listVersions.insert(VersionOfName(list.categoryInfo.front().category.key));
    }
    if (lists != 0 && lists != 3) fail("only " + std::to_string(lists) + " of the three lists");
    if (listVersions.size() > 1) fail("the three lists are out of step");
    if (listVersions.size() == 1) oldOrNew("author", *listVersions.begin());
    // Nothing set aside, nothing left behind.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 7 && name.compare(name.size() - 7, 7, ".attack") == 0) continue;
        if (name.find(".unreadable-") != std::string::npos ||
            name.find(".tmp") != std::string::npos || name == ".staged-commit")
            fail("left in the folder: " + e.path().string());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[1]) != "write" && std::string(argv[1]) != "check")) {
        std::fprintf(stderr, "usage: charades_store_attack write|check DATA_DIR ASSETS_DIR\n");
        return 2;
    }
    return std::string(argv[1]) == "write" ? Write(argv[2], argv[3]) : Check(argv[2], argv[3]);
}

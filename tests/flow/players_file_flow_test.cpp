// A damaged players' file, as the game meets it at start-up: what can be read is shown, the
// player is told once, and the next start shows the same topics without telling again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/EditorScene.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "test_support/TempDir.h"

using editor_test::EditorScene;
using editor_test::Names;
using Words = std::vector<std::string>;

namespace {

// The cases damage this text by searching for exact pieces of it, such as "FIRE" and "isSelected":
// false, so its spelling and spacing must stay in step with them.
const std::string kCamp = R"({"categoryName": "Camp", "categoryLanguage": "English",
    "description": "", "isEditable": true, "listOfWords": [
    {"name": "Tent", "category": "Camp", "categoryLanguage": "English", "isSelected": false,
     "isEditable": true},
    {"name": "FIRE", "category": "Camp", "categoryLanguage": "English", "isSelected": false,
     "isEditable": true}]})";
const std::string kBeach = R"({"categoryName": "Beach", "categoryLanguage": "English",
    "description": "", "isEditable": true, "listOfWords": []})";

// The caller puts the comma between topics, which lets a case damage the separator itself.
std::string File(const std::string& topics) {
    return R"({"allCategoriesWithWords": {"listOfCategories": [)" + topics + "]}}";
}

// Only the first match is replaced, so the wrong-type case changes Tent and leaves FIRE alone. The
// text must contain `from`, otherwise replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The game started on `dir` and walked to the topic screen after some idle frames, in which the
// players' file is read ahead.
struct Started {
    // The preference is set before Start so that it holds from the first frame. The presses use
    // EXPECT because a constructor cannot contain gtest's ASSERT macros.
    explicit Started(const std::string& dir) : e(dir) {
        e.t.preferences.SetInt("NUMBEROFWORDS", 3);
        e.t.Start(30);
        EXPECT_TRUE(e.t.Press(e.S().mainMenu, "OneOnOneButton"));
        EXPECT_TRUE(e.t.Press(e.S().gamePlaySettings, "NextButton"));
        e.t.Frame();
    }
    // A missing tile yields a marker word, so the comparison fails with a readable message instead
    // of following a null pointer.
    Words CampWords() {
        game::CategoryView* tile = e.Tile("Camp");
        return tile ? Names(tile->category) : Words{"(no tile)"};
    }
    bool Told() {
        return e.AlertShows("Your Topics Could Not Be Read",
                            "Your topics file was damaged. Everything that could be read is "
                            "here, and a copy of the file was kept.");
    }
    EditorScene e;
};

}  // namespace

TEST(PlayersFileFlow, WhatWasRecoveredIsThereAtTheNextStartAndThePlayerIsToldOnce) {
    const std::string ok = File(kCamp + "," + kBeach);
    // A lone surrogate becomes U+FFFD, the bytes EF BF BD, and the rest of its word survives.
    // Damage between the topics leaves none of them, yet the player is still told and the copy is
    // still kept.
    const struct {
        const char* what;
        std::string text;
        Words topics, camp;
    } cases[] = {
        {"a field of the wrong type",
         Replaced(ok, "\"isSelected\": false", "\"isSelected\": 0"),
         {"Camp", "Beach"},
         {"Tent", "FIRE"}},
        {"a lone surrogate escape in one word",
         Replaced(ok, "FIRE", "FI\\ud800RE"),
         {"Camp", "Beach"},
         {"Tent", "FI\xEF\xBF\xBDRE"}},
        {"a lone low surrogate escape in one word",
         Replaced(ok, "FIRE", "FIRE\\udfff"),
         {"Camp", "Beach"},
         {"Tent", "FIRE\xEF\xBF\xBD"}},
        {"a NUL byte in place of the comma between two topics",
         File(kCamp + std::string(1, '\0') + kBeach),
         {},
         {}},
        {"a byte-order mark before the second topic",
         File(kCamp + ",\xEF\xBB\xBF" + kBeach),
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        const std::filesystem::path file = std::filesystem::path(dir.path) / editor_test::kUserFile;
        const std::filesystem::path aside = file.string() + ".unreadable-1";
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the bytes exact, and the temporary stream closes at the end of the
        // statement, so the file is complete before the game starts.
        std::ofstream(file, std::ios::binary) << c.text;
        {
            // The inner scope ends the first game before the second one starts on the same folder.
            Started first(dir.path);
            EXPECT_TRUE(first.Told());
            EXPECT_EQ(first.e.UserTileNames(), c.topics);
            if (!c.camp.empty()) {
                EXPECT_EQ(first.CampWords(), c.camp);
            }
            // The copy must match the damaged text byte for byte, including what could not be
            // read.
            std::ifstream kept(aside, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
        }  // quit without editing
        Started again(dir.path);
        EXPECT_FALSE(again.e.S().alertBox->IsActiveSelf()) << "told again";
        EXPECT_EQ(again.e.UserTileNames(), c.topics);
        if (!c.camp.empty()) {
            EXPECT_EQ(again.CampWords(), c.camp);
        }
        // A second copy would mean that the next start had again found the file damaged.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-2"));
    }
}

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/EditorScene.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Element.h"
#include "test_support/TempDir.h"

using editor_test::EditorScene;
using editor_test::Names;
using editor_test::Topic;
using editor_test::TopicFile;
using Words = std::vector<std::string>;

// A folder kept in step with slower storage (the web build's IndexedDB) reports a save only once
// that storage holds it; when it refuses, the save fails and the old file is what stays.
TEST(DurableSave, TheStorageBehindTheFolderDecidesAndARefusalLeavesTheOldFile) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
        bool kept;
        bool ok;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {"kept", "old", true, true, "new"},
        {"refused", "old", false, false, "old"},
        {"refused, no file before", std::nullopt, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        test_support::TempDir dir;
        platform::DiskDataFolder folder(dir.path);
        if (c.before) {
            ASSERT_TRUE(folder.WriteText("f.json", *c.before)) << c.name;
        }
        std::optional<std::string> seenByStorage;
        folder.makeDurable = [&] {
            seenByStorage = folder.ReadText("f.json");
            return c.kept;
        };
        EXPECT_EQ(folder.WriteText("f.json", "new"), c.ok) << c.name;
        EXPECT_EQ(seenByStorage, std::optional<std::string>("new")) << c.name;  // after the rename
        EXPECT_EQ(folder.ReadText("f.json"), c.after) << c.name;
        EXPECT_FALSE(folder.FileExists("f.json.tmp")) << c.name;
    }
}

// A removed file must leave the storage behind the folder as well: a kept game that is over must
// not come back after a reload.
TEST(DurableSave, ARemovedFileIsGoneFromTheStorageBehindTheFolder) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    ASSERT_TRUE(folder.WriteText("f.json", "old"));
    int syncs = 0;
    bool kept = true;
    folder.makeDurable = [&] {
        ++syncs;
        return kept;
    };
    EXPECT_TRUE(folder.RemoveFile("f.json"));
    EXPECT_EQ(syncs, 1);
    EXPECT_FALSE(folder.FileExists("f.json"));
    EXPECT_TRUE(folder.RemoveFile("f.json"));  // nothing there: nothing to tell the storage
    EXPECT_EQ(syncs, 1);
    ASSERT_TRUE(folder.WriteText("f.json", "old"));
    kept = false;
    EXPECT_FALSE(folder.RemoveFile("f.json"));
}

TEST(DurableSave, ARefusedSyncIsAFailedSaveOnTheEditScreen) {
    EditorScene e;
    e.WriteUserFile(TopicFile({Topic("Our Street", {"Corner"})}));
    e.Start();
    const std::string before = e.FileText();
    ASSERT_TRUE(e.OpenEdit("Our Street"));

    e.t.folder.makeDurable = [] { return false; };
    e.AddWord("Park");
    EXPECT_TRUE(e.S().alertBox->IsActiveSelf());
    EXPECT_EQ(e.FileText(), before);
    EXPECT_EQ(e.Rows(), Words{"Corner"});
    e.DismissAlert();

    e.t.folder.makeDurable = [] { return true; };
    e.AddWord("Park");
    EXPECT_FALSE(e.S().alertBox->IsActiveSelf());
    EXPECT_EQ(Names(e.SavedFile().allCategoriesWithWords.listOfCategories.at(0)),
              (Words{"Corner", "Park"}));
}

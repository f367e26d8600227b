#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SdlGame.h"
#include "content/DataManager.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// What the topic screen's first draw would otherwise wait on, its first page's pictures and the
// players' topics, is read on the menu's idle frames: a picture a frame, a slice of the file a
// frame; and the screen then shows every one of those topics.
TEST(TopicScreenFirstDraw, ItsPicturesAndThePlayersTopicsAreReadWhileTheMenuStandsStill) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "charades-first-draw-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path data = pattern;
    std::filesystem::create_directories(data / "XMLSerialization/addedbyuser");
    std::string topics;
    for (int i = 0; i < 400; ++i)
        topics += std::string(i ? "," : "") + R"({"categoryName": "Mine )" + std::to_string(i) +
                  R"(", "categoryLanguage": "English", "description": "", "isEditable": true,
                  "listOfWords": [{"name": "a word long enough to take some room", "category":
                  "x", "categoryLanguage": "English", "isSelected": false, "isEditable": true}]})";
    std::ofstream(data / "XMLSerialization/addedbyuser/useradded.json")
        << R"({"allCategoriesWithWords": {"listOfCategories": [)" << topics << "]}}";
    {
        testsdl::SdlGame g("1080x1920", data.string());
        ASSERT_TRUE(g.Opened());
        const platform::sdl::SdlRenderer& drawer = *g.app.Drawer();
        g.Frames(1);
        size_t waiting = drawer.PicturesWaitingAhead();
        EXPECT_GE(waiting, 6u);  // the first drawn frame decoded none of them
        EXPECT_FALSE(g.S().dataManager->UserFileReadAhead());
        int frames = 1;
        for (; frames < 120 && (waiting > 0 || !g.S().dataManager->UserFileReadAhead());
             ++frames) {
            g.Frames(1);
            EXPECT_GE(drawer.PicturesWaitingAhead() + 1, waiting);  // at most one a frame
            waiting = drawer.PicturesWaitingAhead();
        }
        EXPECT_EQ(waiting, 0u);
        EXPECT_TRUE(g.S().dataManager->UserFileReadAhead());
        EXPECT_GT(frames, 6);
        ASSERT_TRUE(g.IntoTopics());
        const auto& tiles = g.S().categoryManager->m_CategoryView_List;
        ASSERT_EQ(tiles.size(), 25u + 400u);
        EXPECT_EQ(tiles.back()->category->categoryName, "Mine 399");
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace

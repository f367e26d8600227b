#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlGame.h"
#include "platform/Context.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/storage/Resources.h"
#include "platform/text/Shaper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Toggle.h"
#include "session/PlayScreenManager.h"

namespace {

using namespace platform;
using platform::sdl::SdlRenderer;

// SDL on the offscreen driver, a window of the given size, and a renderer over the assets.
struct Backend {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    DiskResources resources{CHARADES_SOURCE_ASSETS};
    std::unique_ptr<SdlRenderer> renderer;

    explicit Backend(const char* size) {
        sdl::SdlApp::UseHeadlessDrivers();
        ::setenv("CHARADES_WINDOW", size, 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return;
        bool vsync = false;
        if (!sdl::SdlApp::CreateWindowAndRenderer(&window, &sdl, &vsync)) return;
        renderer = std::make_unique<SdlRenderer>(sdl, resources);
        renderer->LoadFonts(CHARADES_SOURCE_ASSETS);
    }
    ~Backend() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        ::unsetenv("CHARADES_WINDOW");
    }
};

// A screen: a backdrop, a card, two overlapping labels (one right-to-left), a picture, a badge.
struct Screen {
    Context context;  // destroyed elements wait in it until freed
    Element root;
    Element* backdrop = root.Add<Element>("Backdrop");
    Element* card = root.Add<Element>("Card");
    Label* title = card->Add<Label>("Title");
    Label* farsi = card->Add<Label>("Farsi");
    Image* picture = root.Add<Image>("Picture");
    Element* badge = root.Add<Element>("Badge");
    Screen() {
        backdrop->SetAnchors({0, 0}, {1, 1});
        backdrop->color = {20, 20, 60, 255};
        card->SetCentered({0.5f, 0.4f}, {800, 700});
        card->color = {70, 60, 150, 255};
        card->cornerRadius = 60;
        card->outlineColor = {250, 200, 60, 255};
        card->outlineWidth = 8;
        title->SetCentered({0.5f, 0.3f}, {700, 160});
        title->text = "Birds of a Feather";
        title->fontSize = 80;
        farsi->SetCentered({0.5f, 0.45f}, {700, 160});
        farsi->text = Shaper::ToDisplay("پرندگان هم‌پرواز");
        farsi->fontSize = 80;
        farsi->align = HAlign::RIGHT;
        picture->SetCentered({0.2f, 0.85f}, {200, 200});
        picture->picture = "pictures/clock";
        badge->SetCentered({0.75f, 0.85f}, {240, 120});
        badge->color = {220, 60, 60, 200};
        badge->cornerRadius = 40;
    }
};

TEST(DamageTracking, EveryChangedFrameEqualsAWholeRedraw) {
    struct Step {
        const char* what;
        std::function<void(Screen&)> change;
        bool small;  // drawn again in part, not whole
    };
    const std::vector<Step> steps = {
        {"a label's text", [](Screen& s) { s.title->text = "Iron Man"; }, true},
        {"a longer text over the card's edge",
         [](Screen& s) { s.title->text = "A title far wider than its box on the card"; }, true},
        {"right-to-left text", [](Screen& s) { s.farsi->text = Shaper::ToDisplay("مرد آهنی"); },
         true},
        {"a label moved onto the other",
         [](Screen& s) {
             s.title->SetCentered({0.5f, 0.42f}, {700, 160});
         },
         true},
        {"hidden", [](Screen& s) { s.farsi->SetActive(false); }, true},
        {"shown again", [](Screen& s) { s.farsi->SetActive(true); }, true},
        {"a see-through badge moved over the picture",
         [](Screen& s) {
             s.badge->SetCentered({0.25f, 0.86f}, {240, 120});
         },
         true},
        {"restyled",
         [](Screen& s) {
             s.badge->color = {60, 200, 90, 255};
         },
         true},
        {"the card's edge widened, under the labels' ends",
         [](Screen& s) { s.card->outlineWidth = 14; }, true},
        {"the card's edge recoloured and narrowed",
         [](Screen& s) {
             s.card->outlineColor = {255, 72, 72, 255};
             s.card->outlineWidth = 4;
         },
         true},
        {"scaled",
         [](Screen& s) {
             s.title->localScale = {1.2f, 1.2f, 1};
         },
         true},
        {"scaled again, to a size seen before",
         [](Screen& s) {
             s.title->localScale = {1.25f, 1.25f, 1};
         },
         true},
        {"back to the size before",
         [](Screen& s) {
             s.title->localScale = {1.2f, 1.2f, 1};
         },
         true},
        {"turned",
         [](Screen& s) {
             s.picture->localEulerAngles = {0, 0, 12};
         },
         true},
        {"turned back and the card faded",
         [](Screen& s) {
             s.picture->localEulerAngles = {0, 0, 0};
             s.card->color.a = 120;
         },
         false},
        {"a clock", [](Screen& s) { s.title->text = "00:59:30"; }, true},
        {"the clock's last digit", [](Screen& s) { s.title->text = "00:59:31"; }, true},
        {"the clock's first digits", [](Screen& s) { s.title->text = "11:59:31"; }, true},
        {"a new element", [](Screen& s) { s.root.Add<Label>("New")->text = "42"; }, true},
        {"destroyed", [](Screen& s) { s.badge->Destroy(); }, true},
    };
    for (const char* size : {"1080x1920", "405x720"}) {
        Backend b(size);
        ASSERT_TRUE(b.renderer) << SDL_GetError();
        Screen screen;
        for (int i = 0; i < 2; ++i) b.renderer->DrawScreen(screen.root, 1.f / 60);
        ASSERT_EQ(b.renderer->StalePixels(screen.root), 0);
        for (const Step& step : steps) {
            step.change(screen);
            b.renderer->DrawScreen(screen.root, 1.f / 60);
            Element::FlushDestroyed();
            const float painted = b.renderer->LastPaintedArea();
            EXPECT_EQ(b.renderer->StalePixels(screen.root), 0) << step.what << " at " << size;
            EXPECT_GT(painted, 0) << step.what;
            if (step.small) {
                EXPECT_LT(painted, 1080.f * 1920 / 4) << step.what << " at " << size;
            }
            // Standing still afterwards draws nothing.
            b.renderer->DrawScreen(screen.root, 1.f / 60);
            EXPECT_EQ(b.renderer->LastPaintedArea(), 0) << step.what;
        }
    }
}

// The captions of a row of choices show at one size: the largest at which every one fits, never
// above their own; a neighbour's new text resizes a caption and redraws it.
TEST(ToggleGroupCaptions, ShowAtTheLargestSizeAtWhichEveryOneFits) {
    Backend b("540x960");
    ASSERT_TRUE(b.renderer) << SDL_GetError();
    Context context;
    Element root("Root");
    root.color = {20, 20, 60, 255};
    auto* group = root.Add<ToggleGroup>("Choices");
    group->SetAnchors({0, 0}, {1, 0}, {40, 400}, {-40, 540});
    std::vector<Label*> captions;
    for (const char* text : {"Yes", "No", "Perhaps"}) {
        auto* toggle = group->Add<Toggle>(text);
        const float x0 = static_cast<float>(captions.size()) / 3;
        toggle->SetAnchors({x0, 0}, {x0 + 1.f / 3, 1});
        toggle->SetGroup(group);
        auto* caption = toggle->Add<Label>("Text");
        caption->text = text;
        caption->fontSize = 90;
        caption->minFontSize = 30;
        caption->bold = true;
        captions.push_back(caption);
    }
    const auto sizes = [&] {
        b.renderer->DrawScreen(root, 1.f / 60);
        std::vector<int> shown;
        for (Label* c : captions) shown.push_back(b.renderer->ShownFontSize(*c));
        return shown;
    };
    // "Perhaps" alone shrinks; the others follow it.
    const std::vector<int> together = sizes();
    EXPECT_LT(together[2], 90);
    EXPECT_EQ(together, std::vector<int>(3, together[2]));

    // Its neighbours would fit larger on their own, and the group still takes the largest size
    // at which "Perhaps" fits.
    group->oneCaptionSize = false;
    const std::vector<int> alone = sizes();
    EXPECT_EQ(alone[0], 90);
    EXPECT_EQ(alone[2], together[2]);
    group->oneCaptionSize = true;

    // A hidden choice does not count, and a shorter text lets every caption grow back.
    captions[2]->Parent()->SetActive(false);
    EXPECT_EQ(sizes()[0], 90);
    captions[2]->Parent()->SetActive(true);
    EXPECT_EQ(sizes()[0], together[2]);
    captions[2]->text = "Hm";
    EXPECT_EQ(sizes(), std::vector<int>(3, 90));
    EXPECT_EQ(b.renderer->StalePixels(root), 0);
}

// The real game through its screens, with the kept picture checked against a whole redraw on
// frames of every kind: menus, the topic screen, the pulsing 3-2-1, the turn, the last seconds.
TEST(DamageTracking, TheGameNeverLeavesStalePixels) {
    testsdl::SdlGame g("540x960");
    ASSERT_TRUE(g.Opened());
    SdlRenderer& r = const_cast<SdlRenderer&>(*g.app.Drawer());
    int checked = 0;
    const auto check = [&](const char* when, int frames) {
        for (int i = 0; i < frames; ++i) {
            g.Frames(1);
            if (i % 7 != 0) continue;
            ASSERT_EQ(r.StalePixels(g.game->Root()), 0) << when << " frame " << i;
            ++checked;
        }
    };
    check("main menu", 10);
    ASSERT_TRUE(g.IntoRoundAnnouncement());
    check("round announcement", 60);  // the halo and the title pop, confetti falls
    ASSERT_TRUE(g.Press(g.S().roundMenu, "TapArea"));
    ASSERT_TRUE(g.PressAfterPause(g.S().turnMenu, "StartButton"));
    check("3-2-1", 200);
    ASSERT_TRUE(g.S().playScreen->IsActiveSelf());
    check("turn", 30);
    ASSERT_TRUE(g.Press(g.S().playScreen, "Controls/Answers/CorrectButton"));
    check("next word", 20);
    g.S().playScreenManager->defaultDuration = 10.2f;
    check("last seconds", 120);
    EXPECT_GT(checked, 50);
}

// The topic screen easing from page to page: the moving pages, their dots and the tiles that
// come into view leave nothing behind.
TEST(DamageTracking, AScrollingTopicScreenLeavesNoStalePixels) {
    testsdl::SdlGame g("540x960");
    ASSERT_TRUE(g.Opened());
    ASSERT_TRUE(g.IntoTopics());
    SdlRenderer& r = const_cast<SdlRenderer&>(*g.app.Drawer());
    platform::PageScrollList* pages = g.S().categoryManager->scrollSnap;
    ASSERT_NE(pages, nullptr);
    g.Frames(10);
    ASSERT_GT(pages->PageCount(), 1);
    int moving = 0;
    for (int page : {1, 0, pages->PageCount() - 1}) {
        pages->GoToPage(page);
        for (int i = 0; i < 40; ++i) {
            g.Frames(1);
            if (r.LastPaintedArea() > 0) ++moving;
            if (i % 3 == 0) {
                ASSERT_EQ(r.StalePixels(g.game->Root()), 0) << "page " << page << " frame " << i;
            }
        }
    }
    EXPECT_GT(moving, 10);
}

// At the phone's canvas, the pulsing 3-2-1 disc and its digit draw again only their own box,
// however large the disc grows, and what they leave is what a whole redraw shows.
TEST(DamageTracking, ThePulsingDiscDrawsOnlyItsOwnBox) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    ASSERT_TRUE(g.IntoCountdown());
    SdlRenderer& r = const_cast<SdlRenderer&>(*g.app.Drawer());
    const platform::Element* disc = g.S().turnMenu->Find("ContinueTimerText");
    ASSERT_NE(disc, nullptr);
    int drawn = 0;
    for (int i = 0; i < 120 && g.S().turnMenu->IsActiveSelf(); ++i) {
        g.Frames(1);
        const float painted = r.LastPaintedArea();
        // The disc's box at its largest (1.25 times), with a few pixels of edge.
        const float side = disc->rect.w * 1.25f + 8;
        EXPECT_LE(painted, side * side) << "frame " << i;
        if (painted > 0) ++drawn;
        if (i % 10 == 0) {
            ASSERT_EQ(r.StalePixels(g.game->Root()), 0) << "frame " << i;
        }
    }
    EXPECT_GT(drawn, 30);
}

}  // namespace

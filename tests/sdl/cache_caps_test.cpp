#include <gtest/gtest.h>

#include "SdlGame.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Label.h"
#include "session/PlayScreenManager.h"

namespace {

using platform::sdl::SdlRenderer;

// The turn at the full canvas: the pulsing 3-2-1, then the last ten seconds with the clock
// tilting and the timer pulsing, then the topic screen again; after every frame each cache
// holds no more than its cap.
TEST(RendererCaches, StayUnderTheirByteCapsThroughATurn) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    SdlRenderer::CacheBytes most{};
    const auto check = [&](const char* when) {
        const SdlRenderer::CacheBytes b = g.app.Drawer()->Bytes();
        const SdlRenderer::CacheBytes& cap = SdlRenderer::kCaps;
        EXPECT_LE(b.rings, cap.rings) << when;
        EXPECT_LE(b.text, cap.text) << when;
        EXPECT_LE(b.digits, cap.digits) << when;
        EXPECT_LE(b.pictures, cap.pictures) << when;
        most = {std::max(most.rings, b.rings), std::max(most.text, b.text),
                std::max(most.digits, b.digits), std::max(most.pictures, b.pictures), b.kept};
    };
    ASSERT_TRUE(g.IntoCountdown());
    for (int i = 0; i < 100; ++i) {
        g.Frames(1);
        check("3-2-1");
    }
    g.Frames(100);
    ASSERT_TRUE(g.S().playScreen->IsActiveSelf());
    game::PlayScreenManager& play = *g.S().playScreenManager;
    play.defaultDuration = 10.5f;
    for (int i = 0; i < 150 && g.S().playScreen->IsActiveSelf(); ++i) {
        g.Frames(1);
        check("last seconds");
    }
    // The caps were needed: the rings alone would have grown past theirs.
    EXPECT_GT(most.rings, SdlRenderer::kCaps.rings / 4);
    RecordProperty("rings", static_cast<int>(most.rings));
    RecordProperty("text", static_cast<int>(most.text));
    RecordProperty("pictures", static_cast<int>(most.pictures));
}

}  // namespace

namespace {

// A turn's clock changes every frame, yet once its digits have been seen no frame of the turn
// makes a text texture: the clock is drawn from its digit glyphs although its label wraps, in
// the middle of the turn and in the last seconds, when it pulses.
TEST(RendererCaches, ATurnMakesNoTextTexturePerFrame) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    ASSERT_TRUE(g.IntoTurn());
    const platform::Label* timer = g.S().playScreenManager->instanceTimerText;
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->wrap);  // the case that used to miss the glyphs
    game::PlayScreenManager& play = *g.S().playScreenManager;
    const SdlRenderer& r = *g.app.Drawer();
    for (const float from : {40.f, 9.8f}) {
        play.defaultDuration = from;
        g.Frames(240);  // past the word hiding behind its card, which is drawn once
        const size_t before = r.TextRendered();
        const std::string shown = timer->text;
        g.Frames(60);
        EXPECT_NE(timer->text, shown);  // the clock ran
        EXPECT_EQ(r.TextRendered(), before) << "from " << from << " seconds";
    }
}

}  // namespace

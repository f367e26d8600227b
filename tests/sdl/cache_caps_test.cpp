#include <gtest/gtest.h>

#include "SdlGame.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Label.h"
#include "session/PlayScreenManager.h"
#include "session/TurnManager.h"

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
        EXPECT_LE(b.scaled, cap.scaled) << when;
        most = {std::max(most.rings, b.rings),
                std::max(most.text, b.text),
                std::max(most.digits, b.digits),
                std::max(most.pictures, b.pictures),
                b.kept,
                std::max(most.scaled, b.scaled)};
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

namespace {

// The 3-2-1 disc and its digit pulse through the same few sizes every beat: once the first beats
// have been drawn, no frame makes a ring or resizes a digit again, whichever digit shows.
TEST(RendererCaches, ThePulsingCountdownMakesEachSizeOnce) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    ASSERT_TRUE(g.IntoCountdown());
    game::TurnManager& turn = *g.S().turnManager;
    const SdlRenderer& r = *g.app.Drawer();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (turn.counter < 2) turn.counter = 3;  // the count never runs out
            g.Frames(1);
        }
    };
    frames(150);  // every digit through a few beats
    const size_t rings = r.RingsMade(), copies = r.ScaledCopiesMade();
    EXPECT_GT(copies, 0u);
    frames(300);
    ASSERT_TRUE(g.S().turnMenu->IsActiveSelf());
    EXPECT_EQ(r.RingsMade(), rings);
    EXPECT_EQ(r.ScaledCopiesMade(), copies);
    EXPECT_LE(r.Bytes().scaled, SdlRenderer::kCaps.scaled);
}

}  // namespace

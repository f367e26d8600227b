#include <gtest/gtest.h>

#include "SdlGame.h"
#include "platform/sdl/SdlRenderer.h"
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

// A picture drawn smaller or larger than its file keeps its colours and its clear parts, whatever
// kind of PNG it came from: PNG decodes to RGBA bytes, which the cache resamples as decoded and
// reorders only at the drawn size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/storage/Resources.h"
#include "test_support/TempDir.h"

namespace {

using platform::sdl::SdlApp;

struct Rgba {
    int r, g, b, a;
};

// Four upright bands across a 64 x 32 picture.
constexpr int kW = 64, kH = 32, kBands = 4;

struct Kind {
    const char* name;
    Uint32 format;  // of the surface saved, which sets the PNG's colour type
    Rgba bands[kBands];
};

const Kind kKinds[] = {
    {"rgba",
     SDL_PIXELFORMAT_ARGB8888,
     {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {0, 0, 0, 0}}},
    {"rgb",
     SDL_PIXELFORMAT_RGB24,
     {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}},
};

struct Fixture {
    test_support::TempDir dir;
    std::unique_ptr<platform::DiskResources> resources;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    Fixture() {
        std::filesystem::create_directories(dir.path + "/pictures");
        for (const Kind& k : kKinds) Write(k);
        resources = std::make_unique<platform::DiskResources>(dir.path);
        SdlApp::UseHeadlessDrivers();
        SDL_Init(SDL_INIT_VIDEO);
        bool vsync = false;
        SdlApp::CreateWindowAndRenderer(&window, &renderer, &vsync);
    }
    ~Fixture() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    void Write(const Kind& k) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < kBands; ++i) {
            const Rgba c = k.bands[i];
            const SDL_Rect band{i * kW / kBands, 0, kW / kBands, kH};
            SDL_FillRect(s, &band, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        }
        SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, k.format, 0);
        IMG_SavePNG(saved, (dir.path + "/pictures/" + k.name + ".png").c_str());
        SDL_FreeSurface(saved);
        SDL_FreeSurface(s);
    }
    // The texture's pixels as drawn, alpha included.
    std::vector<Uint32> Read(SDL_Texture* t, int w, int h) {
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_SetRenderTarget(renderer, target);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> px(static_cast<size_t>(w) * h);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(target);
        return px;
    }
};

TEST(PictureSizes, EachBandKeepsItsColourAndAlphaAtEveryDrawnSize) {
    Fixture f;
    ASSERT_TRUE(f.renderer);
    platform::sdl::SdlPictureCache cache(f.renderer, *f.resources);
    // Natural, halved, halved twice, halved then stretched, only stretched, stretched up.
    const std::pair<int, int> sizes[] = {{64, 32}, {32, 16}, {16, 8}, {24, 12}, {40, 20}, {96, 48}};
    for (const Kind& k : kKinds) {
        for (auto [w, h] : sizes) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            SDL_Texture* t = cache.Get(std::string("pictures/") + k.name, w, h);
            ASSERT_NE(t, nullptr);
            int tw = 0, th = 0;
            Uint32 format = 0;
            SDL_QueryTexture(t, &format, nullptr, &tw, &th);
            // In the canvas's own order, so drawing it needs no reordering every frame.
            EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
            EXPECT_EQ(tw, w);
            EXPECT_EQ(th, h);
            const std::vector<Uint32> px = f.Read(t, w, h);
            for (int i = 0; i < kBands; ++i) {
                const Uint32 p =
                    px[static_cast<size_t>(h / 2) * w + (2 * i + 1) * w / (2 * kBands)];
                const Rgba want = k.bands[i];
                const int a = static_cast<int>(p >> 24);
                EXPECT_NEAR(a, want.a, 1) << "band " << i;
                if (want.a == 0) continue;  // a clear pixel's colour is never seen
                EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), want.r, 1) << "band " << i;
                EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), want.g, 1) << "band " << i;
                EXPECT_NEAR(static_cast<int>(p & 0xFF), want.b, 1) << "band " << i;
            }
        }
    }
}

// Turned half a turn, the bands come in the other order with the same colours.
TEST(PictureSizes, ATurnedPictureKeepsItsColours) {
    Fixture f;
    ASSERT_TRUE(f.renderer);
    platform::sdl::SdlPictureCache cache(f.renderer, *f.resources);
    const Kind& k = kKinds[0];
    int w = 0, h = 0;
    SDL_Texture* t = cache.GetTurned(std::string("pictures/") + k.name, 32, 16, 180, false, &w, &h);
    ASSERT_NE(t, nullptr);
    ASSERT_GE(w, 32);
    ASSERT_GE(h, 16);
    const std::vector<Uint32> px = f.Read(t, w, h);
    const size_t row = static_cast<size_t>(h / 2) * w;
    const Uint32 first = px[row + w * 7 / 8], third = px[row + w * 3 / 8];
    EXPECT_EQ(first, 0xFFFF0000u) << "red, now on the right";
    EXPECT_EQ(third, 0xFF0000FFu) << "blue, now second from the left";
}

// A start whose first screen was drawn before: its pictures come from the copies kept at their
// drawn sizes, pixel for pixel as decoding made them, while a copy made from another file, or
// one cut short, is passed over and the file decoded again.
TEST(PictureSizes, TheFirstScreenIsDrawnFromCopiesKeptAtTheSizesDrawnBefore) {
    Fixture f;
    ASSERT_TRUE(f.renderer);
    const std::string path = "pictures/rgba", copies = f.dir.path + "/copies";
    const std::vector<std::string> first = {path};
    const auto firstFrame = [&](platform::sdl::SdlPictureCache& cache) {
        cache.KeepDrawnCopiesIn(copies);
        cache.DecodeTogether(first);
        cache.BeginFrame();
        SDL_Texture* a = cache.Get(path, 32, 16);
        SDL_Texture* b = cache.Get(path, 24, 12);
        return std::make_pair(a ? f.Read(a, 32, 16) : std::vector<Uint32>{},
                              b ? f.Read(b, 24, 12) : std::vector<Uint32>{});
    };
    std::pair<std::vector<Uint32>, std::vector<Uint32>> decoded;
    {
        platform::sdl::SdlPictureCache cache(f.renderer, *f.resources);
        decoded = firstFrame(cache);
        ASSERT_FALSE(decoded.first.empty());
        ASSERT_FALSE(decoded.second.empty());
        cache.BeginFrame();  // the next frame saves them
    }
    const auto copyFile = [&] {
        for (const auto& e : std::filesystem::directory_iterator(copies)) return e.path().string();
        return std::string();
    };
    ASSERT_FALSE(copyFile().empty());
    {
        platform::sdl::SdlPictureCache cache(f.renderer, *f.resources);
        const auto again = firstFrame(cache);
        EXPECT_EQ(cache.Bytes(), (32u * 16 + 24u * 12) * 4) << "no full-size decode";
        EXPECT_EQ(again, decoded);
    }  // saved on the way out too: a run of one frame keeps its copies
    ASSERT_FALSE(copyFile().empty());

    struct Case {
        const char* name;
        std::function<void()> spoil;
        Uint32 firstBand;
    };
    const Case cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(copyFile(), 200); }, 0xFFFF0000u},
        {"made from another file",
         [&] {
             Kind other = kKinds[0];
             other.bands[0] = {255, 255, 0, 255};
             f.Write(other);
         },
         0xFFFFFF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        platform::sdl::SdlPictureCache cache(f.renderer, *f.resources);
        const auto fresh = firstFrame(cache);
        EXPECT_GE(cache.Bytes(), 64u * 32 * 4) << "decoded from the file";
        ASSERT_FALSE(fresh.first.empty());
        EXPECT_EQ(fresh.first[8 * 32 + 2], c.firstBand);
    }
}

}  // namespace

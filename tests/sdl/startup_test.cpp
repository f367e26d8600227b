// What start-up leaves for later, and what it does at once so the frames after it stay cheap:
// the audio stack comes up after the first frame and then plays what was asked for before it;
// a picture is laid out from its file's header and decoded when drawn, or several side by
// side; large pixel blocks leave no holes in the heap.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Element.h"
#include "test_support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::sdl::SdlApp;

// Sets an environment variable for one test and puts back what was there.
struct EnvFor {
    EnvFor(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvFor() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// The largest sample in a file of 16-bit samples.
int LoudestSample(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loudest = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto s = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                            static_cast<uint8_t>(bytes[i + 1]) << 8);
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    return loudest;
}

// SDL's disk driver stands in for a sound card: what would be heard goes to a file.
TEST(Startup, TheAudioDeviceOpensAfterTheFirstFrameAndPlaysTheMusicAskedForBefore) {
    test_support::TempDir dir;
    SdlApp::UseHeadlessDrivers();
    const std::string heard = dir.path + "/heard.raw";
    EnvFor driver("SDL_AUDIODRIVER", "disk");
    EnvFor file("SDL_DISKAUDIOFILE", heard);
    SdlApp app;
    platform::sdl::SdlAppOptions options;
    options.dataDir = dir.path + "/data";
    options.fixedStep = true;
    ASSERT_TRUE(app.Open(options));
    auto& audio = static_cast<platform::sdl::SdlAudio&>(*app.GetServices().audio);
    audio.Music().Play("audio/music", true);
    EXPECT_FALSE(audio.HasDevice()) << "no device before the first frame";
    EXPECT_TRUE(audio.Music().IsPlaying()) << "the channel keeps its state meanwhile";

    platform::Element root("Root");
    app.Attach(root, [](float) {});
    app.Step(1.f / 60);
    ASSERT_TRUE(audio.HasDevice()) << "SDL_mixer could not be loaded or opened";
    EXPECT_TRUE(audio.Music().IsPlaying());
    // The mixer writes ahead in its own thread; a quarter second holds several buffers.
    for (int i = 0; i < 50 && LoudestSample(heard) == 0; ++i) SDL_Delay(10);
    EXPECT_GT(LoudestSample(heard), 100) << "the music asked for before the device opened";
}

// A picture folder of a few files: two PNGs, one PNG whose pixels are damaged, and a name with
// no file at all.
struct PictureFolder {
    test_support::TempDir dir;
    std::unique_ptr<platform::DiskResources> resources;

    PictureFolder() {
        fs::create_directories(dir.path + "/pictures");
        Write("pictures/wide", 64, 32);
        Write("pictures/square", 40, 40);
        Write("pictures/damaged", 50, 20);
        // The header stays whole; the picture data after it does not.
        fs::resize_file(dir.path + "/pictures/damaged.png", 60);
        resources = std::make_unique<platform::DiskResources>(dir.path);
    }
    void Write(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, 255));
        IMG_SavePNG(s, (dir.path + "/" + path + ".png").c_str());
        SDL_FreeSurface(s);
    }
};

struct Renderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Renderer() {
        SdlApp::UseHeadlessDrivers();
        SDL_Init(SDL_INIT_VIDEO);
        bool vsync = false;
        SdlApp::CreateWindowAndRenderer(&window, &renderer, &vsync);
    }
    ~Renderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

TEST(Startup, APictureIsLaidOutFromItsHeaderAndDecodedOnlyWhenDrawn) {
    Renderer r;
    ASSERT_TRUE(r.renderer);
    PictureFolder folder;
    platform::sdl::SdlPictureCache cache(r.renderer, *folder.resources);
    int w = 0, h = 0;
    ASSERT_TRUE(cache.Size("pictures/wide", &w, &h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(cache.Bytes(), 0u) << "the size alone decodes nothing";
    EXPECT_NE(cache.Get("pictures/wide", 32, 16), nullptr);
    EXPECT_GT(cache.Bytes(), 0u);

    // A damaged file is known by its header, draws nothing, and is given up on once read.
    ASSERT_TRUE(cache.Size("pictures/damaged", &w, &h));
    EXPECT_EQ(cache.Get("pictures/damaged", 50, 20), nullptr);
    EXPECT_FALSE(cache.Size("pictures/damaged", &w, &h));
    EXPECT_FALSE(cache.Size("pictures/none", &w, &h));
}

TEST(Startup, PicturesDecodedSideBySideAreKeptAsIfDecodedOneByOne) {
    Renderer r;
    ASSERT_TRUE(r.renderer);
    PictureFolder folder;
    platform::sdl::SdlPictureCache together(r.renderer, *folder.resources);
    platform::sdl::SdlPictureCache alone(r.renderer, *folder.resources);
    const std::vector<std::string> paths = {"pictures/wide", "pictures/damaged", "pictures/none",
                                            "pictures/square", "pictures/wide"};
    together.DecodeTogether(paths);
    for (const std::string& p : paths) alone.Decode(p);
    EXPECT_EQ(together.Bytes(), (64u * 32 + 40u * 40) * 4);
    EXPECT_EQ(together.Bytes(), alone.Bytes());
    for (const std::string& p : paths) {
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        EXPECT_EQ(together.Size(p, &w1, &h1), alone.Size(p, &w2, &h2)) << p;
        EXPECT_EQ(w1, w2) << p;
        EXPECT_EQ(h1, h2) << p;
    }
    // Already kept: nothing decoded again.
    const size_t bytes = together.Bytes();
    together.DecodeTogether(paths);
    EXPECT_EQ(together.Bytes(), bytes);
}

// Pixel blocks of 128 KiB and more, freed between smaller long-lived allocations, go back to
// the system rather than staying behind as free space inside the heap. (Left to glibc's own
// rule, one freed 8 MB block is enough to send every later block up to that size into the
// heap.)
TEST(Startup, FreedPixelBlocksLeaveNoHolesInTheHeap) {
    test_support::TempDir dir;
    SdlApp::UseHeadlessDrivers();
    SdlApp app;
    platform::sdl::SdlAppOptions options;
    options.dataDir = dir.path;
    ASSERT_TRUE(app.Open(options));
    SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    std::vector<SDL_Surface*> pictures;
    std::vector<std::unique_ptr<char[]>> keep;
    for (int i = 0; i < 40; ++i) {
        pictures.push_back(
            SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        keep.push_back(std::make_unique<char[]>(200));
    }
    const size_t before = mallinfo2().fordblks;
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    const size_t freed = mallinfo2().fordblks - std::min(before, mallinfo2().fordblks);
    EXPECT_LT(freed, 1u << 20) << "40 freed pictures of 234 kB left this much free in the heap";
}

}  // namespace

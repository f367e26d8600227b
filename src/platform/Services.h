#pragma once
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/host/FrameClock.h"
#include "platform/host/Scheduler.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"
#include "platform/ui/PicturesAhead.h"

namespace platform {

// The platform services the game stands on. A game installs one set in its context at start-up
// (the real backend in the game, headless ones in tests). The scene's builders reach them through
// Services::Get() and hand each controller what it uses; the static file and settings classes
// reach them there too.
struct Services {
    IResources* resources = nullptr;
    IDataFolder* dataFolder = nullptr;
    IPreferenceStore* preferences = nullptr;
    IAudioPlayer* audio = nullptr;
    IDevice* device = nullptr;
    Random* random = nullptr;
    Scheduler* scheduler = nullptr;
    FrameClock* clock = nullptr;
    // Canvas the interface is laid out on, in canvas units.
    Vec2 canvasSize = kCanvasSize;
    // Optional: none where nothing is drawn.
    IPicturesAhead* picturesAhead = nullptr;

    static Services& Get();
    static void Install(const Services& services);
};

}  // namespace platform

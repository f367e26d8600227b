#pragma once
#include <string>

#include "platform/Services.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/host/FrameClock.h"
#include "platform/host/Scheduler.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"

namespace platform {

// Platform services with no window and no sound card: resources and a data folder on disk,
// preferences written through to that folder (or kept in memory), silent audio, a device whose
// back key is pressed by hand, a seeded random source, and a clock stepped by whoever runs the
// frames. Tests, benchmarks and the command-line modes stand on it.
class HeadlessServices {
  public:
    enum class Preferences { ON_DISK, IN_MEMORY };

    HeadlessServices(const std::string& assetsDir, const std::string& dataDir,
                     unsigned seed = 7, Preferences preferencesKind = Preferences::ON_DISK)
        : resources(assetsDir),
          folder(dataDir),
          preferences(preferencesKind == Preferences::ON_DISK
                          ? PreferenceStore(folder, "preferences.json")
                          : PreferenceStore()),
          random(seed) {}
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    // The set to install or to hand to a game; it points into this object.
    Services Bundle() {
        Services s;
        s.resources = &resources;
        s.dataFolder = &folder;
        s.preferences = &preferences;
        s.audio = &audio;
        s.device = &device;
        s.random = &random;
        s.scheduler = &scheduler;
        s.clock = &clock;
        return s;
    }

    DiskResources resources;
    DiskDataFolder folder;
    PreferenceStore preferences;
    SilentAudioPlayer audio;
    HeadlessDevice device;
    Random random;
    Scheduler scheduler;
    FrameClock clock;
};

}  // namespace platform

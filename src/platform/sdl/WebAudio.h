#pragma once
#include "platform/audio/AudioPlayer.h"
#include "platform/storage/Resources.h"

namespace platform::sdl {

// The game's two audio channels in a browser, on the page's Web Audio (web/pre.js): the browser
// decodes each clip once, off the page's thread, and its audio thread plays and mixes them, so
// no frame pays for sound (SDL's audio on the web mixes in a script callback on the page's own
// thread). Clips are fetched at their first use. The state is kept here as SdlAudio keeps it:
// a channel whose clip has not arrived yet counts as playing.
class WebAudio : public IAudioPlayer {
  public:
    // The clips are fetched from the page's folder, not read from the resources.
    explicit WebAudio(const IResources& /*resources*/) {}
    // Nothing to open: the page makes its audio context when the first clip has arrived.
    void Start() {}
    IAudioChannel& Music() override { return music_; }
    IAudioChannel& Effects() override { return effects_; }

  private:
    class Channel : public IAudioChannel {
      public:
        Channel(int id, bool oneShotsOnTop) : id_(id), oneShotsOnTop_(oneShotsOnTop) {}
        void Play(const std::string& clip, bool loop) override;
        void PlayOneShot(const std::string& clip) override;
        void Pause() override;
        void Resume() override;
        void Stop() override;
        bool IsPlaying() const override;
        bool IsPaused() const override { return paused_; }
        void SetVolume(float v) override;
        float Volume() const override { return volume_; }
        void SetMute(bool m) override;
        bool IsMuted() const override { return muted_; }

      private:
        void ApplyVolume();
        const int id_;
        // Effects sound one-shots over each other; music has one clip at a time.
        const bool oneShotsOnTop_;
        bool playing_ = false, paused_ = false, muted_ = false;
        float volume_ = 1;
    };
    Channel music_{0, false};
    Channel effects_{1, true};
};

}  // namespace platform::sdl

#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioPlayer.h"
#include "platform/storage/Resources.h"

namespace platform::sdl {

// The game's two audio channels on SDL_mixer: music on Mix_Music, effects on mixer channels so
// one-shots overlap. Clips are found as "<clip>.ogg", then "<clip>.wav", and loaded once. The
// device opens at Start(), after the first frame; until then, and when no audio device opens,
// both channels run silent but keep their state, so the game cannot tell.
class SdlAudio : public IAudioPlayer {
  public:
    explicit SdlAudio(const IResources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device (once); music that was asked for starts sounding.
    void Start();
    IAudioChannel& Music() override { return music_; }
    IAudioChannel& Effects() override { return effects_; }
    bool HasDevice() const { return open_; }

  private:
    // State every channel keeps whether or not sound comes out.
    class Channel : public IAudioChannel {
      public:
        explicit Channel(SdlAudio& owner) : owner_(owner) {}
        bool IsPaused() const override { return paused_; }
        float Volume() const override { return volume_; }
        bool IsMuted() const override { return muted_; }
        void SetVolume(float v) override;
        void SetMute(bool m) override;

      protected:
        int MixerVolume() const;
        virtual void ApplyVolume() = 0;
        SdlAudio& owner_;
        bool playing_ = false, paused_ = false, muted_ = false;
        float volume_ = 1;
    };
    class MusicChannel : public Channel {
      public:
        using Channel::Channel;
        void Play(const std::string& clip, bool loop) override;
        void PlayOneShot(const std::string& clip) override;
        void Pause() override;
        void Resume() override;
        void Stop() override;
        bool IsPlaying() const override;
        // Starts the clip on the mixer as the channel's state says (playing, paused).
        void Sound();

      private:
        void ApplyVolume() override;
        bool sounding_ = false;  // a real Mix_Music was started
        std::string clip_;
        bool loop_ = false;
    };
    class EffectChannel : public Channel {
      public:
        using Channel::Channel;
        void Play(const std::string& clip, bool loop) override;
        void PlayOneShot(const std::string& clip) override;
        void Pause() override;
        void Resume() override;
        void Stop() override;
        bool IsPlaying() const override;

      private:
        void Start(const std::string& clip, int loops);
        void ApplyVolume() override;
        bool sounding_ = false;
    };

    std::string Locate(const std::string& clip) const;
    Mix_Music* LoadMusic(const std::string& clip);
    Mix_Chunk* LoadChunk(const std::string& clip);

    struct Mixer;
    const IResources& resources_;
    std::unique_ptr<Mixer> mix_;
    bool started_ = false;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Music*> musicCache_;
    std::unordered_map<std::string, Mix_Chunk*> chunkCache_;
    MusicChannel music_{*this};
    EffectChannel effects_{*this};
};

}  // namespace platform::sdl

#pragma once
#include <string>
#include <vector>

namespace platform {

// One channel of sound. Clips are resource paths without extension ("audio/music").
class IAudioChannel {
public:
    virtual ~IAudioChannel() = default;
    // Starts the clip from its beginning (replacing what played); loops when asked.
    virtual void Play(const std::string& clip, bool loop) = 0;
    // A clip once, on top of whatever else sounds on this channel.
    virtual void PlayOneShot(const std::string& clip) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;  // resuming a channel that is not paused changes nothing
    virtual void Stop() = 0;    // stops everything on the channel
    virtual bool IsPlaying() const = 0;  // sounding or silently running (muted); not paused
    virtual bool IsPaused() const = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1
    virtual float Volume() const = 0;
    // Mute is independent of pause: a muted channel keeps running in silence.
    virtual void SetMute(bool mute) = 0;
    virtual bool IsMuted() const = 0;
};

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual IAudioChannel& Music() = 0;
    virtual IAudioChannel& Effects() = 0;
};

// A channel that plays nothing but keeps the state a real one would; tests read it.
class SilentChannel : public IAudioChannel {
public:
    void Play(const std::string& clip, bool loop) override {
        current = clip;
        looping = loop;
        playing = true;
        paused = false;
        played.push_back(clip);
    }
    void PlayOneShot(const std::string& clip) override {
        playing = true;
        paused = false;
        played.push_back(clip);
    }
    void Pause() override {
        if (playing) paused = true;
    }
    void Resume() override { paused = false; }
    void Stop() override {
        playing = false;
        paused = false;
        ++stops;
    }
    bool IsPlaying() const override { return playing && !paused; }
    bool IsPaused() const override { return paused; }
    void SetVolume(float v) override { volume = v; }
    float Volume() const override { return volume; }
    void SetMute(bool m) override { muted = m; }
    bool IsMuted() const override { return muted; }

    std::string current;
    bool looping = false;
    bool playing = false;
    bool paused = false;
    bool muted = false;
    float volume = 1;
    int stops = 0;
    std::vector<std::string> played;
};

class SilentAudioPlayer : public IAudioPlayer {
public:
    IAudioChannel& Music() override { return music; }
    IAudioChannel& Effects() override { return effects; }
    SilentChannel music;
    SilentChannel effects;
};

}  // namespace platform

/*
 * Plays music and effects through SDL_mixer, or only keeps track of playing and paused when no
 * device was opened. The constructor settles which in open_, and the channels check it before they
 * turn to the mixer. Clips load by name on first use and stay in two caches until the destructor.
 * Music has a single stream; effects share a pool of mixer channels that is paused, stopped and
 * set in volume as a whole.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"

namespace platform::sdl {

namespace {
constexpr int kEffectChannels = 16;
// Start grows the pool by 8 at a time, so from 16 it lands exactly on 64 and stops there.
constexpr int kMostEffectChannels = 64;
}  // namespace

SdlAudio::SdlAudio(const IResources& resources) : resources_(resources) {
    // The dummy driver plays to nowhere, and closing it waits out its audio thread: a headless
    // run would spend most of a short start-up there. It plays silent from the start instead.
    if (const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        driver && SDL_strcasecmp(driver, "dummy") == 0)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no audio, playing silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("no audio device, playing silent: ") + Mix_GetError());
        // Undone here because the destructor does nothing unless open_ was set.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playing stops first, then the clips are freed while the mixer is still open, and the audio
    // subsystem goes last.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [clip, music] : musicCache_)
        if (music) Mix_FreeMusic(music);
    for (auto& [clip, chunk] : chunkCache_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::Locate(const std::string& clip) const {
    // With both formats present, the .ogg wins.
    std::string file = resources_.Locate(clip, ".ogg");
    return file.empty() ? resources_.Locate(clip, ".wav") : file;
}

Mix_Music* SdlAudio::LoadMusic(const std::string& clip) {
    if (auto it = musicCache_.find(clip); it != musicCache_.end()) return it->second;
    // This adds a null entry before loading, so a missing or unreadable clip is logged once and
    // not looked for again.
    Mix_Music*& music = musicCache_[clip];
    const std::string file = Locate(clip);
    if (file.empty()) {
        Log("sound not found: " + clip);
    } else if (!(music = Mix_LoadMUS(file.c_str()))) {
        Log("sound unreadable: " + file + " (" + Mix_GetError() + ")");
    }
    return music;
}

Mix_Chunk* SdlAudio::LoadChunk(const std::string& clip) {
    if (auto it = chunkCache_.find(clip); it != chunkCache_.end()) return it->second;
    Mix_Chunk*& chunk = chunkCache_[clip];
    const std::string file = Locate(clip);
    if (file.empty()) {
        Log("sound not found: " + clip);
    } else if (!(chunk = Mix_LoadWAV(file.c_str()))) {
        Log("sound unreadable: " + file + " (" + Mix_GetError() + ")");
    }
    return chunk;
}

// --- shared state ---

void SdlAudio::Channel::SetVolume(float v) {
    // Kept as given even while muted, so unmuting brings the volume back.
    volume_ = v;
    ApplyVolume();
}

void SdlAudio::Channel::SetMute(bool m) {
    muted_ = m;
    ApplyVolume();
}

int SdlAudio::Channel::MixerVolume() const {
    if (muted_) return 0;
    // With the mixer's maximum of 128, a volume of 0.5 gives 64 and 1.7 is cut to 128.
    return static_cast<int>(std::lround(std::clamp(volume_, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// --- music ---

void SdlAudio::MusicChannel::Play(const std::string& clip, bool loop) {
    // Set before the device check, so a silent run still reports the clip as playing.
    playing_ = true;
    paused_ = false;
    sounding_ = false;
    if (!owner_.open_) return;
    Mix_HaltMusic();
    Mix_Music* music = owner_.LoadMusic(clip);
    if (!music) return;
    // Here 1 means one play through; for effects the number counts extra repeats, hence 0 in
    // Start.
    sounding_ = Mix_PlayMusic(music, loop ? -1 : 1) == 0;
    ApplyVolume();
}

// There is only one music stream, so a one-shot replaces the current track.
void SdlAudio::MusicChannel::PlayOneShot(const std::string& clip) { Play(clip, false); }

void SdlAudio::MusicChannel::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (owner_.open_) Mix_PauseMusic();
}

void SdlAudio::MusicChannel::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (owner_.open_) Mix_ResumeMusic();
}

void SdlAudio::MusicChannel::Stop() {
    playing_ = paused_ = sounding_ = false;
    if (owner_.open_) Mix_HaltMusic();
}

bool SdlAudio::MusicChannel::IsPlaying() const {
    if (!playing_ || paused_) return false;
    // A clip that really plays ends by itself; a silent one runs on as state.
    return sounding_ ? Mix_PlayingMusic() != 0 : true;
}

void SdlAudio::MusicChannel::ApplyVolume() {
    if (owner_.open_) Mix_VolumeMusic(MixerVolume());
}

// --- effects ---

void SdlAudio::EffectChannel::Start(const std::string& clip, int loops) {
    if (!owner_.open_) return;
    Mix_Chunk* chunk = owner_.LoadChunk(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // Every channel busy: make room for more overlapping one-shots.
        const int count = Mix_AllocateChannels(-1);
        if (count < kMostEffectChannels) {
            Mix_AllocateChannels(count + 8);
            channel = Mix_PlayChannel(-1, chunk, loops);
        }
    }
    // With the pool at its limit and busy, the sound is dropped.
    if (channel < 0) return;
    // Volume belongs to each mixer channel, and a newly added one starts at full.
    Mix_Volume(channel, MixerVolume());
    sounding_ = true;
}

void SdlAudio::EffectChannel::Play(const std::string& clip, bool loop) {
    // Halts the overlapping one-shots too, not just the last clip.
    if (owner_.open_) Mix_HaltChannel(-1);
    playing_ = true;
    paused_ = false;
    sounding_ = false;
    Start(clip, loop ? -1 : 0);
}

void SdlAudio::EffectChannel::PlayOneShot(const std::string& clip) {
    playing_ = true;
    // Otherwise paused_ would stay set and IsPlaying would answer false; earlier paused effects
    // run on as well.
    Resume();
    Start(clip, 0);
}

void SdlAudio::EffectChannel::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (owner_.open_) Mix_Pause(-1);
}

void SdlAudio::EffectChannel::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (owner_.open_) Mix_Resume(-1);
}

void SdlAudio::EffectChannel::Stop() {
    playing_ = paused_ = sounding_ = false;
    if (owner_.open_) Mix_HaltChannel(-1);
}

bool SdlAudio::EffectChannel::IsPlaying() const {
    if (!playing_ || paused_) return false;
    // Counts all mixer channels, so it stays true until the last overlapping sound has ended.
    return sounding_ ? Mix_Playing(-1) > 0 : true;
}

void SdlAudio::EffectChannel::ApplyVolume() {
    if (owner_.open_) Mix_Volume(-1, MixerVolume());
}

}  // namespace platform::sdl

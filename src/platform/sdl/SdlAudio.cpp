#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "platform/device/Log.h"

namespace platform::sdl {

namespace {
constexpr int kEffectChannels = 16;
// Start grows the pool by 8 at a time, so from 16 it lands exactly on 64 and stops there.
constexpr int kMostEffectChannels = 64;
}  // namespace

// SDL_mixer's functions as the game calls them. The desktop build loads the library after the
// first frame is drawn (CHARADES_MIXER_AT_RUNTIME): linked in, it and the codec libraries it
// pulls in (MIDI, MOD, FLAC, MP3, Opus and theirs) would be loaded before the game's first
// line runs, a large share of start-up for a menu that plays nothing in its first frame.
struct SdlAudio::Mixer {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    // Never unloaded: the codec libraries it brought in keep state of their own to the end.
    void* library = nullptr;

    // False (logged) when the library or one of its functions is missing.
    bool Load() {
#ifdef CHARADES_MIXER_AT_RUNTIME
        library = SDL_LoadObject(CHARADES_MIXER_AT_RUNTIME);
        if (!library) {
            Log(std::string("no SDL_mixer, playing silent: ") + SDL_GetError());
            return false;
        }
        bool all = true;
        const auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(
                SDL_LoadFunction(library, name));
            all = all && fn;
        };
#define CHARADES_MIX(name) find(name, "Mix_" #name)
#else
#define CHARADES_MIX(name) name = &Mix_##name
#endif
        CHARADES_MIX(Init);
        CHARADES_MIX(Quit);
        CHARADES_MIX(OpenAudio);
        CHARADES_MIX(CloseAudio);
        CHARADES_MIX(AllocateChannels);
        CHARADES_MIX(LoadMUS);
        CHARADES_MIX(FreeMusic);
        CHARADES_MIX(LoadWAV);
        CHARADES_MIX(FreeChunk);
        CHARADES_MIX(PlayMusic);
        CHARADES_MIX(HaltMusic);
        CHARADES_MIX(PauseMusic);
        CHARADES_MIX(ResumeMusic);
        CHARADES_MIX(PlayingMusic);
        CHARADES_MIX(VolumeMusic);
        CHARADES_MIX(PlayChannel);
        CHARADES_MIX(HaltChannel);
        CHARADES_MIX(Pause);
        CHARADES_MIX(Resume);
        CHARADES_MIX(Playing);
        CHARADES_MIX(Volume);
#undef CHARADES_MIX
#ifdef CHARADES_MIXER_AT_RUNTIME
        if (!all) Log("SDL_mixer lacks a function the game needs; playing silent");
        return all;
#else
        return true;
#endif
    }
};

SdlAudio::SdlAudio(const IResources& resources) : resources_(resources) {}

void SdlAudio::Start() {
    if (started_) return;
    started_ = true;
    // The dummy driver plays to nowhere, and closing it waits out its audio thread: a headless
    // run would spend most of a short start-up there. It plays silent from the start instead.
    if (const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        driver && SDL_strcasecmp(driver, "dummy") == 0)
        return;
    auto mixer = std::make_unique<Mixer>();
    if (!mixer->Load()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no audio, playing silent: ") + SDL_GetError());
        return;
    }
    mixer->Init(MIX_INIT_OGG);
    if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("no audio device, playing silent: ") + SDL_GetError());
        mixer->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer->AllocateChannels(kEffectChannels);
    mix_ = std::move(mixer);
    open_ = true;
    // Music asked for before the device was open starts now, as it was left.
    music_.Sound();
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    mix_->HaltMusic();
    mix_->HaltChannel(-1);
    for (auto& [clip, music] : musicCache_)
        if (music) mix_->FreeMusic(music);
    for (auto& [clip, chunk] : chunkCache_)
        if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::Locate(const std::string& clip) const {
    // With both formats present, the .ogg wins.
    std::string file = resources_.Locate(clip, ".ogg");
    return file.empty() ? resources_.Locate(clip, ".wav") : file;
}

Mix_Music* SdlAudio::LoadMusic(const std::string& clip) {
    if (auto it = musicCache_.find(clip); it != musicCache_.end()) return it->second;
    Mix_Music*& music = musicCache_[clip];
    const std::string file = Locate(clip);
    if (file.empty()) {
        Log("sound not found: " + clip);
    } else if (!(music = mix_->LoadMUS(file.c_str()))) {
        Log("sound unreadable: " + file + " (" + SDL_GetError() + ")");
    }
    return music;
}

Mix_Chunk* SdlAudio::LoadChunk(const std::string& clip) {
    if (auto it = chunkCache_.find(clip); it != chunkCache_.end()) return it->second;
    Mix_Chunk*& chunk = chunkCache_[clip];
    const std::string file = Locate(clip);
    if (file.empty()) {
        Log("sound not found: " + clip);
    } else if (!(chunk = mix_->LoadWAV(file.c_str()))) {
        Log("sound unreadable: " + file + " (" + SDL_GetError() + ")");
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
    playing_ = true;
    paused_ = false;
    clip_ = clip;
    loop_ = loop;
    Sound();
}

void SdlAudio::MusicChannel::Sound() {
    sounding_ = false;
    if (!owner_.open_ || !playing_) return;
    Mixer& mix = *owner_.mix_;
    mix.HaltMusic();
    Mix_Music* music = owner_.LoadMusic(clip_);
    if (!music) return;
    sounding_ = mix.PlayMusic(music, loop_ ? -1 : 1) == 0;
    if (sounding_ && paused_) mix.PauseMusic();
    ApplyVolume();
}

// There is only one music stream, so a one-shot replaces the current track.
void SdlAudio::MusicChannel::PlayOneShot(const std::string& clip) { Play(clip, false); }

void SdlAudio::MusicChannel::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (owner_.open_) owner_.mix_->PauseMusic();
}

void SdlAudio::MusicChannel::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (owner_.open_) owner_.mix_->ResumeMusic();
}

void SdlAudio::MusicChannel::Stop() {
    playing_ = paused_ = sounding_ = false;
    if (owner_.open_) owner_.mix_->HaltMusic();
}

bool SdlAudio::MusicChannel::IsPlaying() const {
    if (!playing_ || paused_) return false;
    // A clip that really plays ends by itself; a silent one runs on as state.
    return sounding_ ? owner_.mix_->PlayingMusic() != 0 : true;
}

void SdlAudio::MusicChannel::ApplyVolume() {
    if (owner_.open_) owner_.mix_->VolumeMusic(MixerVolume());
}

// --- effects ---

void SdlAudio::EffectChannel::Start(const std::string& clip, int loops) {
    if (!owner_.open_) return;
    Mix_Chunk* chunk = owner_.LoadChunk(clip);
    if (!chunk) return;
    int channel = owner_.mix_->PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // Every channel busy: make room for more overlapping one-shots.
        const int count = owner_.mix_->AllocateChannels(-1);
        if (count < kMostEffectChannels) {
            owner_.mix_->AllocateChannels(count + 8);
            channel = owner_.mix_->PlayChannel(-1, chunk, loops);
        }
    }
    if (channel < 0) return;
    owner_.mix_->Volume(channel, MixerVolume());
    sounding_ = true;
}

void SdlAudio::EffectChannel::Play(const std::string& clip, bool loop) {
    if (owner_.open_) owner_.mix_->HaltChannel(-1);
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
    if (owner_.open_) owner_.mix_->Pause(-1);
}

void SdlAudio::EffectChannel::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (owner_.open_) owner_.mix_->Resume(-1);
}

void SdlAudio::EffectChannel::Stop() {
    playing_ = paused_ = sounding_ = false;
    if (owner_.open_) owner_.mix_->HaltChannel(-1);
}

bool SdlAudio::EffectChannel::IsPlaying() const {
    if (!playing_ || paused_) return false;
    return sounding_ ? owner_.mix_->Playing(-1) > 0 : true;
}

void SdlAudio::EffectChannel::ApplyVolume() {
    if (owner_.open_) owner_.mix_->Volume(-1, MixerVolume());
}

}  // namespace platform::sdl

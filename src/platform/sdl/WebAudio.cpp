#include "platform/sdl/WebAudio.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

// SDL_mixer's Vorbis decoder (its stb_vorbis, which reads through SDL_RWops): the page's
// fallback for a browser that cannot decode Ogg itself.
extern "C" {
struct stb_vorbis;
struct StbVorbisInfo {
    unsigned int sampleRate;
    int channels;
    unsigned int setupMemory, setupTempMemory, tempMemory;
    int maxFrameSize;
};
stb_vorbis* stb_vorbis_open_rwops(SDL_RWops* rwops, int closeOnFree, int* error, const void* alloc);
StbVorbisInfo stb_vorbis_get_info(stb_vorbis* f);
unsigned int stb_vorbis_stream_length_in_samples(stb_vorbis* f);
int stb_vorbis_get_samples_short_interleaved(stb_vorbis* f, int channels, short* buffer,
                                             int shorts);
void stb_vorbis_close(stb_vorbis* f);
}

namespace {

// clang-format off
EM_JS(void, charades_audio_play, (int channel, const char* clip, int loop, int replace), {
    Module.charadesAudio && Module.charadesAudio.play(channel, UTF8ToString(clip), !!loop, !!replace);
});
EM_JS(void, charades_audio_pause, (int channel), { Module.charadesAudio && Module.charadesAudio.pause(channel); });
EM_JS(void, charades_audio_resume, (int channel), { Module.charadesAudio && Module.charadesAudio.resume(channel); });
EM_JS(void, charades_audio_stop, (int channel), { Module.charadesAudio && Module.charadesAudio.stop(channel); });
EM_JS(int, charades_audio_sounding, (int channel), {
    return Module.charadesAudio ? Module.charadesAudio.sounding(channel) : 0;
});
EM_JS(void, charades_audio_gain, (int channel, double gain), {
    Module.charadesAudio && Module.charadesAudio.gain(channel, gain);
});
// clang-format on

}  // namespace

extern "C" {
// Decodes an Ogg Vorbis clip the browser could not: {channels, rate, frames, samples} with the
// samples (interleaved 16-bit) and the four numbers in one block the caller frees; 0 on failure.
EMSCRIPTEN_KEEPALIVE int* charades_web_decode_vorbis(const unsigned char* data, int size) {
    SDL_RWops* bytes = SDL_RWFromConstMem(data, size);
    if (!bytes) return nullptr;
    int error = 0;
    // Closes the bytes when it is closed, or at once when it fails.
    stb_vorbis* clip = stb_vorbis_open_rwops(bytes, 1, &error, nullptr);
    if (!clip) return nullptr;
    const StbVorbisInfo info = stb_vorbis_get_info(clip);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(clip);
    int* out = nullptr;
    // At most ten minutes of stereo: a damaged header must not ask for gigabytes.
    if (info.channels > 0 && info.channels <= 2 && frames > 0 && frames <= 600u * 48000u)
        out = static_cast<int*>(std::malloc(4 * sizeof(int) + size_t{frames} * info.channels * 2));
    if (out) {
        auto* samples = reinterpret_cast<short*>(out + 4);
        const int wanted = static_cast<int>(frames * info.channels);
        int got = 0;
        while (got < wanted) {
            const int n = stb_vorbis_get_samples_short_interleaved(clip, info.channels,
                                                                   samples + got, wanted - got);
            if (n <= 0) break;
            got += n * info.channels;
        }
        std::fill(samples + got, samples + wanted, short{0});
        out[0] = info.channels;
        out[1] = static_cast<int>(info.sampleRate);
        out[2] = static_cast<int>(frames);
        out[3] = 0;
    }
    stb_vorbis_close(clip);
    return out;
}
}

namespace platform::sdl {

void WebAudio::Channel::Play(const std::string& clip, bool loop) {
    playing_ = true;
    paused_ = false;
    // What played before goes first, so that the unpausing starts none of it again.
    charades_audio_play(id_, clip.c_str(), loop ? 1 : 0, 1);
    charades_audio_resume(id_);
}

void WebAudio::Channel::PlayOneShot(const std::string& clip) {
    if (!oneShotsOnTop_) return Play(clip, false);
    playing_ = true;
    Resume();
    charades_audio_play(id_, clip.c_str(), 0, 0);
}

void WebAudio::Channel::Pause() {
    if (!playing_) return;
    paused_ = true;
    charades_audio_pause(id_);
}

void WebAudio::Channel::Resume() {
    if (!paused_) return;
    paused_ = false;
    charades_audio_resume(id_);
}

void WebAudio::Channel::Stop() {
    playing_ = paused_ = false;
    charades_audio_stop(id_);
}

bool WebAudio::Channel::IsPlaying() const {
    // A clip that plays once ends by itself.
    return playing_ && !paused_ && charades_audio_sounding(id_) != 0;
}

void WebAudio::Channel::SetVolume(float v) {
    volume_ = v;
    ApplyVolume();
}

void WebAudio::Channel::SetMute(bool m) {
    muted_ = m;
    ApplyVolume();
}

void WebAudio::Channel::ApplyVolume() {
    charades_audio_gain(id_, muted_ ? 0.0 : std::clamp(volume_, 0.f, 1.f));
}

}  // namespace platform::sdl

#endif  // __EMSCRIPTEN__

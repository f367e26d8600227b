/*
 * Starts music and effects on separate channels according to the sound preference, which is read
 * at each start. The plain pause, resume and volume calls do not consult it, so StopSound has to
 * follow a change of the preference to bring both channels in line.
 */
#include "presentation/Audio.h"

#include "platform/device/Log.h"
#include "platform/ui/Element.h"

namespace game {

Audio::Audio(platform::IAudioChannel& music, platform::IAudioChannel& effects,
             Preferences preferences)
    : musicAudioSource(&music), effectAudioSource(&effects), preferences_(preferences) {}

void Audio::onCreate() {
    musicAudioSource->SetVolume(MUSIC_VOLUME);
    effectAudioSource->SetVolume(EFFECT_VOLUME);
}

void Audio::PlayMusic() {
    if (preferences_.GetSoundOnOff() == 1) musicAudioSource->Play(musicClip, true);
}

// Pauses rather than stops the channel, so UnPauseMusic can resume it afterwards.
void Audio::StopMusic() { musicAudioSource->Pause(); }
void Audio::PauseMusic() { musicAudioSource->Pause(); }
void Audio::UnPauseMusic() { musicAudioSource->Resume(); }
void Audio::SetMusicVolume(float volume) { musicAudioSource->SetVolume(volume); }

void Audio::PlayEffect(int effectIndex) {
    if (preferences_.GetSoundOnOff() == 0) return;
    // Callers pass a plain int, so an index outside the table is logged and dropped instead of
    // read.
    if (effectIndex < 0 || effectIndex >= static_cast<int>(audioClips.size())) {
        platform::Log("audio: no effect " + std::to_string(effectIndex));
        return;
    }
    effectAudioSource->PlayOneShot(audioClips[effectIndex]);
}

void Audio::StopEffect() { effectAudioSource->Stop(); }

// The argument is ignored; the stored preference decides, so it has to be saved before this call.
void Audio::StopSound(bool /*status*/) {
    if (preferences_.GetSoundOnOff() != 0) {
        effectAudioSource->Resume();
        musicAudioSource->Resume();
        return;
    }
    if (effectAudioSource->IsPlaying()) effectAudioSource->Pause();
    if (musicAudioSource->IsPlaying()) musicAudioSource->Pause();
}

}  // namespace game

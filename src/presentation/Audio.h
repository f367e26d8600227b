#pragma once
#include <string>
#include <vector>

#include "platform/Current.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/host/Screen.h"
#include "preferences/Preferences.h"

namespace game {

// The game's sound service: a music channel, an effect channel and the table of effect clips.
// What is heard follows the sound preference.
class Audio : public platform::Screen, public platform::CurrentInstance<Audio> {
public:
    static constexpr platform::Current<Audio> instance{};

    static constexpr float MUSIC_VOLUME = 1.0f;
    static constexpr float EFFECT_VOLUME = 1.0f;

    // Effect 0: the tap of a button; effect 1: the countdown clock; 2 and 3: an answer given by
    // tilting the phone, correct and wrong (the player cannot see the screen then); 4: the last
    // ten seconds begin; 5: the time is up.
    enum Effect { TAP = 0, CLOCK = 1, TILT_CORRECT = 2, TILT_WRONG = 3, WARNING = 4, TIMES_UP = 5 };

    Audio(platform::IAudioChannel& music, platform::IAudioChannel& effects,
          Preferences preferences);

    platform::IAudioChannel* musicAudioSource;
    platform::IAudioChannel* effectAudioSource;
    std::string musicClip = "audio/music";
    std::vector<std::string> audioClips{"audio/tap",        "audio/clock",   "audio/tilt_correct",
                                        "audio/tilt_wrong", "audio/warning", "audio/timesup"};

    platform::IAudioChannel& MusicAudioSource() { return *musicAudioSource; }
    platform::IAudioChannel& EffectAudioSource() { return *effectAudioSource; }

    void onCreate() override;

    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    void SetMusicVolume(float volume);
    void PlayEffect(int effectIndex);
    void StopEffect();
    void StopSound(bool status);

  private:
    Preferences preferences_;
};

}  // namespace game

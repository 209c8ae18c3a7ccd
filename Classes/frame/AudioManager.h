#pragma once
// A small player over the audio engine with volumes and file extensions of its own: names are given
// without extension. It ignores the game's sound switches; the rating prompt's taps play through it.
#include <string>

class AudioManager {
public:
    static AudioManager* getInstance();

    void setSoundsVolume(float volume);
    float getSoundsVolume() const { return soundsVolume; }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }
    void setSoundsExtension(const std::string& extension) { soundsExtension = extension; }
    void setMusicExtension(const std::string& extension) { musicExtension = extension; }

    // The effect's id, or -1 when the effects volume is below the threshold.
    int PlaySoundEffect(const std::string& name, bool loop);
    void StopSoundEffect(int id);
    // Stops any track, remembers `name`, and starts it when the music volume is above the threshold.
    void PlayBackgroundMusic(const std::string& name);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    // Starts the remembered track again from its beginning.
    void ResumeBackgroundMusic();

    const std::string& getCurrentMusic() const { return currentMusic; }
    bool isMusicStarted() const { return musicState == 0; }

    static constexpr float kSilence = 0.01f;
    // The rating prompt's tap.
    static constexpr const char* kClickSound = "sound/click_sound";

private:
    AudioManager() = default;

    float soundsVolume = 1.0f;
    float musicVolume = 1.0f;
    std::string soundsExtension = ".mp3";
    std::string musicExtension = ".mp3";
    std::string currentMusic;
    // -1 no music started, 0 music started.
    int musicState = -1;
};

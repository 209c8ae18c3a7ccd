/*
 * Plays effects and one background track through the audio engine, adding the file extension to
 * each name. The stored volumes also act as switches: below the threshold an effect is not started
 * and a track is only remembered. The calls that stop, pause or change the volume of music reach
 * the engine only while musicState says a track was started.
 */
#include "frame/AudioManager.h"

#include "engine/audio/AudioEngine.h"

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

void AudioManager::setSoundsVolume(float volume) {
    soundsVolume = volume;
    engine::AudioEngine::get().setEffectsVolume(volume);
}

void AudioManager::setMusicVolume(float volume) {
    musicVolume = volume;
    if (musicState == 0) engine::AudioEngine::get().setMusicVolume(volume);
}

int AudioManager::PlaySoundEffect(const std::string& name, bool loop) {
    if (soundsVolume < kSilence) return -1;
    auto& audio = engine::AudioEngine::get();
    audio.setEffectsVolume(soundsVolume);
    return audio.playEffect(name + soundsExtension, loop, 1.0f, 0.0f, 1.0f);
}

void AudioManager::StopSoundEffect(int id) {
    engine::AudioEngine::get().stopEffect(id);
}

void AudioManager::PlayBackgroundMusic(const std::string& name) {
    StopBackgroundMusic();
    currentMusic = name;
    // The name is stored by now, so a track refused here can still be started by
    // ResumeBackgroundMusic once the volume is raised.
    if (musicVolume <= kSilence) return;
    auto& audio = engine::AudioEngine::get();
    audio.playMusic(name + musicExtension, true);
    audio.setMusicVolume(musicVolume);
    musicState = 0;
}

void AudioManager::StopBackgroundMusic() {
    if (musicState != 0) return;
    engine::AudioEngine::get().stopMusic();
    musicState = -1;
}

void AudioManager::PauseBackgroundMusic() {
    if (musicState == 0) engine::AudioEngine::get().pauseMusic();
}

void AudioManager::ResumeBackgroundMusic() {
    PlayBackgroundMusic(currentMusic);
}

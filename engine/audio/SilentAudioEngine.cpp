/*
 * Keeps the music state, volumes and effect ids of a backend without making a sound.
 */
#include "engine/audio/SilentAudioEngine.h"

#include <algorithm>

namespace engine {

void SilentAudioEngine::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    musicState_ = MusicState::Playing;
}

void SilentAudioEngine::pauseMusic() {
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void SilentAudioEngine::resumeMusic() {
    // Only a paused track resumes; after a stop this does nothing.
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void SilentAudioEngine::stopMusic() {
    musicState_ = MusicState::Stopped;
}

void SilentAudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

int SilentAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Each request gets the next number, though nothing plays and the file is not looked up.
    return nextEffectId_++;
}

void SilentAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioEngine::end() {
    // The volumes and the id counter stay as they are, so later use carries on from them.
    musicState_ = MusicState::Stopped;
    musicFile_.clear();
}

} // namespace engine

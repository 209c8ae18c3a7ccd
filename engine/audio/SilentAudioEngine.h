/*
 * Stands in for a sounding audio backend by recording requests instead of acting on them.
 * Preloading, unloading and stopping effects have empty bodies, while the music and volume getters
 * answer straight from the protected fields. The music state, file name and loop flag are also
 * readable through three plain getters that override nothing.
 */
#pragma once
// An audio backend that plays nothing but keeps the music state and hands out effect ids, so the game
// behaves the same with sound off.
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

class SilentAudioEngine : public AudioEngine {
public:
    enum class MusicState { Stopped, Playing, Paused };

    void preloadMusic(const std::string& file) override {}
    void playMusic(const std::string& file, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    // Paused music counts as not playing; getMusicState() tells paused and stopped apart.
    bool isMusicPlaying() const override { return musicState_ == MusicState::Playing; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& file) override {}
    void unloadEffect(const std::string& file) override {}
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void end() override;

    MusicState getMusicState() const { return musicState_; }
    // The reference points at the member itself, so copy it if the engine may change or go away.
    const std::string& getMusicFile() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }

protected:
    MusicState musicState_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int nextEffectId_ = 1;
};

} // namespace engine

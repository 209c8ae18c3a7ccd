#pragma once
// The audio backend on SDL2_mixer: one music stream (WAV, MP3, OGG) and mixing channels for effects,
// grown on demand so any number of effects can start in one frame.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioEngine : public AudioEngine {
public:
    // Opens the audio device of the current SDL audio driver; null (with `error` set) when it cannot.
    static std::unique_ptr<SdlAudioEngine> open(std::string* error = nullptr);
    ~SdlAudioEngine() override;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void end() override;

    // Whether the effect with this id is still sounding.
    bool isEffectPlaying(int id) const;
    // The decoders SDL_mixer initialised (MIX_INIT_* flags).
    int getDecoderFlags() const { return decoderFlags_; }

private:
    SdlAudioEngine() = default;
    Mix_Music* loadMusic(const std::string& file);
    Mix_Chunk* loadEffect(const std::string& file);
    std::string resolve(const std::string& file);
    int freeChannel();
    void applyChannelVolume(int channel);

    struct Channel {
        int id = kInvalidId;
        float gain = 1.0f;
    };

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> missing_;
    std::vector<Channel> channels_;
    Mix_Music* current_ = nullptr;
    bool paused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int nextId_ = 1;
    int decoderFlags_ = 0;
    bool open_ = false;
};

} // namespace engine

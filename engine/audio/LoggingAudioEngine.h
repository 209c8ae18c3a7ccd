#pragma once
// An audio backend that writes one line per effect played and per music play, pause, resume and stop, with
// the time a clock gives, then passes every call on to the backend it wraps (which plays or stays silent).
// Lines: "<seconds> effect <file>" and "<seconds> music play <file>" / "pause" / "resume" / "stop".
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace engine {

class LoggingAudioEngine : public AudioEngine {
public:
    using Clock = std::function<double()>;

    // Opens `file` for writing; null with `error` set when it cannot.
    static std::unique_ptr<LoggingAudioEngine> open(std::unique_ptr<AudioEngine> inner, const std::string& file,
                                                    Clock clock, std::string* error);
    ~LoggingAudioEngine() override;

    void preloadMusic(const std::string& file) override { inner_->preloadMusic(file); }
    void playMusic(const std::string& file, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return inner_->isMusicPlaying(); }
    void setMusicVolume(float volume) override { inner_->setMusicVolume(volume); }
    float getMusicVolume() const override { return inner_->getMusicVolume(); }

    void preloadEffect(const std::string& file) override { inner_->preloadEffect(file); }
    void unloadEffect(const std::string& file) override { inner_->unloadEffect(file); }
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override { inner_->stopEffect(id); }
    void stopAllEffects() override { inner_->stopAllEffects(); }
    void setEffectsVolume(float volume) override { inner_->setEffectsVolume(volume); }
    float getEffectsVolume() const override { return inner_->getEffectsVolume(); }
    void end() override { inner_->end(); }

private:
    LoggingAudioEngine(std::unique_ptr<AudioEngine> inner, std::FILE* out, Clock clock)
        : inner_(std::move(inner)), out_(out), clock_(std::move(clock)) {}
    void line(const char* what, const std::string& file);

    std::unique_ptr<AudioEngine> inner_;
    std::FILE* out_;
    Clock clock_;
};

} // namespace engine

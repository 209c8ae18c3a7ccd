#pragma once
// Test backend: plays nothing and records every request (effects played and stopped, music calls) on
// top of the silent backend's music state.
#include <string>
#include <vector>

#include "engine/audio/SilentAudioEngine.h"

namespace engine {

class RecordingAudioEngine : public SilentAudioEngine {
public:
    struct EffectPlay {
        int id;
        std::string file;
        bool loop;
        float pitch, pan, gain;
        // The effects volume at the time of the play.
        float volume;
    };

    void preloadMusic(const std::string& file) override { preloadedMusic.push_back(file); }
    void playMusic(const std::string& file, bool loop = true) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void preloadEffect(const std::string& file) override { preloadedEffects.push_back(file); }
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f) override;
    void stopEffect(int id) override { stoppedEffects.push_back(id); }
    void stopAllEffects() override { calls.push_back("stopAllEffects"); }
    void end() override;

    // Files of the effects played, in order.
    std::vector<std::string> effectFiles() const;
    // How many times `file` was played.
    int playCount(const std::string& file) const;
    void clearRecords();

    std::vector<EffectPlay> effects;
    std::vector<int> stoppedEffects;
    std::vector<std::string> preloadedEffects;
    std::vector<std::string> preloadedMusic;
    // Music and global calls in order: "play <file>", "pause", "resume", "stop", "stopAllEffects", "end".
    std::vector<std::string> calls;
};

} // namespace engine

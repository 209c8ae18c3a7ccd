/*
 * Notes playback requests in public lists and lets the silent base keep the music state, so a test
 * can check both what was asked and what state resulted.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>

namespace engine {

void RecordingAudioEngine::playMusic(const std::string& file, bool loop) {
    calls.push_back("play " + file);
    SilentAudioEngine::playMusic(file, loop);
}

void RecordingAudioEngine::pauseMusic() {
    calls.push_back("pause");
    SilentAudioEngine::pauseMusic();
}

void RecordingAudioEngine::resumeMusic() {
    calls.push_back("resume");
    SilentAudioEngine::resumeMusic();
}

void RecordingAudioEngine::stopMusic() {
    calls.push_back("stop");
    SilentAudioEngine::stopMusic();
}

int RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The base hands out the id first, so the record holds the same id the caller gets; the
    // effects volume is copied, so later changes leave old records as they were.
    const int id = SilentAudioEngine::playEffect(file, loop, pitch, pan, gain);
    effects.push_back(EffectPlay{id, file, loop, pitch, pan, gain, effectsVolume_});
    return id;
}

void RecordingAudioEngine::end() {
    calls.push_back("end");
    SilentAudioEngine::end();
}

std::vector<std::string> RecordingAudioEngine::effectFiles() const {
    std::vector<std::string> files;
    for (const auto& e : effects)
        files.push_back(e.file);
    return files;
}

int RecordingAudioEngine::playCount(const std::string& file) const {
    // Counts starts by exact file name, whether or not the effect was stopped later.
    return static_cast<int>(
        std::count_if(effects.begin(), effects.end(), [&](const EffectPlay& e) { return e.file == file; }));
}

// Only the lists are emptied: music state, volumes and the id counter carry on.
void RecordingAudioEngine::clearRecords() {
    effects.clear();
    stoppedEffects.clear();
    preloadedEffects.clear();
    preloadedMusic.clear();
    calls.clear();
}

} // namespace engine

/*
 * Writes a timestamped line for a playback request before handing it to the wrapped backend, so
 * requests that backend refuses are still in the log.
 */
#include "engine/audio/LoggingAudioEngine.h"

#include <cerrno>
#include <cstring>

#include "engine/audio/SilentAudioEngine.h"

namespace engine {

std::unique_ptr<LoggingAudioEngine> LoggingAudioEngine::open(std::unique_ptr<AudioEngine> inner,
                                                             const std::string& file, Clock clock, std::string* error) {
    // Mode "w" empties an existing file. On failure the wrapped backend is destroyed with the
    // parameter, so the caller does not get it back.
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        if (error) *error = "cannot write " + file + ": " + std::strerror(errno);
        return nullptr;
    }
    // The forwarding methods use inner_ unchecked, so a null backend is replaced here.
    if (!inner) inner = std::make_unique<SilentAudioEngine>();
    return std::unique_ptr<LoggingAudioEngine>(new LoggingAudioEngine(std::move(inner), out, std::move(clock)));
}

LoggingAudioEngine::~LoggingAudioEngine() {
    std::fclose(out_);
}

void LoggingAudioEngine::line(const char* what, const std::string& file) {
    // Without a clock the time is 0; at 1.25 seconds an effect hit.wav gives "1.250 effect
    // hit.wav".
    const double at = clock_ ? clock_() : 0.0;
    if (file.empty())
        std::fprintf(out_, "%.3f %s\n", at, what);
    else
        std::fprintf(out_, "%.3f %s %s\n", at, what, file.c_str());
    // Flushing after the write keeps the line even if the process later dies abruptly.
    std::fflush(out_);
}

void LoggingAudioEngine::playMusic(const std::string& file, bool loop) {
    line("music play", file);
    inner_->playMusic(file, loop);
}

void LoggingAudioEngine::pauseMusic() {
    line("music pause", "");
    inner_->pauseMusic();
}

void LoggingAudioEngine::resumeMusic() {
    line("music resume", "");
    inner_->resumeMusic();
}

void LoggingAudioEngine::stopMusic() {
    line("music stop", "");
    inner_->stopMusic();
}

int LoggingAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    line("effect", file);
    return inner_->playEffect(file, loop, pitch, pan, gain);
}

} // namespace engine

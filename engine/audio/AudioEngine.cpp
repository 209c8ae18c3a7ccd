/*
 * Holds the single active audio backend and, unless muted, picks one for the host by trying real
 * output first and falling back step by step; the holder is never left null.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include "engine/audio/SdlAudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& current() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>();
    return engine;
}
} // namespace

AudioEngine& AudioEngine::get() {
    return *current();
}

void AudioEngine::set(std::unique_ptr<AudioEngine> engine) {
    // The previous backend is destroyed here, so references obtained from get() earlier no longer
    // hold.
    current() = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>();
}

std::unique_ptr<AudioEngine> AudioEngine::createForHost(bool mute) {
    if (mute) return std::make_unique<SilentAudioEngine>();
    std::string error;
    if (auto engine = SdlAudioEngine::open(&error)) return engine;
    // No usable device (headless machines, containers): the dummy driver keeps the mixer and its timing.
    std::string dummyError;
    // SDL reads this variable when its audio subsystem starts, so it must be set before the second
    // open; the 1 overwrites any value already there.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (auto engine = SdlAudioEngine::open(&dummyError)) {
        Log::debug("audio: no device (%s); using the dummy driver", error.c_str());
        return engine;
    }
    Log::error("audio: no device (%s); sound is off", error.c_str());
    return std::make_unique<SilentAudioEngine>();
}

} // namespace engine

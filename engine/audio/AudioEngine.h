#pragma once
// Music and sound effects behind one interface, with a process-wide current backend: SDL_mixer for the
// game, a silent one when there is no audio device (or --mute), and a recording one for tests.
// File names are asset names resolved through FileUtils.
#include <memory>
#include <string>

namespace engine {

class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    virtual ~AudioEngine() = default;

    // --- music: one track at a time; a new track replaces the old ---
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop = true) = 0;
    // Pause and resume are harmless when nothing plays; resume continues where the track paused.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Stops the track; its data stays loaded for the next play.
    virtual void stopMusic() = 0;
    // True while a track plays and is not paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;

    // --- effects: many can play at once; a file not preloaded is loaded on first play ---
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    // Returns the id of the playing effect, or kInvalidId when it cannot play. `pitch` is accepted for
    // the interface's sake; SDL_mixer cannot change it. `pan` runs from -1 (left) to 1 (right).
    virtual int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                           float gain = 1.0f) = 0;
    // An id that is not playing (kInvalidId, finished, stopped) is ignored.
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    // Stops everything and releases every sound; the engine stays usable (sounds load again on use).
    virtual void end() = 0;

    // The current backend (silent until the host or a test sets one).
    static AudioEngine& get();
    // Replaces the current backend; null restores the silent one.
    static void set(std::unique_ptr<AudioEngine> engine);
    // The host's backend: silent when `mute`; else SDL_mixer on the default device, then on the dummy
    // driver, then silent (logged once).
    static std::unique_ptr<AudioEngine> createForHost(bool mute);
};

} // namespace engine

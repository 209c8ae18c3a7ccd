/*
 * Plays music and effects through SDL_mixer, caching loaded sounds by the name they were asked
 * for. open() brings up SDL audio, the decoders and the device in that order, and the destructor
 * frees the sounds and then undoes those steps in reverse. Effects run through channels_, whose
 * index is the mixer's channel number, so both must keep the same size. An effect's id sits in its
 * channel's slot and is replaced when the channel is reused, which is how an old id stops
 * matching.
 */
#include "engine/audio/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 32;

int mixVolume(float v) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines to stderr while SDL probes it on a machine without a sound card ("cannot find
// card '0'", "Unknown PCM default"); they read as if the game had failed. SDL's error text keeps the reason
// and the fallback is logged once, so ALSA's printer is silenced. The library stays loaded for the handler.
void silenceAlsaPrinter() {
    static bool done = false;
    if (done) return;
    // Set before the attempt, so a machine without the library is not probed again on later opens.
    done = true;
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) {
        // A failed load leaves its text in SDL's error buffer; clearing it keeps that text from
        // passing for the cause of a later audio error.
        SDL_ClearError();
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
    SDL_ClearError();
}
} // namespace

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::open(std::string* error) {
    silenceAlsaPrinter();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    const int flags = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        if (error) *error = Mix_GetError();
        // The steps already taken are undone by hand, as no engine object exists yet whose
        // destructor could do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioEngine> engine(new SdlAudioEngine());
    engine->open_ = true;
    engine->decoderFlags_ = flags;
    engine->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
    if (!(flags & MIX_INIT_MP3)) Log::debug("audio: no MP3 decoder; .mp3 files will not play");
    return engine;
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!open_) return;
    end();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // insert() reports true only for a new name, so a missing file is logged once until end()
    // clears the set.
    if (path.empty() && missing_.insert(file).second) Log::error("audio: missing sound file \"%s\"", file.c_str());
    return path;
}

// --- music ---

Mix_Music* SdlAudioEngine::loadMusic(const std::string& file) {
    auto it = music_.find(file);
    if (it != music_.end()) return it->second;
    const std::string path = resolve(file);
    if (path.empty()) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Log::error("audio: cannot decode \"%s\": %s", file.c_str(), Mix_GetError());
        missing_.insert(file);
        return nullptr;
    }
    music_[file] = music;
    return music;
}

void SdlAudioEngine::preloadMusic(const std::string& file) {
    loadMusic(file);
}

void SdlAudioEngine::playMusic(const std::string& file, bool loop) {
    Mix_Music* music = loadMusic(file);
    // The old track stops even when the new one failed to load; current_ is then null, so pause
    // and resume do nothing.
    Mix_HaltMusic();
    paused_ = false;
    current_ = music;
    if (!music) return;
    Mix_VolumeMusic(mixVolume(musicVolume_));
    // For music, -1 repeats without end and 1 means one play in all, unlike Mix_PlayChannel, where
    // the number counts extra repeats.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::error("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
        current_ = nullptr;
    }
}

void SdlAudioEngine::pauseMusic() {
    if (!current_ || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    paused_ = true;
}

void SdlAudioEngine::resumeMusic() {
    if (!current_ || !paused_) return;
    Mix_ResumeMusic();
    paused_ = false;
}

void SdlAudioEngine::stopMusic() {
    Mix_HaltMusic();
    current_ = nullptr;
    paused_ = false;
}

bool SdlAudioEngine::isMusicPlaying() const {
    // Mix_PlayingMusic stays true for a paused track, so paused_ has to be checked as well.
    return current_ && !paused_ && Mix_PlayingMusic();
}

void SdlAudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixVolume(musicVolume_));
}

// --- effects ---

Mix_Chunk* SdlAudioEngine::loadEffect(const std::string& file) {
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    if (missing_.count(file)) return nullptr;
    const std::string path = resolve(file);
    if (path.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::error("audio: cannot decode \"%s\": %s", file.c_str(), Mix_GetError());
        missing_.insert(file);
        return nullptr;
    }
    effects_[file] = chunk;
    return chunk;
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    loadEffect(file);
}

void SdlAudioEngine::unloadEffect(const std::string& file) {
    auto it = effects_.find(file);
    if (it == effects_.end()) return;
    // Channels must let go of the chunk before its memory is freed. Mix_GetChunk gives a channel's
    // last chunk even after it finished, and halting such an idle channel is harmless.
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

int SdlAudioEngine::freeChannel() {
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    // Every channel is busy: double them rather than drop the sound.
    const int before = static_cast<int>(channels_.size());
    // With 32 busy channels this asks for 64 and returns 32, the first new one; -1 means the mixer
    // granted no more.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(std::max(1, before * 2))));
    return static_cast<int>(channels_.size()) > before ? before : -1;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    // Overall volume and the sound's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 of 128.
    Mix_Volume(channel, mixVolume(effectsVolume_ * channels_[static_cast<size_t>(channel)].gain));
}

int SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk) return kInvalidId;
    const int channel = freeChannel();
    if (channel < 0) return kInvalidId;
    // Taken only after freeChannel(), whose resize can move the slots and leave an earlier
    // reference dangling.
    Channel& slot = channels_[static_cast<size_t>(channel)];
    slot.gain = std::clamp(gain, 0.0f, 1.0f);
    applyChannelVolume(channel);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan 0 leaves both at
    // 255, and pan -1 gives 255 and 0.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p))));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::error("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
        slot.id = kInvalidId;
        return kInvalidId;
    }
    slot.id = nextId_++;
    return slot.id;
}

bool SdlAudioEngine::isEffectPlaying(int id) const {
    if (id == kInvalidId) return false;
    // A slot keeps its id after the sound ends by itself, so a match still has to ask the mixer.
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        if (channels_[static_cast<size_t>(ch)].id == id) return Mix_Playing(ch) != 0;
    return false;
}

void SdlAudioEngine::stopEffect(int id) {
    if (id == kInvalidId) return;
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
        Channel& slot = channels_[static_cast<size_t>(ch)];
        if (slot.id != id) continue;
        // The id names this channel's current sound only; a later sound on the channel has another id.
        if (Mix_Playing(ch)) Mix_HaltChannel(ch);
        slot.id = kInvalidId;
        return;
    }
}

void SdlAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    for (Channel& slot : channels_)
        slot.id = kInvalidId;
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Each channel is rescaled with its stored gain, so sounds already playing follow the change.
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        applyChannelVolume(ch);
}

void SdlAudioEngine::end() {
    // Playback stops before the chunks and music are freed, since the mixer could otherwise still
    // be reading them.
    stopAllEffects();
    stopMusic();
    for (auto& entry : effects_)
        Mix_FreeChunk(entry.second);
    effects_.clear();
    for (auto& entry : music_)
        Mix_FreeMusic(entry.second);
    music_.clear();
    missing_.clear();
}

} // namespace engine

#pragma once
// Synthesises the game's sound effects and music loops (mono, 22050 Hz, 16-bit) and writes WAV or MP3 files.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // Renders the sound a manifest entry describes: kind=click|bomb|arrow|... or kind=music.
    static std::vector<int16_t> render(const SoundEntry& entry);
    static bool writeWav(const std::string& file, const std::vector<int16_t>& samples);
    static bool writeMp3(const std::string& file, const std::vector<int16_t>& samples);

private:
    static std::vector<float> effect(const Look& look, uint32_t seed);
    static std::vector<float> music(const Look& look, uint32_t seed);
};

} // namespace assetgen

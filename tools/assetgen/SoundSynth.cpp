/*
 * Synthesises sound effects and looping music from a Look and writes them as mono 16-bit WAV or
 * MP3 files. Rendering seeds the noise from the entry's path, builds float samples through either
 * the effect or the music branch, then scales them to a set peak and converts them to integers.
 * Both branches add tones and noise into one buffer through Voice, so parts overlap by simple
 * addition. The random stream is drawn in call order, so moving or adding a noise draw changes
 * everything random after it in that sound. The two writers take finished samples and do not alter
 * their level.
 */
#include "tools/assetgen/SoundSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace assetgen {

namespace {

constexpr float kTwoPi = 6.28318531f;

// A small fixed-seed generator, so every run writes the same samples.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly and which vary better than the low
        // bits of such a generator. Dividing by 2^23 gives 0 to just under 2, so the result runs
        // from -1 up to but not including 1.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// A hash of its own gives the same seed on every platform and run, which std::hash does not
// promise.
uint32_t hashName(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Mixes sounds into a buffer it does not own, growing it when a sound runs past the end and never
// shrinking it. Start times must not be negative, since the sample index is not checked.
struct Voice {
    std::vector<float>& out;

    // Adds a tone with an exponential decay and a pitch glide from f0 to f1.
    void tone(float start, float dur, float f0, float f1, float amp, float decay, int wave = 0) {
        const int s0 = int(start * SoundSynth::kRate), n = int(dur * SoundSynth::kRate);
        if (s0 + n > int(out.size())) out.resize(s0 + n, 0.0f);
        float phase = 0.0f;
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / SoundSynth::kRate, k = float(i) / n;
            const float f = f0 + (f1 - f0) * k;
            // The phase is summed sample by sample so that a glide stays smooth and hits its
            // target. Taking the sine of frequency times time instead would make a glide from 100
            // to 200 Hz end near 300.
            phase += kTwoPi * f / SoundSynth::kRate;
            float v = std::sin(phase);
            if (wave == 1) v = v > 0 ? 1.0f : -1.0f;                                        // square
            // Maps the position in the turn to -1 .. 1: a quarter turn gives 0.5, and three
            // quarters gives 0.75 - 1 = -0.25, doubled to -0.5.
            if (wave == 2) v = 2.0f * (phase / kTwoPi - std::floor(phase / kTwoPi + 0.5f)); // saw
            // Ramps of 4 ms in and 10 ms out keep the tone from starting or stopping with a click.
            // Between them `decay` sets the fade: at 60 the level falls to about 37% in 1/60 s.
            const float attack = std::min(1.0f, t / 0.004f);
            const float release = std::min(1.0f, (n - i) / (0.01f * SoundSynth::kRate));
            out[s0 + i] += v * amp * std::exp(-t * decay) * attack * release;
        }
    }

    // Adds filtered noise: a burst, a hiss or a rumble.
    void noise(float start, float dur, float amp, float decay, float smooth, Noise& rng) {
        const int s0 = int(start * SoundSynth::kRate), n = int(dur * SoundSynth::kRate);
        if (s0 + n > int(out.size())) out.resize(s0 + n, 0.0f);
        float low = 0.0f;
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / SoundSynth::kRate;
            // A one-pole low-pass filter: each sample moves `low` by the fraction `smooth` towards
            // the new noise value. Near 1 the noise passes as a hiss; at 0.08 only a slow and much
            // quieter rumble is left.
            low += (rng.next() - low) * smooth;
            const float attack = std::min(1.0f, t / 0.003f); // starts from silence: no click at a loop seam
            const float release = std::min(1.0f, (n - i) / (0.01f * SoundSynth::kRate));
            out[s0 + i] += low * amp * std::exp(-t * decay) * attack * release;
        }
    }
};

} // namespace

std::vector<float> SoundSynth::effect(const Look& look, uint32_t seed) {
    std::vector<float> out;
    Voice v{out};
    // Setting the lowest bit means that seeds 6 and 7 give the same noise.
    Noise rng{seed | 1u};
    const std::string kind = look.get("kind", "click");
    // Scales the tones' base frequencies only; lengths and noise stay as they are.
    const float p = look.getFloat("pitch", 1.0f);
    if (kind == "click") {
        v.tone(0, 0.06f, 1800 * p, 900 * p, 0.6f, 60);
        v.noise(0, 0.02f, 0.3f, 200, 0.9f, rng);
    } else if (kind == "bomb") {
        v.noise(0, 0.9f, 1.0f, 5, 0.08f, rng);
        v.tone(0, 0.6f, 120 * p, 40 * p, 0.6f, 6);
    } else if (kind == "arrow") {
        v.noise(0, 0.18f, 0.5f, 18, 0.5f, rng);
        v.tone(0, 0.12f, 900 * p, 600 * p, 0.25f, 30);
    } else if (kind == "hit") {
        v.noise(0, 0.12f, 0.7f, 35, 0.35f, rng);
        v.tone(0, 0.1f, 300 * p, 150 * p, 0.5f, 30);
    } else if (kind == "whoosh") {
        v.noise(0, 0.45f, 0.6f, 4, 0.15f, rng);
        v.tone(0, 0.4f, 200 * p, 500 * p, 0.15f, 5);
    } else if (kind == "magic") {
        // Starts are 60 ms apart but each tone lasts 0.3 s, so all four ring together at the end,
        // at 1, 1.25, 1.5 and 1.75 times the first pitch.
        for (int i = 0; i < 4; ++i)
            v.tone(i * 0.06f, 0.3f, 700 * p * (1 + i * 0.25f), 900 * p * (1 + i * 0.25f), 0.25f, 8);
    } else if (kind == "chime" || kind == "coin") {
        // The second note enters 80 ms later, a fifth higher: 880 Hz is followed by 1320.
        const float base = kind == "coin" ? 1300.0f : 880.0f;
        v.tone(0, 0.35f, base * p, base * p, 0.4f, 9);
        v.tone(0.08f, 0.4f, base * 1.5f * p, base * 1.5f * p, 0.35f, 8);
    } else if (kind == "fanfare") {
        // Frequency ratios to the first note: at pitch 1 they give 440, 550, 660 and 880 Hz, the
        // last one held longer.
        const float notes[] = {1.0f, 1.25f, 1.5f, 2.0f};
        for (int i = 0; i < 4; ++i)
            v.tone(i * 0.14f, i == 3 ? 0.7f : 0.2f, 440 * p * notes[i], 440 * p * notes[i], 0.3f, 3, 2);
    } else if (kind == "fail") {
        const float notes[] = {1.0f, 0.94f, 0.89f, 0.75f};
        for (int i = 0; i < 4; ++i)
            v.tone(i * 0.22f, i == 3 ? 0.8f : 0.25f, 330 * p * notes[i], 330 * p * notes[i], 0.3f, 3, 2);
    } else if (kind == "cheer") {
        // Six saw tones 60 Hz apart sound almost together, so each is kept quiet because their
        // levels add up.
        for (int k = 0; k < 6; ++k)
            v.tone(k * 0.03f, 0.9f, (300 + 60 * k) * p, (380 + 60 * k) * p, 0.08f, 2, 2);
        v.noise(0, 1.0f, 0.3f, 2, 0.3f, rng);
    } else if (kind == "voice") {
        // A short shout: a buzzy tone whose pitch rises and falls, in one to three syllables.
        const int syllables = std::max(1, look.getInt("syllables", 2));
        for (int s = 0; s < syllables; ++s) {
            // Bits of the seed choose one of five steps, from 1 to 1.6 times the base, so sounds
            // with different paths can differ in melody while each stays the same on every run.
            const float f = 170 * p * (1.0f + 0.15f * float((seed >> (s * 3)) % 5));
            v.tone(s * 0.2f, 0.18f, f, f * 1.2f, 0.3f, 4, 2);
            v.tone(s * 0.2f, 0.18f, f * 2.02f, f * 2.3f, 0.12f, 4);
        }
    } else if (kind == "drill") {
        v.tone(0, 0.8f, 90 * p, 140 * p, 0.35f, 1, 2);
        v.noise(0, 0.8f, 0.3f, 1, 0.6f, rng);
    } else if (kind == "mech") {
        for (int i = 0; i < 3; ++i) {
            v.noise(i * 0.15f, 0.08f, 0.5f, 40, 0.7f, rng);
            v.tone(i * 0.15f, 0.08f, 220 * p, 180 * p, 0.3f, 30, 1);
        }
    } else if (kind == "door") {
        v.tone(0, 0.5f, 140 * p, 90 * p, 0.3f, 3, 2);
        v.noise(0.4f, 0.2f, 0.6f, 20, 0.2f, rng);
    } else if (kind == "drum") {
        for (int i = 0; i < 4; ++i)
            v.tone(i * 0.18f, 0.18f, 110 * p, 60 * p, 0.7f, 18);
    } else if (kind == "chatter") {
        for (int i = 0; i < 6; ++i)
            v.tone(i * 0.07f, 0.06f, (900 + 150 * (i % 3)) * p, 700 * p, 0.3f, 20, 1);
    } else if (kind == "roar") {
        v.tone(0, 1.0f, 90 * p, 60 * p, 0.5f, 2, 2);
        v.noise(0, 1.0f, 0.4f, 2, 0.1f, rng);
    } else if (kind == "laugh") {
        // Each burst starts 12 Hz lower than the one before, a drop that `pitch` does not scale.
        for (int i = 0; i < 5; ++i)
            v.tone(i * 0.13f, 0.11f, 260 * p - i * 12, 220 * p - i * 12, 0.35f, 8, 2);
    } else if (kind == "freeze") {
        v.noise(0, 0.6f, 0.35f, 4, 0.9f, rng);
        v.tone(0, 0.6f, 2000 * p, 1200 * p, 0.2f, 5);
    } else if (kind == "horn") {
        v.tone(0, 0.9f, 220 * p, 230 * p, 0.35f, 1.5f, 2);
        v.tone(0.05f, 0.85f, 330 * p, 340 * p, 0.2f, 1.5f, 2);
    } else if (kind == "crack") {
        v.noise(0, 0.5f, 0.8f, 8, 0.25f, rng);
        v.tone(0, 0.3f, 400 * p, 80 * p, 0.4f, 10, 1);
    } else {
        // An unlisted kind gets this plain beep instead of an error. A look without a kind does
        // not come here, as it defaults to "click".
        v.tone(0, 0.2f, 440 * p, 440 * p, 0.3f, 10);
    }
    return out;
}

std::vector<float> SoundSynth::music(const Look& look, uint32_t seed) {
    // Bars of notes on a scale; every note fades out inside its bar, so the loop's seam is silent.
    const float tempo = look.getFloat("tempo", 100.0f);
    const float seconds = look.getFloat("seconds", 24.0f);
    const float beat = 60.0f / tempo;
    // Rounds to whole bars so that the loop closes on a bar line; the length is therefore only
    // near `seconds`. At tempo 100 a bar lasts 2.4 s, so 24 s gives 10 bars, and 25 s does too.
    // The tempo must be above zero.
    const int bars = std::max(1, int(seconds / (beat * 4) + 0.5f));
    const size_t total = size_t(bars * 4 * beat * kRate);
    std::vector<float> out(total, 0.0f);
    Voice v{out};
    const bool minor = look.get("scale", "major") == "minor";
    const int majorSteps[] = {0, 2, 4, 5, 7, 9, 11, 12};
    const int minorSteps[] = {0, 2, 3, 5, 7, 8, 10, 12};
    const float root = look.getFloat("root", 220.0f);
    // Turns a scale degree into a frequency, carrying every seven degrees into the next octave. In
    // major, degree 9 at octave 0 is step 2 one octave up: 4 + 12 = 16 semitones, or about 554 Hz
    // over a root of 220.
    auto note = [&](int degree, int octave) {
        const int d = ((degree % 7) + 7) % 7;
        const int semis = (minor ? minorSteps[d] : majorSteps[d]) + 12 * (octave + (degree < 0 ? -1 : degree / 7));
        return root * std::pow(2.0f, semis / 12.0f);
    };
    Noise rng{seed | 1u};
    const int progression[] = {0, 5, 3, 4};
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = progression[bar % 4];
        const float t0 = bar * 4 * beat;
        // Every second scale step from the chord's degree makes a three-note chord. It lasts 3.8
        // of the bar's 4 beats, so it is silent before the next one starts.
        for (int k = 0; k < 3; ++k)
            v.tone(t0, beat * 3.8f, note(chord + 2 * k, -1), note(chord + 2 * k, -1), 0.07f, 0.8f);
        v.tone(t0, beat * 0.9f, note(chord, -2), note(chord, -2), 0.25f, 3, 0);
        v.tone(t0 + 2 * beat, beat * 0.9f, note(chord, -2), note(chord, -2), 0.2f, 3, 0);
        for (int b = 0; b < 8; ++b) {
            // The random value plus 1 lies in 0 .. 2, with 2 left out, so the step is a whole
            // number from 0 to 6.
            const int step = int((rng.next() + 1.0f) * 3.5f);
            // Notes on the beat always play; those between beats are dropped about 35% of the
            // time. The second number is drawn only for the latter, after the step.
            if (b % 2 == 1 && rng.next() < -0.3f) continue;
            v.tone(t0 + b * beat * 0.5f, beat * 0.45f, note(chord + step, 0), note(chord + step, 0), 0.13f, 4, 2);
        }
        // Beats 0 and 2 get a louder, dull thump, beats 1 and 3 a softer hiss.
        for (int b = 0; b < 4; ++b)
            v.noise(t0 + b * beat, 0.08f, b % 2 ? 0.12f : 0.2f, 40, b % 2 ? 0.8f : 0.1f, rng);
    }
    out.resize(total); // notes of the last bar end inside it; anything past the seam is cut
    return out;
}

std::vector<int16_t> SoundSynth::render(const SoundEntry& entry) {
    // Seeding from the path means that renaming an entry can change its noise, melody or syllable
    // pitches.
    const uint32_t seed = hashName(entry.path);
    std::vector<float> f = entry.look.get("kind") == "music" ? music(entry.look, seed) : effect(entry.look, seed);
    float peak = 0.0f;
    for (float s : f)
        peak = std::max(peak, std::fabs(s));
    // Headroom for the mix: the mixer adds every sound that plays, and a battle's loudest moments (towers
    // going up over the music, volleys of arrows) stack a dozen of them.
    constexpr float kEffectPeak = 0.28f;
    constexpr float kMusicPeak = 0.22f;
    const float target = entry.look.get("kind") == "music" ? kMusicPeak : kEffectPeak;
    // Scaling to the peak means the amplitudes used above set only the balance within a sound, and
    // `volume` then sets its loudness. An effect peaking at 1.4 gets a gain of 0.2, so its loudest
    // sample becomes 0.28 * 32767, about 9175. A silent or empty buffer gets 0, which avoids
    // dividing by zero.
    const float gain = peak > 0.0f ? target / peak * entry.look.getFloat("volume", 1.0f) : 0.0f;
    std::vector<int16_t> out(f.size());
    // The clamp makes a large `volume` flatten the peaks instead of overflowing the 16-bit range.
    for (size_t i = 0; i < f.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(f[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return out;
}

bool SoundSynth::writeWav(const std::string& file, const std::vector<int16_t>& samples) {
    std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
    // The folder must exist already, because opening the file does not create it.
    if (!fp) return false;
    // WAV numbers are little-endian; writing the bytes one by one gives that order on any machine.
    auto u32 = [&](uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, fp.get());
    };
    auto u16 = [&](uint16_t v) {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, fp.get());
    };
    const uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, fp.get());
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36. For 100 samples it is 236.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, fp.get());
    // The format chunk: 16 bytes long, plain PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame, bits per sample. A change of channels or depth must be carried
    // through all of them.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, fp.get());
    u32(bytes);
    for (int16_t s : samples)
        u16(uint16_t(s));
    return std::ferror(fp.get()) == 0;
}

bool SoundSynth::writeMp3(const std::string& file, const std::vector<int16_t>& samples) {
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 64);
    lame_set_quality(gf, 5);
    // Without this LAME would put a tag frame at the start that has to be filled in after
    // encoding, which this function does not do.
    lame_set_bWriteVbrTag(gf, 0);
    // Must follow all the settings and come before encoding, since it checks and applies them.
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    // 1.25 bytes per sample plus 7200 is LAME's worst case for one encode call; the rest leaves
    // room for the flush. 1000 samples reserve 24834 bytes.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 16384);
    std::vector<short> pcm(samples.begin(), samples.end());
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), int(pcm.size()), mp3.data(), int(mp3.size()));
    // The encoder holds back its last frames, so they are flushed in right behind the first n
    // bytes. After a failed encode n is negative and cannot serve as an offset, so the flush is
    // skipped.
    int m = n >= 0 ? lame_encode_flush(gf, mp3.data() + n, int(mp3.size()) - n) : -1;
    lame_close(gf);
    if (n < 0 || m < 0) return false;
    // Opened only once encoding has succeeded, so a failed encode leaves an existing file
    // untouched.
    std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!fp) return false;
    std::fwrite(mp3.data(), 1, size_t(n + m), fp.get());
    return std::ferror(fp.get()) == 0;
}

} // namespace assetgen

/*
 * Exercises the audio backends behind the shared AudioEngine interface: the silent default, the
 * recorder, the logging wrapper and the SDL_mixer engine. The first tests need no device, since
 * they make calls on a recorder and then read back its lists of calls, effects and stops. The log
 * test wraps such a recorder, drives a fake clock and compares the whole text of the file. The
 * fixture for the mixer writes a real WAV into a temporary directory, makes that the asset root
 * and opens the engine, so its tests are skipped where no driver opens.
 */
#include "engine/audio/AudioEngine.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "engine/assets/FileUtils.h"
#include "engine/audio/LoggingAudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using engine::RecordingAudioEngine;
using engine::SilentAudioEngine;
using State = engine::SilentAudioEngine::MusicState;

TEST(AudioEngineTest, TheCurrentBackendIsReplaceableAndSilentByDefault) {
    // Setting null selects the silent backend, so the check holds whatever an earlier test left
    // installed.
    AudioEngine::set(nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(&AudioEngine::get()), nullptr);
    auto recorder = std::make_unique<RecordingAudioEngine>();
    // The address is taken before the move, because set() takes over the unique_ptr and leaves the
    // local one empty.
    RecordingAudioEngine* raw = recorder.get();
    AudioEngine::set(std::move(recorder));
    EXPECT_EQ(&AudioEngine::get(), raw);
    // Puts the silent backend back, so the recorder does not stay current for the tests that
    // follow.
    AudioEngine::set(nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(AudioEngine::createForHost(true).get()), nullptr);
}

TEST(AudioEngineTest, MusicStateFollowsPlayPauseResumeAndStop) {
    struct Step {
        const char* call;
        State after;
    };
    // Pause and resume with nothing playing change nothing; resume needs a pause first.
    const Step steps[] = {
        {"pause", State::Stopped},  {"resume", State::Stopped}, {"play", State::Playing},   {"resume", State::Playing},
        {"pause", State::Paused},   {"pause", State::Paused},   {"resume", State::Playing}, {"stop", State::Stopped},
        {"resume", State::Stopped}, {"play", State::Playing},   {"end", State::Stopped},
    };
    RecordingAudioEngine audio;
    for (const Step& s : steps) {
        const std::string call = s.call;
        if (call == "play")
            audio.playMusic("sound/theme.wav");
        else if (call == "pause")
            audio.pauseMusic();
        else if (call == "resume")
            audio.resumeMusic();
        else if (call == "stop")
            audio.stopMusic();
        else
            audio.end();
        // A paused track has its own state but does not count as playing: after "pause" the state
        // is Paused and isMusicPlaying() is false.
        EXPECT_EQ(audio.getMusicState(), s.after) << call;
        EXPECT_EQ(audio.isMusicPlaying(), s.after == State::Playing) << call;
    }
    // Calls that change nothing are recorded too. The list starts with the ignored "pause", and
    // eleven steps leave eleven entries, with end() counted among them.
    EXPECT_EQ(audio.calls.front(), "pause");
    EXPECT_EQ(audio.calls.size(), std::size(steps));
}

TEST(AudioEngineTest, RecorderKeepsEveryEffectWithItsSettings) {
    RecordingAudioEngine audio;
    // Set before the effects start, because each record holds the volume in force when its effect
    // was played.
    audio.setEffectsVolume(0.5f);
    const int a = audio.playEffect("sound/bomb.wav");
    const int b = audio.playEffect("sound/bomb.wav", true, 1.0f, -0.5f, 0.25f);
    // Stopping the invalid id must be harmless, yet the recorder still lists it, as the last check
    // shows.
    audio.stopEffect(AudioEngine::kInvalidId);
    audio.stopEffect(b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, AudioEngine::kInvalidId);
    EXPECT_EQ(audio.playCount("sound/bomb.wav"), 2);
    ASSERT_EQ(audio.effects.size(), 2u);
    EXPECT_TRUE(audio.effects[1].loop);
    EXPECT_FLOAT_EQ(audio.effects[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(audio.effects[1].gain, 0.25f);
    // Volume and gain are kept apart, not multiplied: the record holds 0.5 and 0.25, not 0.125.
    EXPECT_FLOAT_EQ(audio.effects[1].volume, 0.5f);
    EXPECT_EQ(audio.stoppedEffects, (std::vector<int>{AudioEngine::kInvalidId, b}));
}

// The audio log: one line per effect and per music call with the clock's time, each call passed on to the
// wrapped backend; a file that cannot be written is refused.
TEST(AudioEngineTest, TheLogWritesEveryEffectAndMusicCallWithItsTimeAndPassesThemOn) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("ostrakal-audio-log-" + std::to_string(getpid()) + ".txt");
    // The log's clock reads this variable by reference, so assigning to it moves the time of the
    // lines that follow.
    double now = 0;
    auto recorder = std::make_unique<RecordingAudioEngine>();
    // Valid only while the log lives, since the log owns the recorder after open(). The checks
    // through it therefore stay inside the block.
    RecordingAudioEngine* inner = recorder.get();
    std::string error;
    {
        // The log is destroyed at the end of this block, before the file is read back, so the
        // comparison does not depend on when lines are flushed.
        auto log = engine::LoggingAudioEngine::open(
            std::move(recorder), file.string(), [&] { return now; }, &error);
        ASSERT_NE(log, nullptr) << error;
        log->playMusic("sound/battle.wav");
        now = 1.25;
        log->playEffect("sound/bomb.wav", false, 1.0f, 0.0f, 0.5f);
        log->pauseMusic();
        now = 2.5;
        log->resumeMusic();
        log->stopMusic();
        EXPECT_EQ(inner->playCount("sound/bomb.wav"), 1);
        EXPECT_EQ(inner->calls, (std::vector<std::string>{"play sound/battle.wav", "pause", "resume", "stop"}));
    }
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Times have three decimals, so 1.25 is written as 1.250. An effect line carries only the
    // path, without the gain of 0.5 it was played with.
    EXPECT_EQ(text, "0.000 music play sound/battle.wav\n1.250 effect sound/bomb.wav\n1.250 music pause\n"
                    "2.500 music resume\n2.500 music stop\n");
    fs::remove(file);

    // The directory does not exist, so open() has to return null and name the path in the error.
    // The null backend and clock are never called.
    EXPECT_EQ(engine::LoggingAudioEngine::open(nullptr, "/nonexistent-dir/log.txt", nullptr, &error), nullptr);
    EXPECT_NE(error.find("/nonexistent-dir/log.txt"), std::string::npos) << error;
}

// A mono 16-bit WAV tone of `seconds`.
void writeWav(const fs::path& path, float seconds) {
    const uint32_t rate = 22050;
    // Two seconds at 22050 samples per second give 44100 samples, which is 88200 bytes of data.
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the bytes in the host's order, which matches the little-endian fields of
    // a WAV file on a little-endian host.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per
    // sample, so 88236 for two seconds.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, the rate, bytes per second, 2 bytes per
    // frame and 16 bits per sample. These must agree with each other and with the samples written
    // below.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A 440 Hz sine at about a quarter of full scale. Each value goes through int16_t first,
    // because converting a negative double straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

// The SDL_mixer backend on the dummy driver (set by the test main), over sounds in a temporary asset root.
class SdlAudioEngineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before the root is replaced, so that TearDown can restore it for other tests.
        oldRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
        root_ = fs::temp_directory_path() / ("ostrakal-audio-" + std::to_string(getpid()));
        fs::create_directories(root_ / "sound");
        // Two seconds is long enough for a sound to be still playing when a test asks about it.
        writeWav(root_ / "sound/tone.wav", 2.0f);
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        std::string error;
        audio = engine::SdlAudioEngine::open(&error);
        // Skipping here leaves out the test body but still runs TearDown, which restores the asset
        // root and deletes the files.
        if (!audio) GTEST_SKIP() << "no audio driver: " << error;
    }
    void TearDown() override {
        // The engine closes first, while its files, the asset root and the base fixture are still
        // in place.
        audio.reset();
        engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }

    fs::path root_;
    std::string oldRoot_;
    std::unique_ptr<engine::SdlAudioEngine> audio;
};

TEST_F(SdlAudioEngineTest, PlaysAGeneratedWavAsEffectAndAsMusic) {
    audio->preloadEffect("sound/tone.wav");
    const int id = audio->playEffect("sound/tone.wav");
    ASSERT_NE(id, AudioEngine::kInvalidId);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    // The invalid id must match no running effect, so the one started above plays on.
    audio->stopEffect(AudioEngine::kInvalidId);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopEffect(id);
    EXPECT_FALSE(audio->isEffectPlaying(id));

    audio->pauseMusic(); // nothing plays yet: harmless
    audio->resumeMusic();
    audio->playMusic("sound/tone.wav");
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->end();
    EXPECT_NE(audio->playEffect("sound/tone.wav"), AudioEngine::kInvalidId); // loads again after end
}

TEST_F(SdlAudioEngineTest, ManyEffectsAtOnceAndMissingFilesFailSoftly) {
    // More than the mixer's initial channels, none preloaded.
    std::set<int> ids;
    for (int i = 0; i < 80; ++i)
        ids.insert(audio->playEffect("sound/tone.wav"));
    // The set would merge equal ids, so 80 entries mean that no two running effects share one.
    EXPECT_EQ(ids.size(), 80u);
    EXPECT_EQ(ids.count(AudioEngine::kInvalidId), 0u);
    // None of the earlier sounds was cut off to make room for a later one.
    for (int id : ids)
        EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(*ids.begin()));

    // Asked for twice on purpose: the second failure must return the invalid id again without a
    // second log line.
    EXPECT_EQ(audio->playEffect("sound/none.wav"), AudioEngine::kInvalidId);
    EXPECT_EQ(audio->playEffect("sound/none.wav"), AudioEngine::kInvalidId);
    audio->playMusic("sound/none.wav");
    EXPECT_FALSE(audio->isMusicPlaying());
    int lines = 0;
    for (const auto& line : capturedLog())
        lines += line.find("sound/none.wav") != std::string::npos;
    // Three tries at the missing file, two as an effect and one as music, leave a single line
    // naming it.
    EXPECT_EQ(lines, 1);
}

} // namespace

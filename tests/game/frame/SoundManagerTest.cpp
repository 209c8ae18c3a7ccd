/*
 * Checks which sounds the game plays through a recording audio engine that logs calls instead of
 * making them audible. The tests write the stored switches "backeffect" and "backmusic" or set a
 * player's volumes, trigger plays, and compare the engine's records with what should have reached
 * it. The AudioManager tests share one player instance, so they put its volumes back to full
 * before they end. The last test reads the game's own source text and compares the sounds named
 * there with the asset manifest and with what the loading scene preloads.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/store/UserDefault.h"
#include "frame/AudioManager.h"
#include "frame/SoundManager.h"
#include "tests/game/support/GameTest.h"
#include "tools/assetgen/Manifest.h"

namespace {

using engine::RecordingAudioEngine;

// The sound files named by the string literals of the game's code ("sound/..."); a name without an
// extension is the secondary player's, which adds ".mp3".
std::set<std::string> soundFilesNamedIn(const std::string& folder) {
    std::set<std::string> files;
    // The match must begin right after an opening quote and runs to the closing one, so a literal
    // with text before "sound/" is passed over. Group 1 holds the name without its quotes.
    const std::regex literal("\"(sound/[^\"]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string file = (*it)[1];
            // A dot anywhere in the name counts as an extension, so "sound/click_sound" becomes
            // "sound/click_sound.mp3" while "sound/ship_path_break.wav" stays as it is. The set
            // folds repeated names into one.
            files.insert(file.find('.') == std::string::npos ? file + ".mp3" : file);
        }
    }
    return files;
}

class SoundTest : public testing_support::GameTest {
protected:
    void setSwitch(const char* key, int value) { engine::UserDefault::getInstance()->setIntegerForKey(key, value); }
};

TEST_F(SoundTest, EffectsPlayOnlyWhenTheSwitchIsOne) {
    struct Case {
        int value; // -1: never written
        bool plays;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-5, false}}) {
        audio->clearRecords();
        // The unwritten case has to come first, because a key set by one case stays set for those
        // after it.
        if (c.value != -1) setSwitch("backeffect", c.value);
        SoundManager::playClickEffect();
        SoundManager::playBomb();
        EXPECT_EQ(SoundManager::cheakEffectState(), c.plays) << c.value;
        // Each round makes two plays, so a full count of two shows that neither the click nor the
        // bomb bypasses the switch.
        EXPECT_EQ(audio->effects.size(), c.plays ? 2u : 0u) << c.value;
    }
}

TEST_F(SoundTest, MusicIsPausedAtOnceOnlyWhenTheSwitchIsZero) {
    struct Case {
        int value;
        std::vector<std::string> calls;
    };
    // A value of 2 leaves music playing although it silences effects: here only zero pauses. Even
    // then the track is started first and paused after, so it is loaded and ready to be resumed.
    const Case cases[] = {
        {-1, {"play sound/savage_music_theme.wav"}},
        {2, {"play sound/savage_music_theme.wav"}},
        {0, {"play sound/savage_music_theme.wav", "pause"}},
    };
    for (const Case& c : cases) {
        audio->clearRecords();
        if (c.value != -1) setSwitch("backmusic", c.value);
        SoundManager::playWelcomeBackMusic();
        EXPECT_EQ(audio->calls, c.calls) << c.value;
        EXPECT_TRUE(audio->isMusicLooping());
    }
}

TEST_F(SoundTest, ASecondTrackReplacesTheFirstAndEffectsIgnoreTheMusicSwitch) {
    // With music off, both tracks still reach the engine, and the paused state must hold for the
    // second one too.
    setSwitch("backmusic", 0);
    SoundManager::playDesertBattle();
    SoundManager::playJungleBattle();
    EXPECT_EQ(audio->getMusicFile(), "sound/savage_music_jungle_battle.wav");
    EXPECT_EQ(audio->getMusicState(), engine::SilentAudioEngine::MusicState::Paused);
    SoundManager::playTowerSell();
    EXPECT_EQ(audio->playCount("sound/Sound_TowerSell.wav"), 1);
}

TEST_F(SoundTest, AudioManagerAppendsItsExtensionAndKeepsItsThreshold) {
    AudioManager* player = AudioManager::getInstance();
    player->setSoundsVolume(1.0f);
    EXPECT_NE(player->PlaySoundEffect(AudioManager::kClickSound, false), -1);
    EXPECT_EQ(audio->effectFiles(), std::vector<std::string>{"sound/click_sound.mp3"});

    // The effect threshold lets its own value through: 0.005 is refused with -1, 0.01 is played.
    // With the first click at full volume that makes two recorded effects, and the refused one
    // leaves no record.
    player->setSoundsVolume(0.005f);
    EXPECT_EQ(player->PlaySoundEffect("sound/click_sound", false), -1);
    player->setSoundsVolume(0.01f);
    EXPECT_NE(player->PlaySoundEffect("sound/click_sound", false), -1);
    EXPECT_EQ(audio->effects.size(), 2u);
    EXPECT_FLOAT_EQ(audio->effects.back().volume, 0.01f);
    player->setSoundsVolume(1.0f);
}

TEST_F(SoundTest, AudioManagerMusicRestartsFromTheTopOnResume) {
    AudioManager* player = AudioManager::getInstance();
    // The first stop ends whatever an earlier test may have left started. Clearing the records
    // after it means that only the second stop is judged.
    player->StopBackgroundMusic();
    audio->clearRecords();
    player->StopBackgroundMusic(); // nothing started: the engine is not touched
    EXPECT_TRUE(audio->calls.empty());

    player->setMusicVolume(0.01f); // at the threshold: remembered, not started
    player->PlayBackgroundMusic("sound/theme");
    EXPECT_TRUE(audio->calls.empty());
    EXPECT_FALSE(player->isMusicStarted());

    // The first resume starts the remembered theme, since it never began. The second comes after a
    // pause and yields "stop" and "play", not a resume call.
    player->setMusicVolume(0.5f);
    player->ResumeBackgroundMusic();
    player->PauseBackgroundMusic();
    player->ResumeBackgroundMusic();
    const std::vector<std::string> expected = {"play sound/theme.mp3", "pause", "stop", "play sound/theme.mp3"};
    EXPECT_EQ(audio->calls, expected);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);
    player->StopBackgroundMusic();
    player->setMusicVolume(1.0f);
}

// Every sound file the game's code names is made by the asset tool, and the loading scene preloads it,
// save the two it leaves to be loaded when first played: the jungle battle's music and the ship's crash.
TEST_F(SoundTest, EverySoundTheGameCanPlayIsInTheManifestAndPreloaded) {
    assetgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(OSTRAKAL_SOURCE_DIR) + "/assets/manifest/manifest.txt", &error)) << error;
    std::map<std::string, bool> made; // file -> music
    for (const assetgen::SoundEntry& sound : manifest.sounds())
        made[sound.path] = sound.look.get("kind") == "music";

    LoadingScene::preloadSounds();
    const std::set<std::string> preloaded(audio->preloadedEffects.begin(), audio->preloadedEffects.end());
    const std::set<std::string> preloadedMusic(audio->preloadedMusic.begin(), audio->preloadedMusic.end());
    const std::set<std::string> loadedWhenPlayed = {"sound/savage_music_jungle_battle.wav",
                                                    "sound/ship_path_break.wav"};

    const std::set<std::string> named = soundFilesNamedIn(std::string(OSTRAKAL_SOURCE_DIR) + "/Classes");
    // A wrong folder or a broken pattern would give an almost empty set, and the loop below would
    // then pass without checking anything.
    ASSERT_GT(named.size(), 70u);
    for (const std::string& file : named) {
        const auto entry = made.find(file);
        // This must end the test on failure, because the entry is dereferenced below.
        ASSERT_NE(entry, made.end()) << file << " is named in the code but the asset tool makes no such sound";
        // The secondary player's click streams from its file; everything else is preloaded.
        if (file == std::string(AudioManager::kClickSound) + ".mp3" || loadedWhenPlayed.count(file)) continue;
        EXPECT_EQ((entry->second ? preloadedMusic : preloaded).count(file), 1u) << file << " is not preloaded";
    }
    // The opposite direction, for effects only: nothing may be preloaded that the manifest doesn't
    // list.
    for (const std::string& file : preloaded)
        EXPECT_TRUE(made.count(file)) << file << " is preloaded but the asset tool makes no such sound";
}

} // namespace

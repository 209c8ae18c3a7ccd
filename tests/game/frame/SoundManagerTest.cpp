#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/store/UserDefault.h"
#include "frame/AudioManager.h"
#include "frame/SoundManager.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::RecordingAudioEngine;

class SoundTest : public testing_support::GameTest {
protected:
    void setSwitch(const char* key, int value) { engine::UserDefault::getInstance()->setIntegerForKey(key, value); }
};

TEST_F(SoundTest, EveryEffectPlayerPlaysItsOwnFileOnce) {
    std::vector<std::string> expected;
    for (const auto& entry : SoundManager::kCatalogue) {
        if (entry.music) continue;
        entry.play();
        expected.push_back(entry.file);
    }
    EXPECT_EQ(expected.size(), 70u);
    EXPECT_EQ(audio->effectFiles(), expected);
    for (const auto& play : audio->effects) {
        EXPECT_FALSE(play.loop);
        EXPECT_FLOAT_EQ(play.pitch, 1.0f);
        EXPECT_FLOAT_EQ(play.pan, 0.0f);
        EXPECT_FLOAT_EQ(play.gain, 1.0f);
    }
}

TEST_F(SoundTest, EffectsPlayOnlyWhenTheSwitchIsOne) {
    struct Case {
        int value; // -1: never written
        bool plays;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-5, false}}) {
        audio->clearRecords();
        if (c.value != -1) setSwitch("backeffect", c.value);
        SoundManager::playClickEffect();
        SoundManager::playBomb();
        EXPECT_EQ(SoundManager::cheakEffectState(), c.plays) << c.value;
        EXPECT_EQ(audio->effects.size(), c.plays ? 2u : 0u) << c.value;
    }
}

TEST_F(SoundTest, MusicIsPausedAtOnceOnlyWhenTheSwitchIsZero) {
    struct Case {
        int value;
        std::vector<std::string> calls;
    };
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
    player->StopBackgroundMusic();
    audio->clearRecords();
    player->StopBackgroundMusic(); // nothing started: the engine is not touched
    EXPECT_TRUE(audio->calls.empty());

    player->setMusicVolume(0.01f); // at the threshold: remembered, not started
    player->PlayBackgroundMusic("sound/theme");
    EXPECT_TRUE(audio->calls.empty());
    EXPECT_FALSE(player->isMusicStarted());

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

TEST_F(SoundTest, EveryCataloguedSoundIsInTheAssets) {
    auto* files = engine::FileUtils::getInstance();
    const std::string savedRoot = files->getAssetRoot();
    files->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    if (files->fullPathForFilename("sound/Sound_Bomb1.wav").empty()) {
        files->setAssetRoot(savedRoot);
        GTEST_SKIP() << "no generated assets";
    }
    for (const auto& entry : SoundManager::kCatalogue)
        EXPECT_FALSE(files->fullPathForFilename(entry.file).empty()) << entry.file;
    EXPECT_FALSE(files->fullPathForFilename(std::string(AudioManager::kClickSound) + ".mp3").empty());
    files->setAssetRoot(savedRoot);
}

} // namespace

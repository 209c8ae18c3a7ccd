// A whole battle of the first map in campaign mode, played by taps on build spots and ring icons: archer
// towers kill the monsters, their rewards pay for more towers, and the battle is won and recorded. The
// same battle's sounds, mixed as the mixer adds them, never clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "hud/Failure.h"
#include "hud/PlayerStateMenu.h"
#include "hud/Victory.h"
#include "tests/game/support/GameTest.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/Terrain.h"
#include "towers/TowerCatalogue.h"
#include "towers/TowerPanleLayer.h"

namespace {

using engine::Vec2;

// Mixes what the recording backend was asked to play, at the generated files' own 22050 Hz mono, the way
// the mixer does: every sound scaled by its volume and added (centre pan keeps it whole on both sides);
// the music loops from its start. Sums beyond 16 bits are clipped samples.
class Mixdown {
public:
    static constexpr int kRate = 22050;

    void addEffect(double at, const std::string& file, float volume) { sounds.push_back({at, file, volume, false}); }
    void addMusic(double at, const std::string& file, float volume) { sounds.push_back({at, file, volume, true}); }
    void stopMusic(double at) { musicEnds.push_back(at); }

    // Mixes `seconds` of sound; false when a file cannot be read.
    bool mix(double seconds) {
        sum.assign(static_cast<size_t>(seconds * kRate), 0.0);
        for (const Sound& sound : sounds) {
            const std::vector<int16_t>* samples = load(sound.file);
            if (!samples || samples->empty()) return false;
            const size_t start = static_cast<size_t>(sound.at * kRate);
            size_t end = sum.size();
            if (sound.music) {
                for (double stop : musicEnds)
                    if (stop > sound.at) end = std::min(end, static_cast<size_t>(stop * kRate));
            } else {
                end = std::min(end, start + samples->size());
            }
            for (size_t i = start; i < end; ++i)
                sum[i] += sound.volume * (*samples)[(i - start) % samples->size()];
        }
        return true;
    }
    // The first sample of the loudest second (largest energy).
    size_t loudestSecond() const {
        double energy = 0, best = -1;
        size_t bestStart = 0;
        for (size_t i = 0; i < sum.size(); ++i) {
            energy += sum[i] * sum[i];
            if (i >= kRate) energy -= sum[i - kRate] * sum[i - kRate];
            if (i + 1 >= kRate && energy > best) {
                best = energy;
                bestStart = i + 1 - kRate;
            }
        }
        return bestStart;
    }
    int clippedIn(size_t from, size_t count) const {
        int clipped = 0;
        for (size_t i = from; i < std::min(sum.size(), from + count); ++i)
            clipped += std::fabs(sum[i]) > 32767.0 ? 1 : 0;
        return clipped;
    }
    double peakIn(size_t from, size_t count) const {
        double peak = 0;
        for (size_t i = from; i < std::min(sum.size(), from + count); ++i)
            peak = std::max(peak, std::fabs(sum[i]));
        return peak / 32767.0;
    }

    std::vector<double> sum;

private:
    struct Sound {
        double at;
        std::string file;
        float volume;
        bool music;
    };
    const std::vector<int16_t>* load(const std::string& file) {
        auto found = cache.find(file);
        if (found != cache.end()) return &found->second;
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (path.empty() || !SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) return nullptr;
        std::vector<int16_t> samples;
        if (wav.format == AUDIO_S16LSB && wav.channels == 1 && wav.freq == kRate)
            samples.assign(reinterpret_cast<const int16_t*>(buffer),
                           reinterpret_cast<const int16_t*>(buffer) + length / 2);
        SDL_FreeWAV(buffer);
        return &(cache[file] = std::move(samples));
    }

    std::vector<Sound> sounds;
    std::vector<double> musicEnds;
    std::map<std::string, std::vector<int16_t>> cache;
};

class LevelZeroBattleTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
        for (const char* sheet :
             {"towers-hd.plist", "ingame_gui-hd.plist", "road.plist", "common_spritesheet_16_na-hd.plist",
              "common_spritesheet_16_a_2-hd.plist", "common_spritesheet_32-hd.plist", "enemies_desert-hd.plist",
              "enemies_desert_3-hd.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        GameManager::getInstance()->setInstance(1);
    }
    BaseMap* map() const { return findMapIn(engine::Director::getInstance()->getRunningScene()); }
    static BaseMap* findMapIn(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* m = dynamic_cast<BaseMap*>(node)) return m;
        for (engine::Node* child : node->getChildren())
            if (BaseMap* m = findMapIn(child)) return m;
        return nullptr;
    }
    murn::Terrain* spot(int tag) const { return dynamic_cast<murn::Terrain*>(map()->getChildByTag(tag)); }
    // A tap on a map point, wherever the map has been placed on the screen.
    void tapMap(Vec2 at) {
        const Vec2 screen = map()->convertToWorldSpace(at);
        tap(screen.x, screen.y);
    }
    // Opens the ring of spot `tag` and builds an archer tower on it.
    void buildArcher(int tag) {
        murn::Terrain* s = spot(tag);
        ASSERT_NE(s, nullptr) << tag;
        tapMap(s->getPosition());
        stepSeconds(0.2f);
        const float dx = -(190.0f / 4 + 20), dy = 190.0f / 4 + 30; // the ring picture is 190 x 190
        tapMap(s->getPosition() + Vec2(dx, dy));
        tapMap(s->getPosition() + Vec2(dx, dy));
    }
    // The victory or defeat panel is up.
    template <typename Panel> bool shows() const {
        PlayerStateMenu* hud = map()->getPlayerStateMenu();
        if (!hud) return false;
        for (engine::Node* child : hud->getChildren())
            if (dynamic_cast<Panel*>(child)) return true;
        return false;
    }
    bool decided() const { return shows<Victory>() || shows<Failure>(); }
    int archers() const {
        int n = 0;
        for (engine::Node* child : map()->getChildren())
            if (auto* s = dynamic_cast<murn::Terrain*>(child))
                for (engine::Node* c : s->getChildren())
                    n += dynamic_cast<BaseTower*>(c) ? 1 : 0;
        return n;
    }
};

TEST_F(LevelZeroBattleTest, ArcherTowersWinTheFirstMap) {
    // A fresh slot: no star upgrades, and the first map allows no tower upgrades.
    runScene(GameScene::playGame(0, 0));
    ASSERT_NE(map(), nullptr);
    stepSeconds(1.0f);
    const int startGold = GameManager::getInstance()->getGold();
    const int price = tower_catalogue::find(kArcherLvl1)->buildPrice;
    ASSERT_GE(startGold, 4 * price) << "the first map's gold pays for four archer towers";

    // The spots that cover both roads first, then those along one road, then the far ones (the top spot's
    // ring would open off the screen). A tower goes up whenever the gold allows the next one.
    const std::vector<int> order = {6, 7, 5, 3, 4, 2, 9, 10, 8};
    size_t next = 0;
    while (next < order.size() && GameManager::getInstance()->getGold() >= price)
        buildArcher(order[next++]);
    EXPECT_EQ(archers(), static_cast<int>(next));
    EXPECT_EQ(GameManager::getInstance()->getGold(), startGold - static_cast<int>(next) * price);
    const int goldAfterBuilding = GameManager::getInstance()->getGold();

    int maxGold = 0;
    for (int second = 0; second < 600 && !decided(); ++second) {
        stepSeconds(1.0f);
        maxGold = std::max(maxGold, GameManager::getInstance()->getGold());
        if (next < order.size() && GameManager::getInstance()->getGold() >= price) buildArcher(order[next++]);
    }
    EXPECT_EQ(archers(), static_cast<int>(order.size()));
    EXPECT_GT(maxGold, goldAfterBuilding) << "rewards raised the gold";
    ASSERT_TRUE(shows<Victory>()) << "lives left: " << GameManager::getInstance()->getLife();
    // A gentle first map: won with most of the lives left.
    EXPECT_GT(GameManager::getInstance()->getLife(), map()->getStartLife() / 2);
    const SlotKeys& keys = GameManager::getInstance()->keys();
    EXPECT_GE(engine::UserDefault::getInstance()->getIntegerForKey(keys.levelStar(0), 0), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(keys.newDown(), 0), 1);
}

TEST_F(LevelZeroBattleTest, TheLoudestSecondOfTheBattlesMixDoesNotClip) {
    ASSERT_NE(audio, nullptr);
    runScene(GameScene::playGame(0, 0));
    ASSERT_NE(map(), nullptr);
    Mixdown mixdown;
    size_t effectsSeen = 0, callsSeen = 0;
    double now = 0;
    // Records what was asked for during the frames just stepped, at the current time.
    const auto listen = [&] {
        for (; effectsSeen < audio->effects.size(); ++effectsSeen) {
            const auto& play = audio->effects[effectsSeen];
            mixdown.addEffect(now, play.file, play.volume * play.gain);
        }
        for (; callsSeen < audio->calls.size(); ++callsSeen) {
            const std::string& call = audio->calls[callsSeen];
            if (call.rfind("play ", 0) == 0)
                mixdown.addMusic(now, call.substr(5), audio->getMusicVolume());
            else if (call == "stop" || call == "pause" || call == "end")
                mixdown.stopMusic(now);
        }
    };
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            step();
            now += 1.0 / 60;
            listen();
        }
    };
    listen();
    run(1.0f);
    // Five towers go up at once (their build and ready sounds over the music), then they fight the first
    // waves: arrows, hits and deaths.
    const int price = tower_catalogue::find(kArcherLvl1)->buildPrice;
    for (int tag : {6, 7, 5, 3, 4}) {
        ASSERT_GE(GameManager::getInstance()->getGold(), price);
        buildArcher(tag);
        now += 0.2;
        listen();
    }
    run(90.0f);

    ASSERT_TRUE(mixdown.mix(now));
    const size_t loudest = mixdown.loudestSecond();
    std::printf("loudest second from %.2f s: peak %.2f of full scale, %d clipped samples; %d clipped in the whole "
                "%.0f s\n",
                double(loudest) / Mixdown::kRate, mixdown.peakIn(loudest, Mixdown::kRate),
                mixdown.clippedIn(loudest, Mixdown::kRate), mixdown.clippedIn(0, mixdown.sum.size()), now);
    EXPECT_EQ(mixdown.clippedIn(loudest, Mixdown::kRate), 0);
    EXPECT_EQ(mixdown.clippedIn(0, mixdown.sum.size()), 0);
}

} // namespace

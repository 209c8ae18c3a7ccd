// The generated sheets and the animation catalogue agree: with every sheet loaded, every catalogued
// animation holds all the frames its row asks for.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "frame/HeroAnimations.h"
#include "frame/MonsterAnimations.h"
#include "frame/MyAnimation.h"
#include "frame/TowerAnimations.h"
#include "tests/game/support/GameTest.h"

namespace {

// One row of the expected result: the name an animation is cached under and the number of frames
// it must hold.
struct Expected {
    std::string name;
    size_t frames;
};

// Both ends of a row count, so 1 to 5 is 5 - 1 + 1 = 5 frames. A Reverse row stores its higher
// number first, so the subtraction is swapped: 5 down to 1 also gives 5. A Closing row shows one
// more frame after its range, so 0 to 3 gives 4 + 1 = 5.
template <size_t N> void addRows(std::vector<Expected>& out, const AnimationRow (&rows)[N]) {
    for (const AnimationRow& row : rows) {
        const int span = row.order == FrameOrder::Reverse ? row.first - row.last + 1 : row.last - row.first + 1;
        out.push_back({row.name, static_cast<size_t>(span) + (row.order == FrameOrder::Closing ? 1 : 0)});
    }
}

void addMonster(std::vector<Expected>& out, const MonsterRow& m) {
    // Slots pair by index with MyAnimation::kMonsterKinds, so the two orders must stay the same.
    // The side range stands twice because the first two kinds are built from the same frames.
    const FrameRange ranges[] = {m.side, m.side, m.up, m.down, m.attack, m.death};
    for (size_t kind = 0; kind < 6; ++kind)
        if (ranges[kind].present())
            out.push_back(
                {std::string(m.stem) + MyAnimation::kMonsterKinds[kind], static_cast<size_t>(ranges[kind].count())});
}

std::vector<Expected> catalogue() {
    using namespace monster_animations;
    using namespace tower_animations;
    using namespace hero_animations;
    std::vector<Expected> all;
    // This list and the addRows calls below are kept by hand. A new row or table has to be added
    // here as well, or the cache will hold more names than the catalogue.
    for (const MonsterRow* m :
         {&kThug,       &kRaider,     &kWolf,        &kImmortal,    &kFallen,    &kMunra,       &kScorpion,
          &kWaspHornet, &kWaspQueen,  &kExecutioner, &kTremor,      &kCanibal,   &kHunter,      &kShaman,
          &kPriest,     &kShield,     &kWingRider,   &kGorilla,     &kBlazefang, &kBroodguard,  &kElite,
          &kMyrmidon,   &kNightscale, &kQuetzal,     &kBossEfreeti, &kEfreeti,   &kBossCanibal, &kCanibalOffspring})
        addMonster(all, *m);
    addRows(all, kFallenExtras);
    addRows(all, kMunraExtras);
    addRows(all, kTremorExtras);
    addRows(all, kBossEfreetiExtras);
    addRows(all, kBossCanibalExtras);
    addRows(all, kArtilleryTower);
    addRows(all, kArcherTower);
    addRows(all, kMonsterBlood);
    addRows(all, kReinforce);
    addRows(all, kBarracksTower);
    addRows(all, kMageTower);
    addRows(all, kArchMageTower);
    addRows(all, kEarthquakeTower);
    addRows(all, kNecromancerTower);
    addRows(all, kMechsTower);
    addRows(all, kCossbowHunterTower);
    addRows(all, kTotemTower);
    addRows(all, kOthers);
    addRows(all, kKestrun);
    addRows(all, kValdrin);
    addRows(all, kDravick);
    addRows(all, kOrrisen);
    addRows(all, kFeyrand);
    addRows(all, kFeyrandSkill);
    return all;
}

// Points the asset root at the assets in the build directory for the length of a test. The root
// belongs to a shared FileUtils instance, so the old value is put back afterwards, also when the
// test skips itself.
class AnimationCoverageTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedRoot = engine::FileUtils::getInstance()->getAssetRoot();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setAssetRoot(savedRoot);
        GameTest::TearDown();
    }
    std::string savedRoot;
};

TEST_F(AnimationCoverageTest, EveryCataloguedAnimationHasAllItsFrames) {
    // An empty path means the file was not found; a build without generated sheets skips the test
    // instead of failing it.
    if (!engine::FileUtils::getInstance()->fullPathForFilename("towers-hd.plist").size())
        GTEST_SKIP() << "no generated assets";
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Frames left by earlier tests could hide a gap in the sheets, so the cache starts empty.
    frames->removeSpriteFrames();
    // The loading scene's sheets, then the hero and boss-level sheets, in the game's order.
    std::vector<std::string> sheets(std::begin(LoadingScene::kSheets), std::end(LoadingScene::kSheets));
    for (const char* sheet : {"hero/hero1.plist", "hero/hero2.plist", "hero/hero3.plist", "hero/hero5.plist",
                              "sprite_level5-hd.plist", "sprite_level5_2-hd.plist", "sprite_level5_3-hd.plist",
                              "sprite_level10-hd.plist", "sprite_level10_2-hd.plist"})
        sheets.push_back(sheet);
    for (const std::string& sheet : sheets) {
        frames->addSpriteFramesWithFile(sheet);
        // A failed sheet does not stop the loop, so one run reports each sheet that is missing.
        EXPECT_TRUE(frames->isSheetLoaded(sheet)) << sheet;
    }
    auto* cache = engine::AnimationCache::getInstance();
    cache->removeAllAnimations();
    MyAnimation* registry = MyAnimation::getInstance();
    // The sets run only after the sheets are in, because an animation takes the frames present
    // when it is built and skips the others. Hero four has no call of its own here: init() already
    // registers his animations.
    registry->init_jungle();
    registry->init_desert();
    registry->init_underground();
    registry->init();
    registry->init_HeroKestrun();
    registry->init_HeroValdrin();
    registry->init_HeroDravick();
    registry->init_HeroFeyrand();
    registry->init_BossEfreeti();
    registry->init_BossCanibal();

    const std::vector<Expected> expected = catalogue();
    // The fixed number catches a row dropped from the lists above. The next check compares with
    // the cache, which holds one entry per name, so a name listed twice would also show up there.
    EXPECT_EQ(expected.size(), 358u);
    EXPECT_EQ(cache->size(), expected.size());
    for (const Expected& e : expected) {
        const engine::Animation* animation = cache->getAnimation(e.name);
        // Stops here on a missing name, since the next line dereferences the pointer.
        ASSERT_NE(animation, nullptr) << e.name;
        EXPECT_EQ(animation->getFrames().size(), e.frames) << e.name;
    }
    cache->removeAllAnimations();
    frames->removeSpriteFrames();
}

} // namespace

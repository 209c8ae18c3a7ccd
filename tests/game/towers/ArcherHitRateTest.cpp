// A level-1 archer against the fastest desert monster: a wolf walking past the tower in each of the four
// directions, at several distances, is hit by nearly every arrow (the arrow lands where the wolf was half a
// second before; the wolf's frame is large enough to still cover that point).
#include <gtest/gtest.h>

#include <cstdio>

#include "frame/GameManager.h"
#include "monsters/Wolf.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/SimpleArrowTowerlvl1.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

const Vec2 kSpotAt(600, 500);
constexpr float kHugeHp = 100000;
constexpr float kLevelOneDamage = 8;

class ArcherHitRateTest : public TowerTest {};

TEST_F(ArcherHitRateTest, ALevelOneArcherHitsAWolfWalkingEachWay) {
    struct Case {
        const char* way;
        Vec2 step;   // walking direction
        Vec2 across; // where the walk passes the spot, at the given offsets
    };
    const Case cases[] = {
        {"right", Vec2(1, 0), Vec2(0, 1)},
        {"left", Vec2(-1, 0), Vec2(0, 1)},
        {"up", Vec2(0, 1), Vec2(1, 0)},
        {"down", Vec2(0, -1), Vec2(1, 0)},
    };
    const float offsets[] = {-120, -90, -60, -30, 0, 30, 60, 90, 120};
    int allShots = 0, allHits = 0;
    for (const Case& c : cases) {
        int shots = 0, hits = 0;
        for (float offset : offsets) {
            murn::Terrain* spot = addSpot(1, kSpotAt);
            placeOn(spot, SimpleArrowTowerlvl1::create());
            stepSeconds(0.6f); // built
            const Vec2 pass = kSpotAt + Vec2(c.across.x * offset, c.across.y * offset);
            Wolf* wolf = Wolf::createMonster({pass - c.step * 400, pass + c.step * 900});
            ASSERT_NE(wolf, nullptr);
            wolf->setMaxHp(kHugeHp);
            wolf->setCurrHp(kHugeHp);
            map->addChild(wolf, 10);
            live()->add(wolf);
            const int before = playCount("sound/Sound_ArrowRelease2.wav");
            stepSeconds(7.5f); // out of range after 5.6 s, the last arrow lands, the exit is still far
            shots += playCount("sound/Sound_ArrowRelease2.wav") - before;
            hits += static_cast<int>((kHugeHp - wolf->getCurrHp()) / kLevelOneDamage + 0.5f);
            live()->remove(wolf);
            wolf->removeFromParent();
            spot->removeFromParent();
            stepSeconds(1.0f);
        }
        std::printf("walking %s: %d of %d arrows hit\n", c.way, hits, shots);
        EXPECT_GE(shots, 5 * 2) << c.way;
        EXPECT_GE(hits * 10, shots * 9) << c.way << ": " << hits << " of " << shots;
        allShots += shots;
        allHits += hits;
    }
    std::printf("all ways: %d of %d arrows hit\n", allHits, allShots);
}

} // namespace

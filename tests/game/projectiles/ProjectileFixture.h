#pragma once
// A build spot on the tower test map from which projectiles are fired, with the helpers the projectile
// tests share: a straight short flight, the point that lands a hit rectangle on a monster, and the chance
// rolls of the star upgrades made predictable through the seeded random source.
#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "frame/MyAnimation.h"
#include "projectiles/Bullet.h"
#include "tests/game/towers/TowerFixture.h"

namespace projectile_testing {

class ProjectileTest : public tower_testing::TowerTest {
protected:
    using Vec2 = engine::Vec2;
    static constexpr float kFlight = 0.1f;
    const engine::Vec2 kSpotAt{300, 200};

    void SetUp() override {
        TowerTest::SetUp();
        // The totems' pictures, and the explosions and totem rises, which take their time.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common_spritesheet_16_na_2_IPAD2-hd.plist");
        MyAnimation::getInstance()->init_ArtilleryTower();
        MyAnimation::getInstance()->init_TotemTower();
        spot = addSpot(1, kSpotAt);
    }
    // Adds `shot` to the spot, aimed at the live monsters, sends it on a straight 0.1 s flight to `to` (spot
    // space) and starts it.
    template <typename T> engine::RefPtr<T> launch(T* shot, Vec2 to) {
        engine::RefPtr<T> kept(shot);
        shot->setTargets(live());
        spot->addChild(shot);
        shot->setBulletAction(engine::Spawn::create(engine::MoveTo::create(kFlight, to)));
        shot->shoot();
        return kept;
    }
    // A point whose hit rectangle (from the projectile's position, up and right) covers the monster.
    Vec2 onto(const BaseMonster* m) const { return m->body->getPosition() - kSpotAt - Vec2(5, 2); }
    // The monster's place in the spot's space.
    Vec2 at(const BaseMonster* m) const { return m->body->getPosition() - kSpotAt; }
    // Seeds the random source so that the next roll of 0 to `max` gives `wanted`; false when no seed below
    // 1000 does.
    static bool nextRollIs(int max, int wanted) {
        for (uint32_t seed = 1; seed < 1000; ++seed) {
            engine::Random::getInstance().seed(seed);
            if (engine::randomInt(0, max) != wanted) continue;
            engine::Random::getInstance().seed(seed);
            return true;
        }
        return false;
    }

    // How many chance rolls have been logged so far.
    size_t rollsLogged() const {
        size_t n = 0;
        for (const std::string& line : capturedLog())
            if (line.find("ran ") != std::string::npos) ++n;
        return n;
    }

    murn::Terrain* spot = nullptr;
};

} // namespace projectile_testing

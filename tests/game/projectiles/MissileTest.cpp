// Missiles: the retarget rule at 20 %, the hit on the target wherever it walked, a target that died in
// flight, no target at all, and the picture's turn along the flight.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/GameManager.h"
#include "projectiles/Missile.h"
#include "tests/game/projectiles/ProjectileFixture.h"

namespace {

using engine::Vec2;
using projectile_testing::ProjectileTest;

// Fires real missiles from the spot at monsters placed around it; the flight is then stepped by
// each test, so that it can move or kill the target on the way.
class MissileTest : public ProjectileTest {
protected:
    // A missile on the spot fired from `start` at `target`.
    engine::RefPtr<Missile> fire(BaseMonster* target, Vec2 start = Vec2(0, 40)) {
        // Held from the start, since a missile without a target leaves the spot inside shoot and
        // is still examined afterwards.
        engine::RefPtr<Missile> missile(Missile::create());
        missile->setTargets(live());
        spot->addChild(missile.get());
        missile->setPosition(start);
        fired = missile->shoot(target, start);
        return missile;
    }
    // Shows `percent` on the monster's life bar.
    static void showLife(BaseMonster* m, float percent) {
        // Hit points and bar are set together so that they agree: 20 % of 100 is 20 hit points on
        // a bar at 20.
        m->setCurrHp(m->getMaxHp() * percent / 100);
        m->getHpBar()->setPercentage(percent);
    }
    // What the last shoot returned, kept here because fire hands back the missile itself.
    bool fired = false;
};

TEST_F(MissileTest, ANearlyDeadTargetIsPassedOverForTheFirstHealthierOne) {
    BaseMonster* weak = addMonster(kSpotAt + Vec2(300, 0), 100);
    BaseMonster* atTwenty = addMonster(kSpotAt + Vec2(-300, 0), 100);
    BaseMonster* hidden = addMonster(kSpotAt + Vec2(0, 300), 100);
    // Last in the list, so the choice has to pass over the weak one, the one at 20 % and the
    // hidden one to get here.
    BaseMonster* healthy = addMonster(kSpotAt + Vec2(0, -300), 100);
    // Its life is full, so only the targetable flag can rule it out.
    hidden->setAttackByTower(false);
    showLife(atTwenty, 20);
    showLife(weak, 19.9f);
    engine::RefPtr<Missile> missile(Missile::create());
    missile->setTargets(live());
    EXPECT_EQ(missile->chooseTarget(weak), healthy) << "a candidate at exactly 20 % is not taken";
    EXPECT_EQ(missile->chooseTarget(atTwenty), atTwenty) << "a target at exactly 20 % is kept";
    // Now no targetable monster is above 20 %, which leaves the choice nothing to switch to.
    showLife(healthy, 20);
    EXPECT_EQ(missile->chooseTarget(weak), weak) << "nobody healthier: the target stays";
    EXPECT_EQ(missile->chooseTarget(nullptr), nullptr);
}

TEST_F(MissileTest, TheTargetLosesAHundredLessArmourWhereverItWalked) {
    // Armour 20 takes its share off the blow of 100: 300 - 80 leaves 220.
    BaseMonster* m = addMonster(kSpotAt + Vec2(200, 100), 300, 20);
    auto missile = fire(m);
    ASSERT_TRUE(fired);
    EXPECT_EQ(missile->getPosition(), Vec2(0, 40)) << "the node stays at the start";
    stepSeconds(0.5f);
    // Moved to the far side of the spot in mid-flight; the blow must follow the monster, while the
    // picture keeps its course.
    m->body->setPosition(kSpotAt + Vec2(-200, -100));
    stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 220);
    EXPECT_EQ(playCount("sound/Sound_Bomb1.wav"), 1);
    EXPECT_EQ(device->vibrations.size(), 1u);
    // The picture's position is relative to the missile node: the aim (200, 100) less the start
    // (0, 40) is (200, 60).
    EXPECT_EQ(missile->getSprite()->getPosition(), Vec2(200, 60)) << "the picture flew to where it aimed";
    EXPECT_EQ(missile->getParent(), spot) << "the explosion plays first";
    stepSeconds(1.0f);
    EXPECT_EQ(missile->getParent(), nullptr);

    // 50 hit points are few, but they are its full life, so the 20 % rule does not pass it over.
    BaseMonster* weak = addMonster(kSpotAt + Vec2(200, 100), 50, 0);
    live()->remove(m);
    fire(weak);
    stepSeconds(1.05f);
    EXPECT_EQ(weak->getState(), kStateDead) << "a kill explodes the monster";
}

TEST_F(MissileTest, ATargetDeadInFlightTakesNothingButTheMissileStillExplodes) {
    BaseMonster* m = addMonster(kSpotAt + Vec2(200, 100), 300, 0);
    auto missile = fire(m);
    stepSeconds(0.5f);
    m->death();
    stepSeconds(0.55f);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 0);
    // The bomb sound belongs to the blow, which a dead target does not get; the vibration belongs
    // to the explosion and still comes.
    EXPECT_EQ(playCount("sound/Sound_Bomb1.wav"), 0);
    EXPECT_EQ(device->vibrations.size(), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(missile->getParent(), nullptr);
}

TEST_F(MissileTest, WithoutATargetNothingFliesAndTheMissileGoes) {
    auto missile = fire(nullptr);
    EXPECT_FALSE(fired);
    EXPECT_EQ(missile->getParent(), nullptr);
    // Longer than the 1.05 s in which the other tests see a missile arrive, so a late explosion
    // would be noticed.
    stepSeconds(1.5f);
    EXPECT_TRUE(device->vibrations.empty());
}

TEST_F(MissileTest, ThePictureTurnsAlongTheFlight) {
    struct Case {
        Vec2 flight;
        float rotation;
    };
    // Positive rotation is clockwise while y points up, so a flight straight up gives -90 and one
    // up and left -135. A flight of no length has no direction and must give 0, not NaN.
    const Case cases[] = {{{10, 0}, 0}, {{0, 10}, -90}, {{0, -10}, 90}, {{-10, 10}, -135}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        const float r = Missile::rotationFor(c.flight);
        EXPECT_FALSE(std::isnan(r));
        EXPECT_NEAR(r, c.rotation, 1e-3) << c.flight.x << "," << c.flight.y;
    }
    // 180 and -180 are the same direction, so either sign is accepted.
    EXPECT_NEAR(std::fabs(Missile::rotationFor(Vec2(-10, 0))), 180, 1e-3);

    // From the start (0, 40) to (0, 140) in spot space the flight is straight up.
    BaseMonster* m = addMonster(kSpotAt + Vec2(0, 140), 300);
    auto missile = fire(m);
    EXPECT_NEAR(missile->getSprite()->getRotation(), -90, 1e-3);
}

} // namespace

// The mech's slick and the totem tower's spirit totems: their reach, the slow and its timing, the red
// totem's blast after its rise, and how long each lies before it goes.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "projectiles/RedTotem.h"
#include "projectiles/Shit.h"
#include "projectiles/VioletTotem.h"
#include "tests/game/projectiles/ProjectileFixture.h"

namespace {

using engine::Vec2;
using projectile_testing::ProjectileTest;

// Covers objects that act on the ground around them. They differ in when they act: the slick
// inside shoot, the violet totem by the next frame, the red one only after its rise.
class SlickAndTotemTest : public ProjectileTest {
protected:
    // A totem takes its place from shoot, unlike the slick, which has to be positioned beforehand.
    // Targets and parent are set first, so both are there when it starts.
    template <typename T> engine::RefPtr<T> plant(T* totem, Vec2 where) {
        engine::RefPtr<T> kept(totem);
        totem->setTargets(live());
        spot->addChild(totem);
        totem->shoot(where);
        return kept;
    }
};

TEST_F(SlickAndTotemTest, TheSlickSlowsWhoIsWithinAHundredOnceForThreeSeconds) {
    const Vec2 drop(40, -20);
    BaseMonster* edge = addMonster(kSpotAt + drop + Vec2(60, 80), 100); // exactly 100
    // A hundredth beyond the reach; together with the monster at exactly 100 it shows that the
    // limit itself counts as inside.
    BaseMonster* outside = addMonster(kSpotAt + drop + Vec2(100.01f, 0), 100);
    BaseMonster* slowed = addMonster(kSpotAt + drop, 100);
    const float speed = edge->getRunSpeed();
    // Slowed before the slick lands, at its very centre, so a second slow put on top of the first
    // would change the speed noted below.
    slowed->slowRunSpeed(5.0f, 1.0f);
    const float slowedSpeed = slowed->getRunSpeed();

    engine::RefPtr<Shit> slick(Shit::create());
    slick->setTargets(live());
    spot->addChild(slick.get());
    slick->setPosition(drop);
    slick->shoot();
    // No frame has been stepped since shoot, so the slow is applied within that call.
    EXPECT_FLOAT_EQ(edge->getRunSpeed(), speed - 15);
    EXPECT_FLOAT_EQ(outside->getRunSpeed(), speed);
    EXPECT_FLOAT_EQ(slowed->getRunSpeed(), slowedSpeed) << "a running slow is kept unchanged";

    // A monster walking onto it later is not slowed.
    BaseMonster* late = addMonster(kSpotAt + drop, 100);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(late->getRunSpeed(), speed);

    // 3.1 s in all, just past both the 3 s slow and the slick's own 2 + 1 s.
    stepSeconds(2.1f);
    EXPECT_FLOAT_EQ(edge->getRunSpeed(), speed) << "the slow ends after 3 s";
    EXPECT_EQ(slick->getParent(), nullptr) << "2 s lying and 1 s fading";
}

TEST_F(SlickAndTotemTest, ASlickOnNobodyStillLiesAndFades) {
    engine::RefPtr<Shit> slick(Shit::create());
    slick->setTargets(live());
    spot->addChild(slick.get());
    slick->shoot();
    // Half-way through the fade, which runs from 2 s to 3 s: still on the spot but already paler.
    stepSeconds(2.5f);
    EXPECT_EQ(slick->getParent(), spot);
    EXPECT_LT(slick->getSprite()->getOpacity(), 255);
    stepSeconds(0.6f);
    EXPECT_EQ(slick->getParent(), nullptr);
}

TEST_F(SlickAndTotemTest, TheRedTotemBlastsAHundredWithinEightyAfterItsRise) {
    const Vec2 where(-60, 30);
    // With armour 50 counted, the blow would be 50 and leave 100; the 50 left below shows the full
    // 100 was taken.
    BaseMonster* edge = addMonster(kSpotAt + where + Vec2(0, 80), 150, 50);
    BaseMonster* outside = addMonster(kSpotAt + where + Vec2(80.01f, 0), 150);
    // Its 90 hit points are fewer than the blow of 100.
    BaseMonster* killed = addMonster(kSpotAt + where, 90);
    auto totem = plant(RedTotem::create(), where);
    EXPECT_EQ(totem->getPosition(), where);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 150) << "nothing before the rise has played";
    // The rise ends between 1.0 s and 1.3 s; by then the blast has struck and the totem has gone.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 50) << "armour does not enter";
    EXPECT_FLOAT_EQ(outside->getCurrHp(), 150);
    EXPECT_EQ(killed->getState(), kStateDead);
    EXPECT_EQ(totem->getParent(), nullptr);
}

TEST_F(SlickAndTotemTest, TheVioletTotemSlowsWithinFiftyAtOnceThenGoes) {
    const Vec2 where(60, -30);
    BaseMonster* edge = addMonster(kSpotAt + where + Vec2(30, -40), 100); // exactly 50
    BaseMonster* outside = addMonster(kSpotAt + where + Vec2(0, 50.01f), 100);
    const float speed = edge->getRunSpeed();
    auto totem = plant(VioletTotem::create(), where);
    // One frame is enough for the slow to show, well before the rise is over.
    step();
    EXPECT_FLOAT_EQ(edge->getRunSpeed(), speed - 10);
    EXPECT_FLOAT_EQ(outside->getRunSpeed(), speed);
    // This totem only slows: even a monster in reach keeps its full life.
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 100);
    // Past the totem's 2.9 s, by which time the slow of 10 has run out as well.
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(edge->getRunSpeed(), speed);
    EXPECT_EQ(totem->getParent(), nullptr) << "gone after its 2.9 s rise";
}

} // namespace

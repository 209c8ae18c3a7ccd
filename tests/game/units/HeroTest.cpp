// The heroes: move orders and the formation of the followers, the search, regeneration only while idle,
// death and respawn, experience and levels, each skill's reach, damage and timing, and what a dead or
// casting hero refuses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SceneDump.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"
#include "tests/game/towers/TowerFixture.h"
#include "units/Dravick.h"
#include "units/Feyrand.h"
#include "units/Kestrun.h"
#include "units/Ombrel.h"
#include "units/Orrisen.h"
#include "units/SkillReinforce1.h"
#include "units/SkillReinforce2.h"
#include "units/Test.h"
#include "units/Valdrin.h"
#include "units/ValdrinWave.h"

namespace {

using engine::Vec2;

// Puts real heroes on the tower fixture's map and checks their orders, fights, skills and growth
// by stepping the clock. SetUp loads the hero sheets and builds the animations before a hero is
// created. A typical test makes a hero, waits two seconds, raises its level if needed, adds
// monsters, then casts or gives an order and reads the results. Monsters made through monsterAt()
// stay referenced in `kept`, so their hit points can be read after they have left the map. Tests
// that loop over heroes remove the hero, and where needed its soldiers and the live list, before
// the next pass.
class HeroTest : public tower_testing::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        MyAnimation::getInstance()->init();
        // Heroes four and five use the same frame names, so after this loop a shared name gives
        // the picture of whichever sheet was loaded last.
        for (const HeroRow& row : hero_stats::kRows)
            engine::SpriteFrameCache::getInstance()->reloadSpriteFramesWithFile(row.sheet);
        MyAnimation* animations = MyAnimation::getInstance();
        animations->init_HeroKestrun();
        animations->init_HeroValdrin();
        animations->init_HeroDravick();
        animations->init_HeroOrrisen();
        animations->init_HeroFeyrand();
    }
    // Hands back the same type it was given, so a caller can create, place and keep a hero of the
    // concrete class in one expression.
    template <typename T> T* place(T* hero) {
        map->addChild(hero, 99);
        return hero;
    }
    BaseHero* make(HeroName name, Vec2 at) {
        switch (name) {
        case kHeroKestrun:
            return place(Kestrun::createKestrun(at));
        case kHeroValdrin:
            return place(Valdrin::createValdrin(at));
        case kHeroDravick:
            return place(Dravick::createDravick(at));
        case kHeroOrrisen:
            return place(Orrisen::createOrrisen(at));
        // Any name not listed above gives Feyrand, so the prototypes cannot be made here and have
        // to go through place() directly.
        default:
            return place(Feyrand::createFeyrand(at));
        }
    }
    // Raises the level without touching experience from kills. The target must not exceed the
    // hero's top level: there heroLevelUp() leaves the level as it is and the loop would not end.
    static void raiseTo(BaseHero* hero, int level) {
        while (hero->getLevel() < static_cast<float>(level))
            hero->heroLevelUp();
    }
    // A monster of `hp` standing at `at` that hits with `force`.
    BaseMonster* monsterAt(Vec2 at, float hp, float force = 0) {
        BaseMonster* monster = addMonster(at, hp);
        monster->setForce(force);
        // Kept, so that a test can read a monster that died and left the map.
        kept.pushBack(monster);
        return monster;
    }
    engine::RefVector<BaseMonster> kept;
};

TEST_F(HeroTest, MoveOrdersFaceTheTargetWalkAtOneHundredAndEndIdle) {
    BaseHero* hero = make(kHeroValdrin, Vec2(300, 300));
    stepSeconds(2);
    hero->runToLocation(Vec2(300, 400));
    EXPECT_EQ(hero->getState(), kHeroRunning);
    // Straight up: the hero faces left.
    EXPECT_TRUE(hero->getBody()->isFlippedX());
    // The walk is 100 points long, so at 100 points a second the hero is still under way at 0.9
    // seconds and has arrived by 1.1.
    stepSeconds(0.9f);
    EXPECT_EQ(hero->getState(), kHeroRunning);
    stepSeconds(0.2f);
    EXPECT_EQ(hero->getPosition(), Vec2(300, 400));
    EXPECT_EQ(hero->getState(), kHeroIdle);
    hero->runToLocation(Vec2(500, 400));
    EXPECT_FALSE(hero->getBody()->isFlippedX());
}

TEST_F(HeroTest, KestrunsFollowersTakeTheFormationAroundTheDestinationAndTheDeadStay) {
    auto* hero = static_cast<Kestrun*>(make(kHeroKestrun, Vec2(300, 300)));
    stepSeconds(2);
    // Level four is the lowest tested level that gives three followers, enough for two living ones
    // and one dead.
    raiseTo(hero, 4);
    ASSERT_TRUE(hero->skill());
    stepSeconds(3);
    ASSERT_EQ(hero->getFollowerCount(), 3);
    ASSERT_EQ(hero->getFollowers().size(), 3u);
    for (BaseSoldier* soldier : hero->getFollowers())
        EXPECT_EQ(soldier->getMaxHp(), 70);
    BaseSoldier* dead = hero->getFollowers().at(2);
    // The follower is marked dead by hand, both hit points and state, without a fight.
    dead->setCurrHp(0);
    dead->setState(kSoldierDead);
    const Vec2 deadAt = dead->getPosition();
    hero->runToLocation(Vec2(500, 300));
    // The places are offsets from the destination: (35, 30), (-35, 30) and (0, -50). The dead
    // follower is given its place as well, but must not walk there, so its location and its
    // position differ from here on.
    EXPECT_EQ(hero->getFollowers().at(0)->getLocation(), Vec2(535, 330));
    EXPECT_EQ(hero->getFollowers().at(1)->getLocation(), Vec2(465, 330));
    EXPECT_EQ(dead->getLocation(), Vec2(500, 250));
    stepSeconds(4);
    EXPECT_EQ(hero->getFollowers().at(0)->getPosition(), Vec2(535, 330));
    EXPECT_EQ(dead->getPosition(), deadAt);
}

TEST_F(HeroTest, KestrunSummonsByLevelAndASecondCastReplacesTheFirstSoldiers) {
    struct Case {
        int level;
        int count;
        float hp;
    };
    // Hit points per soldier do not simply rise with the level: they fall from 80 to 70 at level
    // eight, when the fourth soldier joins.
    for (const Case& c : {Case{1, 2, 65}, Case{4, 3, 70}, Case{6, 3, 80}, Case{8, 4, 70}, Case{10, 5, 75}}) {
        SCOPED_TRACE(c.level);
        auto* hero = static_cast<Kestrun*>(make(kHeroKestrun, Vec2(300, 300)));
        stepSeconds(2);
        raiseTo(hero, c.level);
        ASSERT_TRUE(hero->skill());
        stepSeconds(3);
        EXPECT_EQ(hero->getFollowerCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            // The soldiers are children of the map under consecutive tags starting at
            // kFirstSoldierTag, so they can be found without going through the hero.
            auto* soldier = dynamic_cast<BaseSoldier*>(map->getChildByTag(Kestrun::kFirstSoldierTag + i));
            ASSERT_NE(soldier, nullptr);
            EXPECT_EQ(soldier->getMaxHp(), c.hp);
        }
        if (c.level == 1) {
            const Vec2 first = map->getChildByTag(Kestrun::kFirstSoldierTag)->getPosition();
            EXPECT_NEAR(first.x, 325, 0.02);
            EXPECT_EQ(first.y, 330);
            BaseSoldier* firstSoldier = hero->getFollowers().at(0);
            ASSERT_TRUE(hero->skill());
            // The first cast's soldiers are gone at once, and no longer followers.
            EXPECT_EQ(firstSoldier->getParent(), nullptr);
            // The old followers go at the moment of the cast while the new ones arrive later, so
            // in between the hero has none.
            EXPECT_EQ(hero->getFollowers().size(), 0u);
            stepSeconds(3);
            EXPECT_EQ(hero->getFollowers().size(), 2u);
        }
        hero->removeFromParent();
        // Removing the hero does not remove its soldiers, which belong to the map. Five tags cover
        // the largest summons, at level ten.
        for (int tag = Kestrun::kFirstSoldierTag; tag < Kestrun::kFirstSoldierTag + 5; ++tag)
            map->removeChildByTag(tag);
    }
}

TEST_F(HeroTest, TheSearchTakesTheFirstFreeGroundMonsterStrictlyWithin50) {
    BaseHero* hero = make(kHeroValdrin, Vec2(300, 300));
    // Each monster ahead of the expected one in the list fails for its own reason, this one by
    // standing at exactly 50 and the flyer by its flag. The one at 5 points loses merely by being
    // added last.
    BaseMonster* atFifty = monsterAt(Vec2(350, 300), 100);
    BaseMonster* flyer = monsterAt(Vec2(310, 300), 100);
    flyer->setAttackBySoldier(false);
    BaseMonster* farther = monsterAt(Vec2(340, 300), 100);
    BaseMonster* nearer = monsterAt(Vec2(305, 300), 100);
    // The search is called directly, so the result does not depend on when the hero's own tick
    // comes.
    hero->checkNearestMonster();
    EXPECT_EQ(hero->getNearestMonster(), farther);
    EXPECT_TRUE(farther->isEngagedBy(hero));
    EXPECT_FALSE(atFifty->getIsAttacking());
    EXPECT_FALSE(nearer->getIsAttacking());
}

TEST_F(HeroTest, KestrunsMeleeFollowsTheChargeAndTheArmourAndTheKillGivesExperience) {
    BaseHero* hero = make(kHeroKestrun, Vec2(300, 300));
    BaseMonster* thug = monsterAt(Vec2(330, 300), 35, 8);
    // No blow on ticks 1 and 2, blows of 14 on ticks 3, 5 and 7; 6.4 taken on each of the 7 ticks.
    std::vector<float> monsterHp;
    float heroHp = hero->getCurrHp();
    for (int frame = 0; frame < 60 * 12 && thug->getCurrHp() > 0; ++frame) {
        step();
        // A loss of hit points on the hero marks a tick, since the thug strikes on all of them.
        // Watching the thug instead would miss the ticks on which it takes nothing.
        if (hero->getCurrHp() < heroHp) {
            heroHp = hero->getCurrHp();
            monsterHp.push_back(thug->getCurrHp());
        }
    }
    // The last blow of 14 meets 7 hit points and the total stops at 0, not at -7.
    EXPECT_EQ(monsterHp, (std::vector<float>{35, 35, 21, 21, 7, 7, 0}));
    // The armour takes a fifth off each blow, 8 * 0.8 = 6.4, and the thug still strikes in the
    // exchange that kills it, so seven wounds add up to 44.8.
    EXPECT_FLOAT_EQ(hero->getCurrHp(), 400 - 7 * 6.4f);
    // Experience is 0.7 of the monster's full hit points, 0.7 * 35, and not of what the last blow
    // took.
    EXPECT_FLOAT_EQ(hero->getCurrEXP(), 24.5f);
    EXPECT_EQ(hero->getLocation(), hero->getPosition());
}

TEST_F(HeroTest, RegenerationRunsOnlyWhileIdleAndStopsAtTheMaximum) {
    BaseHero* hero = make(kHeroKestrun, Vec2(300, 300));
    stepSeconds(2);
    hero->setCurrHp(399.5f);
    // The short walk of 10 points takes about 0.1 seconds and starts the idle wait afresh, so the
    // first gain comes a little after three seconds.
    hero->runToLocation(Vec2(310, 300));
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(hero->getCurrHp(), 399.5f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(hero->getCurrHp(), 400);
    // A move order stops it: the walk is no idle time.
    hero->setCurrHp(300);
    // 590 points take 5.9 seconds at walking pace, so the hero is still on its way when its hit
    // points are read.
    hero->runToLocation(Vec2(900, 300));
    stepSeconds(3.5f);
    EXPECT_FLOAT_EQ(hero->getCurrHp(), 300);
}

TEST_F(HeroTest, ADeadHeroRefusesOrdersAndSkillsAndRespawnsAtItsPointAtLevelOne) {
    BaseHero* hero = make(kHeroValdrin, Vec2(300, 300));
    stepSeconds(2);
    // Raised first, so that the level-one figures after the respawn prove a reset.
    raiseTo(hero, 7);
    BaseMonster* brute = monsterAt(hero->getPosition() + Vec2(20, 0), 100000, 100000);
    stepSeconds(1.5f);
    // A fallen hero still points to its last monster although that monster is free again, so a set
    // pointer does not mean that the engagement holds.
    ASSERT_EQ(hero->getNearestMonster(), brute);
    ASSERT_TRUE(hero->isDead());
    EXPECT_EQ(hero->getCurrHp(), 0);
    EXPECT_FALSE(brute->getIsAttacking());
    // Orders and skills while dead are refused: the respawn still comes.
    hero->runToLocation(Vec2(100, 100));
    EXPECT_FALSE(hero->skill());
    EXPECT_TRUE(hero->isDead());
    brute->setCurrHp(0);
    // The brute has to be gone before the respawn, or it could kill the hero again near its point.
    live()->remove(brute);
    stepSeconds(15.0f);
    EXPECT_TRUE(hero->isDead());
    stepSeconds(1.5f);
    EXPECT_FALSE(hero->isDead());
    // The refused order to (100, 100) has not moved the respawn point, which is where the hero was
    // created.
    EXPECT_EQ(hero->getPosition(), Vec2(300, 300));
    EXPECT_EQ(hero->getMaxHp(), 420);
    EXPECT_EQ(hero->getCurrHp(), 420);
    EXPECT_EQ(hero->getForce(), 14);
    EXPECT_EQ(hero->getArmor(), 20);
    EXPECT_EQ(hero->getLevel(), 1);
    EXPECT_EQ(hero->getCurrEXP(), 0);
    EXPECT_EQ(hero->getNeededExp(), 500);
    EXPECT_TRUE(hero->getHpBarBg()->isVisible());
}

// From its fall to the end of its birth animation at home a hero is in state 3, then idle (4); it never shows
// the created state 0 on the way, and it is no longer dead (orders, skill) from its respawn on.
TEST_F(HeroTest, ARespawningHeroStaysDeadUntilItsBirthEndsThenGoesIdle) {
    for (HeroName name : {kHeroKestrun, kHeroValdrin, kHeroDravick, kHeroOrrisen, kHeroFeyrand}) {
        SCOPED_TRACE(name);
        BaseHero* hero = make(name, Vec2(300, 300));
        stepSeconds(2);
        BaseMonster* brute = monsterAt(hero->getPosition() + Vec2(20, 0), 100000, 100000);
        stepSeconds(1.5f);
        ASSERT_TRUE(hero->isDead());
        brute->setCurrHp(0);
        live()->remove(brute);
        // Holds one entry for each change of state, so even a state that lasts a single frame
        // would show up in the comparison below.
        std::vector<int> states{hero->getState()};
        bool bornAgain = false;
        // Ends once the hero has respawned and is idle; the limit of 25 seconds keeps a hero that
        // never returns from hanging the test.
        for (int frame = 0; frame < 60 * 25 && !(bornAgain && hero->getState() == kHeroIdle); ++frame) {
            step();
            if (hero->getState() != states.back()) states.push_back(hero->getState());
            // isDead() and the state part ways here: the flag drops at the respawn while the state
            // stays kHeroDead until the birth ends. Code that wants to know whether a hero takes
            // orders must ask isDead().
            if (!hero->isDead() && !bornAgain) {
                bornAgain = true;
                EXPECT_EQ(hero->getState(), kHeroDead) << "it takes orders from its respawn on, still in state 3";
            }
        }
        EXPECT_TRUE(bornAgain);
        EXPECT_EQ(states, (std::vector<int>{kHeroDead, kHeroIdle}));
        hero->removeFromParent();
    }
}

TEST_F(HeroTest, LevelsFollowTheExperienceTableAndEachHerosGrowth) {
    struct Case {
        HeroName hero;
        float hp, force, armour, runSpeed;
    };
    // Valdrin, for example, starts at 420 hit points and a force of 14, so nine level-ups add 180
    // and 18, on average 20 and 2 for each.
    const Case atTen[] = {{kHeroKestrun, 580, 41, 65, 16},
                          {kHeroValdrin, 600, 32, 85, 17},
                          {kHeroDravick, 720, 38, 45, 15},
                          {kHeroOrrisen, 440, 42.5f, 30, 18},
                          {kHeroFeyrand, 500, 48, 36, 18}};
    for (const Case& c : atTen) {
        SCOPED_TRACE(c.hero);
        BaseHero* hero = make(c.hero, Vec2(300, 300));
        // One kill brings one level at most, and experience beyond the need is lost.
        hero->gainExp(2800);
        EXPECT_EQ(hero->getLevel(), 2);
        EXPECT_EQ(hero->getCurrEXP(), 0);
        EXPECT_EQ(hero->getNeededExp(), 750);
        EXPECT_FLOAT_EQ(hero->getHpBar()->getPercentage(), hero->getCurrHp() / hero->getMaxHp() * 100);
        raiseTo(hero, 10);
        EXPECT_EQ(hero->getMaxHp(), c.hp);
        EXPECT_FLOAT_EQ(hero->getForce(), c.force);
        EXPECT_FLOAT_EQ(hero->getArmor(), c.armour);
        EXPECT_EQ(hero->getRunSpeed(), c.runSpeed);
        EXPECT_EQ(hero->getNeededExp(), 12000);
        EXPECT_EQ(hero->getCurrEXP(), 2500);
        EXPECT_TRUE(hero->getIsMaxLevel());
        // More than the 12000 still shown as needed, yet the level stays at ten.
        hero->gainExp(20000);
        EXPECT_EQ(hero->getLevel(), 10);
        hero->removeFromParent();
    }
}

TEST_F(HeroTest, DravicksStompReachesEightyAndGrowsWithTheLevel) {
    auto* hero = static_cast<Dravick*>(make(kHeroDravick, Vec2(300, 300)));
    stepSeconds(2);
    // The stomp's edge is inclusive: 80 points away is hit and 80.5 is not, unlike the search,
    // which leaves out its limit.
    BaseMonster* atEighty = monsterAt(Vec2(380, 300), 65);
    BaseMonster* beyond = monsterAt(Vec2(300, 380.5f), 65);
    // The stomp reaches flyers, which the hero cannot fight hand to hand. With 66 hit points left
    // at 1, the flyer also shows that the damage at level one is exactly 65.
    BaseMonster* flyer = monsterAt(Vec2(300, 240), 66);
    flyer->setAttackBySoldier(false);
    // Counted before the cast, so any effect node left on the map would spoil the comparison at
    // the end.
    const size_t onMap = map->getChildrenCount();
    ASSERT_TRUE(hero->skill());
    stepSeconds(3);
    EXPECT_EQ(atEighty->getCurrHp(), 0);
    EXPECT_EQ(beyond->getCurrHp(), 65);
    EXPECT_EQ(flyer->getCurrHp(), 1);
    EXPECT_FLOAT_EQ(hero->getCurrEXP(), 0.7f * 65);
    EXPECT_EQ(hero->getState(), kHeroIdle);
    // Every effect of the cast is gone once its sequence ended.
    EXPECT_TRUE(engine::SceneDump::findByClass(map, "StompEffect").empty());
    // The killed monster has left too.
    EXPECT_EQ(map->getChildrenCount(), onMap - 1);
    raiseTo(hero, 3);
    // The damage is 50 plus a bonus: 15 at level one, which gave the 65 above, and 40 at level
    // three.
    EXPECT_EQ(hero->getStompDamageBonus() + 50, 90);
}

TEST_F(HeroTest, TheTwinBlastsHit15WithinOneHundredOfTheHeroWhicheverWayHeFaces) {
    for (HeroName name : {kHeroOrrisen, kHeroFeyrand}) {
        SCOPED_TRACE(name);
        BaseHero* hero = make(name, Vec2(300, 300));
        stepSeconds(2);
        // Even at level ten the blasts deal 15, so unlike the stomp they do not grow with the
        // level.
        raiseTo(hero, 10);
        hero->getBody()->setFlippedX(false);
        // The targets stand 100 points out, twice as far as the search reaches, so no melee blow
        // can mix with the blast. One is in front of the hero and one behind it, and both are hit.
        BaseMonster* weak = monsterAt(Vec2(400, 300), 15);
        BaseMonster* strong = monsterAt(Vec2(200, 300), 16);
        BaseMonster* beyond = monsterAt(Vec2(300, 400.5f), 15);
        const float exp = hero->getCurrEXP();
        ASSERT_TRUE(hero->skill());
        stepSeconds(1.9f);
        EXPECT_EQ(strong->getCurrHp(), 16);
        stepSeconds(0.2f);
        EXPECT_EQ(weak->getCurrHp(), 0);
        EXPECT_EQ(strong->getCurrHp(), 1);
        EXPECT_EQ(beyond->getCurrHp(), 15);
        // A kill by the blast brings no experience here. The value is compared with the one saved
        // before the cast because a hero at level ten does not start from zero.
        EXPECT_EQ(hero->getCurrEXP(), exp);
        // The blast lands between 1.9 and 2.1 seconds after the cast; by then Feyrand is idle
        // again while Orrisen's skill state lasts longer.
        EXPECT_EQ(hero->getState(), name == kHeroOrrisen ? kHeroSkill : kHeroIdle);
        stepSeconds(1.0f);
        EXPECT_EQ(hero->getState(), kHeroIdle);
        live()->clear();
        hero->removeFromParent();
    }
}

TEST_F(HeroTest, ValdrinsWaveHitsEachLiveMonsterOnceAndIsRemovedAtItsEnd) {
    BaseHero* hero = make(kHeroValdrin, Vec2(300, 300));
    stepSeconds(2);
    // Turned to the right, towards the monsters, because the wave is expected to run that way.
    hero->getBody()->setFlippedX(false);
    BaseMonster* inLine = monsterAt(Vec2(400, 290), 100);
    BaseMonster* weak = monsterAt(Vec2(450, 290), 30);
    BaseMonster* above = monsterAt(Vec2(420, 320), 100);
    // A monster that died before the wave passes gives nothing.
    BaseMonster* corpse = monsterAt(Vec2(480, 290), 100);
    ASSERT_TRUE(hero->skill());
    // The wave is on its way but has not reached 480, so the corpse can be taken out ahead of it.
    stepSeconds(2.05f);
    ASSERT_EQ(engine::SceneDump::findByClass(map, "ValdrinWave").size(), 1u);
    corpse->setCurrHp(0);
    live()->remove(corpse);
    stepSeconds(1.0f);
    // One hit of 40; a second would leave 20.
    EXPECT_EQ(inLine->getCurrHp(), 60);
    EXPECT_EQ(weak->getCurrHp(), 0);
    EXPECT_EQ(above->getCurrHp(), 100);
    // The kill pays 0.7 * 30 = 21. A reward for the corpse would show up as extra experience.
    EXPECT_FLOAT_EQ(hero->getCurrEXP(), 0.7f * 30);
    stepSeconds(0.5f);
    EXPECT_TRUE(engine::SceneDump::findByClass(map, "ValdrinWave").empty());
}

TEST_F(HeroTest, AMoveOrderDuringTheSkillDoesNotLoseTheSkill) {
    for (HeroName name : {kHeroValdrin, kHeroDravick, kHeroOrrisen, kHeroKestrun}) {
        SCOPED_TRACE(name);
        BaseHero* hero = make(name, Vec2(300, 300));
        stepSeconds(2);
        BaseMonster* target = monsterAt(Vec2(330, 300), 15);
        stepSeconds(0.5f);
        ASSERT_TRUE(hero->skill());
        EXPECT_FALSE(hero->skill());
        stepSeconds(0.5f);
        // The order falls half a second into the cast, before the effect of the skill has come.
        hero->runToLocation(Vec2(310, 300));
        stepSeconds(4);
        // The flag has to clear even though the cast was interrupted, because a hero that is
        // casting refuses its next skill.
        EXPECT_FALSE(hero->isCasting());
        if (name == kHeroKestrun) {
            // Kestrun's skill summons instead of striking, so its success is read from the
            // followers and not from the target.
            EXPECT_EQ(hero->getFollowers().size(), 2u);
        } else {
            EXPECT_LT(target->getCurrHp(), 15);
        }
        live()->clear();
        hero->removeFromParent();
    }
}

TEST_F(HeroTest, HeroesFourAndFiveShowTheirOwnPicturesUnderTheSameFrameNames) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    cache->reloadSpriteFramesWithFile("hero/hero4.plist");
    engine::Texture2D* orrisen = cache->getSpriteFrameByName("standard/idle/1_001.png")->getTexture();
    cache->reloadSpriteFramesWithFile("hero/hero5.plist");
    engine::Texture2D* feyrand = cache->getSpriteFrameByName("standard/idle/1_001.png")->getTexture();
    EXPECT_NE(orrisen, feyrand);
    cache->reloadSpriteFramesWithFile("hero/hero4.plist");
    // Compared with Feyrand's texture and not with the first Orrisen one, so a reload is free to
    // bring a new texture object.
    EXPECT_NE(cache->getSpriteFrameByName("standard/idle/1_001.png")->getTexture(), feyrand);
}

TEST_F(HeroTest, EveryFollowingSoldierFollowsEachHeroMoveAndLetsItsMonsterGo) {
    EXPECT_EQ(SkillReinforce1::createReinforceSoldier(nullptr, Vec2(100, 100)), nullptr);
    BaseHero* hero = make(kHeroValdrin, Vec2(300, 300));
    stepSeconds(2);
    // Given before the soldiers are created, to show that they react to later moves and do not
    // pick up an order already running.
    hero->runToLocation(Vec2(320, 300));
    SkillReinforce1* first = SkillReinforce1::createReinforceSoldier(hero, Vec2(200, 300));
    SkillReinforce1* second = SkillReinforce1::createReinforceSoldier(hero, Vec2(200, 400));
    SkillReinforce2* stayer = SkillReinforce2::createReinforceSoldier(Vec2(200, 200));
    for (BaseSoldier* soldier : std::initializer_list<BaseSoldier*>{first, second, stayer})
        map->addChild(soldier, 20);
    // The move made before they existed is not followed.
    stepSeconds(1);
    EXPECT_EQ(first->getPosition(), Vec2(200, 300));
    // Ten points from the first soldier and about 100 or more from the others and the hero, so no
    // one else can take it.
    BaseMonster* held = monsterAt(Vec2(210, 300), 1000);
    stepSeconds(1.5f);
    ASSERT_TRUE(held->isEngagedBy(first));
    hero->runToLocation(Vec2(600, 300));
    stepSeconds(8);
    EXPECT_FALSE(held->getIsAttacking());
    EXPECT_EQ(first->getPosition(), Vec2(600, 300));
    // Both followers end on the very point the hero was sent to; the formation offsets apply to
    // Kestrun's own soldiers.
    EXPECT_EQ(second->getPosition(), Vec2(600, 300));
    EXPECT_EQ(stayer->getPosition(), Vec2(200, 200));
}

TEST_F(HeroTest, ThePrototypesStrikeEveryTickEarnExperienceAndComeBack) {
    BaseHero* ombrel = place(Ombrel::createOmbrel(Vec2(300, 300)));
    // The leading :: is needed because inside a test body the plain name Test means the GoogleTest
    // base class.
    BaseHero* test = place(::Test::createTest(Vec2(600, 300)));
    ASSERT_NE(ombrel, nullptr);
    ASSERT_NE(test, nullptr);
    BaseMonster* near = monsterAt(Vec2(320, 300), 1000, 10);
    // The prototypes' experience comes from the monster's gold, half of 30, and not from its hit
    // points as with Kestrun.
    near->setMoney(30);
    BaseMonster* other = monsterAt(Vec2(620, 300), 1000, 10);
    other->setMoney(30);
    stepSeconds(1.1f);
    ASSERT_EQ(ombrel->getNearestMonster(), near);
    ASSERT_EQ(test->getNearestMonster(), other);
    stepSeconds(0.5f);
    // One blow on every tick; armour takes 10 % off Ombrel's wounds, none off Test's.
    EXPECT_EQ(near->getCurrHp(), 1000 - 15);
    EXPECT_FLOAT_EQ(ombrel->getCurrHp(), 300 - 9);
    EXPECT_EQ(other->getCurrHp(), 1000 - 25);
    EXPECT_FLOAT_EQ(test->getCurrHp(), 280 - 10);
    // A kill worth 30 gold gives 15 experience, to both.
    near->setCurrHp(1);
    other->setCurrHp(1);
    stepSeconds(1);
    EXPECT_EQ(ombrel->getCurrEXP(), 15);
    EXPECT_EQ(test->getCurrEXP(), 15);
    raiseTo(test, 5);
    // One level-up past the top changes nothing: five is the highest level for this hero.
    test->heroLevelUp();
    EXPECT_EQ(test->getLevel(), 5);
    EXPECT_TRUE(test->getIsMaxLevel());
    // Test comes back 3 s after its death.
    BaseMonster* brute = monsterAt(test->getPosition() + Vec2(20, 0), 100000, 100000);
    // Long enough for the search and the deadly blow, yet short of the respawn, so the hero is
    // found dead.
    stepSeconds(2.5f);
    ASSERT_TRUE(test->isDead());
    brute->setCurrHp(0);
    live()->remove(brute);
    stepSeconds(3.5f);
    EXPECT_FALSE(test->isDead());
    EXPECT_EQ(test->getLevel(), 1);
    EXPECT_EQ(test->getCurrHp(), 280);
    EXPECT_TRUE(test->getHpBarBg()->isVisible());
}

} // namespace

#include "units/Kestrun.h"

#include "engine/base/Log.h"
#include "units/ReinforceSoldier1.h"
#include "units/ReinforceSoldier2.h"

using engine::Vec2;

namespace {

// The summoning by level: how many soldiers, where (from the hero) and of which look (1 or 2).
struct Summoning {
    float upToLevel;
    int count;
    Vec2 offsets[BaseHero::kMaxFollowers];
    int looks[BaseHero::kMaxFollowers];
};
constexpr Summoning kSummonings[] = {
    {3, 2, {Vec2(25, 30), Vec2(-25, 30)}, {1, 2}},
    {7, 3, {Vec2(35, 30), Vec2(-35, 30), Vec2(0, -50)}, {1, 2, 1}},
    {9, 4, {Vec2(35, 0), Vec2(-35, 0), Vec2(0, 50), Vec2(0, -50)}, {1, 2, 1, 2}},
    {10, 5, {Vec2(35, 30), Vec2(-35, 30), Vec2(0, 60), Vec2(35, -50), Vec2(-35, -50)}, {1, 2, 1, 2, 1}},
};

// The soldiers' hit-point bonus by the level reached; 0 keeps the bonus as it is.
constexpr int kHpBonusByLevel[hero_stats::kMaxLevel + 1] = {0, 0, 0, 0, 20, 25, 30, 20, 0, 25, 25};

} // namespace

Kestrun* Kestrun::createKestrun(Vec2 p) {
    Kestrun* hero = make<Kestrun>(kHeroKestrun, p);
    if (hero) ELOG("kestrun birth");
    return hero;
}

void Kestrun::onLevelReached(int newLevel) {
    if (newLevel >= 0 && newLevel <= hero_stats::kMaxLevel && kHpBonusByLevel[newLevel] > 0)
        reinforceHpBonus = kHpBonusByLevel[newLevel];
}

bool Kestrun::skill() {
    if (isDead() || casting) return false;
    // A step of 0.01 to the side he faces: he stays in place, and the followers go to their places.
    runToLocation(getPosition() + Vec2(body->isFlippedX() ? -0.01f : 0.01f, 0));
    for (BaseSoldier* soldier : followers) {
        // Let the held monster go before the soldier vanishes.
        soldier->releaseMonster();
        soldier->removeFromParentAndCleanup(true);
    }
    // The old soldiers are gone: none of them may be sent walking by a later move.
    followers.clear();
    followerCount = 0;
    const bool started = beginSkill(animationName("_skill1"), 0, [this] { initiateSkill1(); });
    ELOG("test skill kestrun");
    return started;
}

void Kestrun::initiateSkill1() {
    ELOG("initiate skill kestrun");
    followers.clear();
    const Summoning* summoning = &kSummonings[0];
    for (const Summoning& s : kSummonings) {
        summoning = &s;
        if (level <= s.upToLevel) break;
    }
    followerCount = summoning->count;
    const Vec2 at = getPosition();
    for (int i = 0; i < summoning->count; ++i) {
        const Vec2 p = at + summoning->offsets[i];
        BaseSoldier* soldier = nullptr;
        if (summoning->looks[i] == 1)
            soldier = ReinforceSoldier1::createReinforceSoldier(p, "unit");
        else
            soldier = ReinforceSoldier2::createReinforceSoldier(p, "unit");
        if (!soldier) continue;
        soldier->setMaxHp(static_cast<float>(reinforceHpBonus) + kSoldierBaseHp);
        soldier->setCurrHp(static_cast<float>(reinforceHpBonus) + kSoldierBaseHp);
        soldier->setTag(kFirstSoldierTag + i);
        followers.pushBack(soldier);
    }
    if (engine::Node* map = getParent()) {
        for (BaseSoldier* soldier : followers)
            map->addChild(soldier, kSoldierZ);
    }
    ELOG("add unit %d", summoning->count);
    ELOG("soldier number is %ld", static_cast<long>(followers.size()));
    ELOG("stop");
    finishSkill();
}

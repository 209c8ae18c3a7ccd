#pragma once
// The hero table: one row per hero with everything the game knows a hero by (the saved name, the class that
// makes it, its sheet and animations, its HUD portrait and skill, its information-bar name, its level-1
// numbers and growths), and the experience table of the levels. The battle, the HUD, the information bar and
// the hero room all read it.
#include <string>

#include "engine/base/Geometry.h"

class BaseHero;
class MyAnimation;

// The hero kind number; the HUD's hero bar picks the name by it.
enum HeroName : int {
    kHeroOmbrel = 0,
    kHeroTest = 1,
    kHeroKestrun = 3,
    kHeroValdrin = 4,
    kHeroDravick = 5,
    kHeroOrrisen = 6,
    kHeroFeyrand = 7,
};

// The hero's state; the per-frame step shows the animation of each.
enum HeroState : int {
    kHeroCreated = 0,
    kHeroRunning = 1,
    kHeroFighting = 2,
    kHeroDead = 3,
    kHeroIdle = 4,
    kHeroSkill = 5,
};

struct HeroRow {
    HeroName heroName;
    // The name the hero room saves and the battle reads.
    const char* savedName;
    // Makes the hero at its home on the map; null when it cannot be made.
    BaseHero* (*make)(engine::Vec2 home);
    // The name its information bar shows.
    const char* barName;
    // Written to the log when the battle places the hero; null for none.
    const char* spawnLog;
    // The animations of its own, registered from its sheet; null for none.
    void (MyAnimation::*animations)();
    // The HUD's skill title and frames; the prototype heroes have none (no portrait, no skill button).
    const char* skillTitle;
    const char* sheet;
    // The animations are "<prefix>_idle", "<prefix>_runHorse", ...
    const char* prefix;
    const char* bodyFrame;
    const char* birthAnimation;
    const char* activeFrame;
    const char* inactiveFrame;
    const char* skillButtonFrame;
    float maxHp;
    float force;
    float armor;
    float runSpeed;
    float attSpeed;
    float regenSpeed;
    float respawnTime;
    float hpGrowth;
    float forceGrowth;
    float armorGrowth;
    float level5RunSpeed;
    // Experience of a melee kill: a flat amount, or 0 for 0.7 of the monster's maximum hit points.
    float killExp;
    // The armour growth counts `armourFactorLow` times on the steps to levels below `armourSwitchLevel`,
    // `armourFactorHigh` times from it on.
    float armourFactorLow;
    float armourFactorHigh;
    int armourSwitchLevel;
    // The fight stops the regeneration tick.
    bool fightStopsRegeneration;
    // A level-up first stops the running animation.
    bool levelUpStopsAnimation;
    // The prototype heroes differ in these: five levels, one blow every tick, the full blow of the
    // monster, experience of half the monster's gold, their own death animation and no mounted look.
    int maxLevel = 10;
    bool chargedBlows = true;
    bool armourReducesBlows = true;
    bool halfGoldExp = false;
    const char* deathAnimation = nullptr;
    bool mounted = true;

    // Whether the HUD shows a portrait and a skill button for the hero.
    bool hasPortrait() const { return activeFrame[0] != '\0'; }
};

namespace hero_stats {

constexpr int kMaxLevel = 10;
constexpr float kStartNeededExp = 500;
// What one step adds to the experience needed, by the level it starts from (1 to 9).
constexpr float kNeededExpIncrement[kMaxLevel] = {0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000, 2500};
// The experience the hero has after the step to level 10.
constexpr float kMaxLevelExp = 2500;
constexpr float kKillExpFactor = 0.7f;

// The five heroes of the hero room, then the two prototypes (drawn with the death knight's and the
// assassin's art), which the battle places for their saved names but the HUD offers no portrait for.
constexpr int kHeroCount = 7;
extern const HeroRow kRows[kHeroCount];

// The row of a hero kind, or null.
const HeroRow* find(int heroName);
// The row of a saved name (compared exactly), or null.
const HeroRow* findSaved(const std::string& savedName);
// The hero's sheet (its pictures replacing those of any hero drawn before under the same frame names) and
// its animations, loaded before anything draws the hero.
void loadArt(const HeroRow& row);

} // namespace hero_stats

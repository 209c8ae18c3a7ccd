#pragma once
// The hero roster: the level-1 numbers, growths, pictures and HUD frames of the five heroes, and the
// experience table of their levels. One row per hero, indexed through find().
#include <string>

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
    const char* savedName;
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
};

namespace hero_stats {

constexpr int kMaxLevel = 10;
constexpr float kStartNeededExp = 500;
// What one step adds to the experience needed, by the level it starts from (1 to 9).
constexpr float kNeededExpIncrement[kMaxLevel] = {0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000, 2500};
// The experience the hero has after the step to level 10.
constexpr float kMaxLevelExp = 2500;
constexpr float kKillExpFactor = 0.7f;

constexpr HeroRow kRows[] = {
    {kHeroKestrun,
     "KESTRUN",
     "Reinforcement",
     "hero/hero1.plist",
     "Kestrun",
     "kestrun/standard/idle/idle_000.png",
     "Kestrun_skill1",
     "kestrun/active.png",
     "kestrun/inactive.png",
     "kestrun/skill button.png",
     400,
     14,
     20,
     14,
     59,
     10,
     18,
     20,
     3,
     5,
     16,
     0,
     1,
     1,
     0,
     false,
     false},
    {kHeroValdrin,
     "VALDRIN",
     "Saber Strike",
     "hero/hero2.plist",
     "Valdrin",
     "valdrin/standard/idle/idle_001.png",
     "Valdrin_idle",
     "valdrin/active.png",
     "valdrin/inactive.png",
     "valdrin/skill button.png",
     420,
     14,
     20,
     12,
     59,
     6,
     16,
     20,
     2,
     5,
     17,
     0,
     1,
     2,
     7,
     false,
     false},
    {kHeroDravick,
     "DRAVICK",
     "Might Stomp",
     "hero/hero3.plist",
     "Dravick",
     "dravick/standard/idle/idle_001.png",
     "Dravick_idle",
     "dravick/active.png",
     "dravick/inactive.png",
     "dravick/skill button.png",
     450,
     20,
     0,
     10,
     59,
     15,
     20,
     30,
     2,
     5,
     15,
     450,
     1,
     1,
     0,
     true,
     true},
    {kHeroOrrisen,
     "ORRISEN",
     "Fireblast",
     "hero/hero4.plist",
     "Orrisen",
     "standard/idle/1_000.png",
     "Orrisen_idle",
     "orrisen/active.png",
     "orrisen/inactive.png",
     "orrisen/skill button.png",
     260,
     20,
     0,
     14,
     59,
     6,
     16,
     20,
     2.5f,
     5,
     18,
     450,
     0,
     1,
     5,
     false,
     false},
    {kHeroFeyrand,
     "FEYRAND",
     "Spear Thrust",
     "hero/hero5.plist",
     "Feyrand",
     "standard/idle/1_001.png",
     "Feyrand_idle",
     "feyrand/active.png",
     "feyrand/inactive.png",
     "feyrand/skill button.png",
     320,
     21,
     0,
     14,
     65,
     6,
     16,
     20,
     3,
     4,
     18,
     450,
     1,
     1,
     0,
     false,
     false},
};

// The two prototype heroes, drawn with the death knight's and the assassin's art. The battle places them
// for their saved names; the HUD offers no portrait or skill for them.
constexpr HeroRow kPrototypeRows[] = {
    {kHeroOmbrel, "OMBREL",
     "",          "hero/hero1.plist",
     "DK",        "NecromancerDeathKnight_0001.png",
     "DK_birth",  "",
     "",          "",
     300,         15,
     10,          15,
     0,           10,
     3,           20,
     3,           5,
     15,          0,
     1,           1,
     0,           false,
     false,       5,
     false,       true,
     true,        "DK_death",
     false},
    {kHeroTest,
     "TEST",
     "",
     "hero/hero1.plist",
     "Assassin",
     "Soldier_Assassin_0001.png",
     "Assassin_skill1",
     "",
     "",
     "",
     280,
     25,
     10,
     15,
     0,
     10,
     3,
     10,
     8,
     2,
     15,
     0,
     1,
     1,
     0,
     false,
     false,
     5,
     false,
     false,
     true,
     "Assassin_dead",
     false},
};

// The row of a hero kind (the five and the prototypes), or null.
const HeroRow* find(int heroName);
// The row of one of the five heroes by its saved name (compared exactly), or null.
const HeroRow* findSaved(const std::string& savedName);

} // namespace hero_stats

#include "units/HeroStats.h"

#include "engine/assets/SpriteFrameCache.h"
#include "frame/MyAnimation.h"
#include "units/Dravick.h"
#include "units/Feyrand.h"
#include "units/Kestrun.h"
#include "units/Ombrel.h"
#include "units/Orrisen.h"
#include "units/Test.h"
#include "units/Valdrin.h"

namespace hero_stats {

namespace {
template <typename T, T* (*Create)(engine::Vec2)> BaseHero* madeBy(engine::Vec2 home) {
    return Create(home);
}
} // namespace

// Each row: kind, saved name, class, bar name, spawn log; its animations; skill title, sheet, animation
// prefix, body frame, birth animation; portrait frames (selected, not selected) and skill button; then the
// numbers in the order of HeroRow (hit points, force, armour, run speed, attack speed, regeneration, respawn
// time, growths of hit points, force and armour, level-5 run speed, kill experience, armour factors and
// switch level, the two flags, and for the prototypes the tail that differs).
// clang-format off
const HeroRow kRows[kHeroCount] = {
    {kHeroKestrun, "KESTRUN", &madeBy<Kestrun, &Kestrun::createKestrun>, "KESTRUN", "Spawning Kestrun",
     &MyAnimation::init_HeroKestrun,
     "Reinforcement", "hero/hero1.plist", "Kestrun", "kestrun/standard/idle/idle_000.png", "Kestrun_skill1",
     "kestrun/active.png", "kestrun/inactive.png", "kestrun/skill button.png",
     400, 14, 20, 14, 59, 10, 18, 20, 3, 5, 16, 0, 1, 1, 0, false, false},
    {kHeroValdrin, "VALDRIN", &madeBy<Valdrin, &Valdrin::createValdrin>, "VALDRIN", "Spawning Valdrin",
     &MyAnimation::init_HeroValdrin,
     "Saber Strike", "hero/hero2.plist", "Valdrin", "valdrin/standard/idle/idle_001.png", "Valdrin_idle",
     "valdrin/active.png", "valdrin/inactive.png", "valdrin/skill button.png",
     420, 14, 20, 12, 59, 6, 16, 20, 2, 5, 17, 0, 1, 2, 7, false, false},
    {kHeroDravick, "DRAVICK", &madeBy<Dravick, &Dravick::createDravick>, "DRAVICK", "Spawning Dravick",
     &MyAnimation::init_HeroDravick,
     "Might Stomp", "hero/hero3.plist", "Dravick", "dravick/standard/idle/idle_001.png", "Dravick_idle",
     "dravick/active.png", "dravick/inactive.png", "dravick/skill button.png",
     450, 20, 0, 10, 59, 15, 20, 30, 2, 5, 15, 450, 1, 1, 0, true, true},
    {kHeroOrrisen, "ORRISEN", &madeBy<Orrisen, &Orrisen::createOrrisen>, "ORRISEN", "Spawning Orrisen",
     &MyAnimation::init_HeroOrrisen,
     "Fireblast", "hero/hero4.plist", "Orrisen", "standard/idle/1_000.png", "Orrisen_idle",
     "orrisen/active.png", "orrisen/inactive.png", "orrisen/skill button.png",
     260, 20, 0, 14, 59, 6, 16, 20, 2.5f, 5, 18, 450, 0, 1, 5, false, false},
    {kHeroFeyrand, "FEYRAND", &madeBy<Feyrand, &Feyrand::createFeyrand>, "FEYRAND", "Spawning Feyrand",
     &MyAnimation::init_HeroFeyrand,
     "Spear Thrust", "hero/hero5.plist", "Feyrand", "standard/idle/1_001.png", "Feyrand_idle",
     "feyrand/active.png", "feyrand/inactive.png", "feyrand/skill button.png",
     320, 21, 0, 14, 65, 6, 16, 20, 3, 4, 18, 450, 1, 1, 0, false, false},
    {kHeroOmbrel, "OMBREL", &madeBy<Ombrel, &Ombrel::createOmbrel>, "OMBREL", nullptr,
     nullptr,
     "", "hero/hero1.plist", "DK", "NecromancerDeathKnight_0001.png", "DK_birth",
     "", "", "",
     300, 15, 10, 15, 0, 10, 3, 20, 3, 5, 15, 0, 1, 1, 0, false, false,
     5, false, true, true, "DK_death", false},
    {kHeroTest, "TEST", &madeBy<Test, &Test::createTest>, "TEST", nullptr,
     nullptr,
     "", "hero/hero1.plist", "Assassin", "Soldier_Assassin_0001.png", "Assassin_skill1",
     "", "", "",
     280, 25, 10, 15, 0, 10, 3, 10, 8, 2, 15, 0, 1, 1, 0, false, false,
     5, false, false, true, "Assassin_dead", false},
};
// clang-format on

const HeroRow* find(int heroName) {
    for (const HeroRow& row : kRows) {
        if (row.heroName == heroName) return &row;
    }
    return nullptr;
}

const HeroRow* findSaved(const std::string& savedName) {
    for (const HeroRow& row : kRows) {
        if (savedName == row.savedName) return &row;
    }
    return nullptr;
}

void loadArt(const HeroRow& row) {
    if (row.sheet) engine::SpriteFrameCache::getInstance()->reloadSpriteFramesWithFile(row.sheet);
    if (row.animations) (MyAnimation::getInstance()->*row.animations)();
}

} // namespace hero_stats

#pragma once
// The statistics, art and flags of every ordinary monster kind, one row per spawn code, and the lookup of
// a row by spawn code. A row's frames are its row of the animation catalogue: the node name (the stem every
// animation name starts with) and the frame names are written there once.
#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "frame/MonsterAnimations.h"

enum class BloodColor { Red, Green };

struct MonsterStats {
    int waveCode;    // "type" of a wave entry
    int monsterName; // kind number of the information bar
    float hp;
    int money;
    float force;
    float armor;
    float runSpeed;
    bool attackBySoldier;
    bool attackByTower;
    const MonsterRow* look; // node name (the animations' stem) and frames
    BloodColor blood;
    bool special; // has behaviour of its own beyond walking, fighting and dying

    const char* stem() const { return look->stem; }
    // The body's picture until the first animation starts: the kind's first frame.
    std::string firstFrame() const { return engine::formatString(look->format, 1); }
};

class MonsterRoster {
public:
    static constexpr BloodColor kRed = BloodColor::Red;
    static constexpr BloodColor kGreen = BloodColor::Green;

    // clang-format off
    static constexpr MonsterStats kRows[] = {
        // code, kind, hit points, gold, force, armour, speed, soldiers engage, towers target, frames,
        // splat, has behaviour of its own
        {0,  0,  35,   10,  8,  0,  40,  true,  true,  &monster_animations::kThug,          kRed,   false},
        {1,  5,  160,  30,  8,  10, 40,  true,  true,  &monster_animations::kRaider,        kRed,   false},
        {2,  10, 35,   20,  2,  0,  100, true,  true,  &monster_animations::kWolf,          kRed,   false},
        {3,  3,  290,  100, 30, 10, 40,  true,  true,  &monster_animations::kImmortal,      kRed,   true},
        {4,  2,  100,  30,  0,  0,  30,  true,  true,  &monster_animations::kFallen,              kRed,   true},
        {5,  8,  70,   30,  0,  10, 50,  false, true,  &monster_animations::kWaspHornet,         kRed,   true},
        {6,  8,  320,  50,  0,  10, 30,  false, true,  &monster_animations::kWaspQueen,          kRed,   true},
        {7,  6,  400,  100, 20, 20, 40,  true,  true,  &monster_animations::kScorpion,            kGreen, false},
        {8,  7,  35,   10,  8,  0,  50,  true,  false, &monster_animations::kTremor,              kRed,   true},
        {9,  4,  800,  150, 10, 10, 20,  true,  true,  &monster_animations::kMunra,         kRed,   false},
        {10, 1,  4000, 800, 0,  20, 15,  true,  true,  &monster_animations::kExecutioner,   kRed,   false},
        {11, 13, 200,  10,  15, 0,  40,  true,  true,  &monster_animations::kCanibal,             kGreen, false},
        {12, 14, 2500, 500, 60, 0,  30,  true,  true,  &monster_animations::kGorilla,             kRed,   false},
        {13, 15, 120,  20,  15, 0,  40,  true,  true,  &monster_animations::kHunter,       kGreen, false},
        {14, 16, 480,  50,  30, 0,  35,  true,  true,  &monster_animations::kPriest, kGreen, false},
        {15, 17, 480,  50,  30, 0,  35,  true,  true,  &monster_animations::kShaman,  kGreen, false},
        {16, 18, 480,  50,  30, 0,  35,  true,  true,  &monster_animations::kShield, kGreen, false},
        {17, 19, 480,  50,  30, 0,  35,  false, true,  &monster_animations::kWingRider,    kGreen, false},
        {18, 22, 200,  10,  15, 10, 40,  true,  true,  &monster_animations::kBlazefang,    kGreen, false},
        {19, 23, 400,  10,  15, 10, 40,  true,  true,  &monster_animations::kBroodguard,   kGreen, false},
        {20, 24, 1200, 10,  45, 10, 40,  true,  true,  &monster_animations::kElite,        kGreen, false},
        {21, 25, 1200, 10,  45, 10, 40,  true,  true,  &monster_animations::kMyrmidon,     kGreen, false},
        {22, 26, 500,  20,  45, 10, 60,  true,  true,  &monster_animations::kNightscale,   kGreen, false},
        {23, 27, 500,  20,  45, 10, 60,  false, true,  &monster_animations::kQuetzal,      kGreen, false},
    };
    // clang-format on
    static constexpr int kRowCount = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));

    // The row of a spawn code, or null for codes that are not ordinary monsters (bosses, unknown codes).
    static constexpr const MonsterStats* find(int waveCode) {
        return (waveCode >= 0 && waveCode < kRowCount) ? &kRows[waveCode] : nullptr;
    }
    static const char* splatFrame(BloodColor blood) {
        return blood == BloodColor::Red ? "fx_blood_splat_red_0001.png" : "fx_blood_splat_green_0001.png";
    }
};

// Rows are indexed by their code.
static_assert([] {
    for (int i = 0; i < MonsterRoster::kRowCount; ++i)
        if (MonsterRoster::kRows[i].waveCode != i) return false;
    return true;
}());

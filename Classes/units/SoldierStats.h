#pragma once
// The numbers of the barracks soldiers and of the two specialised soldiers, and the barracks column of the
// star-upgrade tree that changes them.

#include "frame/StarUpgrades.h"

// Rows of the barracks column of the star-upgrade tree.
namespace barracks_upgrades {
constexpr int kColumn = star_upgrades::kBarracks;
constexpr int kDefensiveStance = 0; // more hit points after a barracks upgrade
constexpr int kBootCamp = 1;        // faster walking
constexpr int kEspritDeCorps = 2;   // quicker heal clock, wider rally ring
constexpr int kVeteranSquad = 3;    // one blow in four dodged
constexpr int kCourage = 4;         // regeneration while fighting
} // namespace barracks_upgrades

// A barracks soldier: a new one has the same hit points at every level, an upgraded one more.
struct BarrackSoldierStats {
    static constexpr float kNewHp = 50;
    static constexpr float kNewForcePerLevel = 3;
    static constexpr float kUpgradedForcePerLevel = 4;
    static constexpr float kUpgradedHpPerLevel = 40;
    static constexpr float kDefensiveStanceHp = 25;
    static constexpr float kRegenerationPerSecond = 0.2f;

    static constexpr float newForce(int level) { return kNewForcePerLevel * level; }
    static constexpr float upgradedForce(int level) { return kUpgradedForcePerLevel * level; }
    static constexpr float upgradedHp(int level, bool defensiveStance) {
        return kUpgradedHpPerLevel * level + (defensiveStance ? kDefensiveStanceHp : 0);
    }
};

// One specialised soldier kind: statistics, pictures and the exchange clock it starts with when it inherits
// a fight.
struct SpecialistRow {
    float hp;
    float force;
    int firstComboStep;
    const char* firstFrame; // the body's picture at creation
    const char* idleFrame;  // standing at the rally point
    const char* runAnimation;
    const char* attackAnimation; // the plain blow (state 2)
    const char* skill1Animation; // state 5
    const char* skill2Animation; // state 6
    const char* deathAnimation;
    float inheritedExchangeInterval;
    // Extra damage of the strong blow.
    float strongBlowBonus;
    // Gold earned by every exchange with a living monster.
    int goldPerExchange;
};

constexpr SpecialistRow kAssassinRow{150,
                                     14,
                                     0,
                                     "Soldier_Assassin_0001.png",
                                     "Soldier_Assassin_0001.png",
                                     "Assassin_run",
                                     "Assassin_attack",
                                     "Assassin_skill1",
                                     "Assassin_skill2",
                                     "Assassin_dead",
                                     1.0f,
                                     30,
                                     5};
constexpr SpecialistRow kTemplarRow{200,
                                    20,
                                    1,
                                    "Templar_0002.png",
                                    "Templar_0001.png",
                                    "Templar_run",
                                    "Templar_attack",
                                    "Templar_skill1",
                                    "Templar_skill2",
                                    "Templar_dead",
                                    1.5f,
                                    30,
                                    5};

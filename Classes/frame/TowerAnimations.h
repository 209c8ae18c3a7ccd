/*
 * Holds constant tables that describe animations as data: a row gives a name, a frame order, a
 * printf-style pattern for the frame names, the first and last frame numbers, a delay and a
 * closing frame. In these tables each Closing row names a closing frame, while the Forward and
 * Reverse rows hold nullptr there. The patterns yield four digits: 7 becomes 0007 under both
 * 00%02d and 0%03d, but 100 becomes 00100 under the first and 0100 under the second, so a range
 * that passes 99 needs 0%03d. No row name occurs twice. Namespace-scope constexpr arrays have
 * internal linkage, so several sources may include them.
 */
#pragma once
// The tower, soldier and effect rows of the animation catalogue, one table per registrar of the common set.
// Rows that exist per tower level are written out for levels 1, 2 and 3.
#include "frame/AnimationRow.h"

namespace tower_animations {

// The left shooter's pictures, layer 2, are split over two rows: hold has 1 to 17 and throw has 18
// to 35. Together they span the same numbers as the base, right shooter, barrel and smoke, which
// run 1 to 35 in one go, so moving the split means changing the end of hold and the start of throw
// together, at all three levels. Throw closes on frame 0001, the picture hold begins with, so hold
// can follow it without a jump. The last two rows have no level and draw on the explosion_air and
// states_small pictures.
constexpr AnimationRow kArtilleryTower[] = {
    {"level1_Artillery_towerBase", FrameOrder::Forward, "tower_artillery_lvl1_layer1_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level2_Artillery_towerBase", FrameOrder::Forward, "tower_artillery_lvl2_layer1_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level3_Artillery_towerBase", FrameOrder::Forward, "tower_artillery_lvl3_layer1_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level1_Artillery_leftShooter_hold", FrameOrder::Forward, "tower_artillery_lvl1_layer2_00%02d.png", 1, 17,
     kFrameDelay, nullptr},
    {"level2_Artillery_leftShooter_hold", FrameOrder::Forward, "tower_artillery_lvl2_layer2_00%02d.png", 1, 17,
     kFrameDelay, nullptr},
    {"level3_Artillery_leftShooter_hold", FrameOrder::Forward, "tower_artillery_lvl3_layer2_00%02d.png", 1, 17,
     kFrameDelay, nullptr},
    {"level1_Artillery_rightShooter", FrameOrder::Closing, "tower_artillery_lvl1_layer3_00%02d.png", 1, 35, kFrameDelay,
     "tower_artillery_lvl1_layer3_0001.png"},
    {"level2_Artillery_rightShooter", FrameOrder::Closing, "tower_artillery_lvl2_layer3_00%02d.png", 1, 35, kFrameDelay,
     "tower_artillery_lvl2_layer3_0001.png"},
    {"level3_Artillery_rightShooter", FrameOrder::Closing, "tower_artillery_lvl3_layer3_00%02d.png", 1, 35, kFrameDelay,
     "tower_artillery_lvl3_layer3_0001.png"},
    {"level1_Artillery_barrel", FrameOrder::Forward, "tower_artillery_lvl1_layer4_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level2_Artillery_barrel", FrameOrder::Forward, "tower_artillery_lvl2_layer4_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level3_Artillery_barrel", FrameOrder::Forward, "tower_artillery_lvl3_layer4_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level1_Artillery_smoke", FrameOrder::Forward, "tower_artillery_lvl1_layer5_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level2_Artillery_smoke", FrameOrder::Forward, "tower_artillery_lvl2_layer5_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level3_Artillery_smoke", FrameOrder::Forward, "tower_artillery_lvl3_layer5_00%02d.png", 1, 35, kFrameDelay,
     nullptr},
    {"level1_Artillery_leftShooter_throw", FrameOrder::Closing, "tower_artillery_lvl1_layer2_00%02d.png", 18, 35,
     kFrameDelay, "tower_artillery_lvl1_layer2_0001.png"},
    {"level2_Artillery_leftShooter_throw", FrameOrder::Closing, "tower_artillery_lvl2_layer2_00%02d.png", 18, 35,
     kFrameDelay, "tower_artillery_lvl2_layer2_0001.png"},
    {"level3_Artillery_leftShooter_throw", FrameOrder::Closing, "tower_artillery_lvl3_layer2_00%02d.png", 18, 35,
     kFrameDelay, "tower_artillery_lvl3_layer2_0001.png"},
    {"bomb", FrameOrder::Forward, "explosion_air_00%02d.png", 1, 17, kFrameDelay, nullptr},
    {"explosion_Artillery", FrameOrder::Forward, "states_small_00%02d.png", 22, 32, kFrameDelay, nullptr},
};

// Each level shoots down and up with its own shooter frames.
constexpr AnimationRow kArcherTower[] = {
    {"level1_shoot_down", FrameOrder::Closing, "tower_archer_lvl1_shooter_00%02d.png", 3, 10, kFrameDelay,
     "tower_archer_lvl1_shooter_0001.png"},
    {"level2_shoot_down", FrameOrder::Closing, "tower_archer_lvl2_shooter_00%02d.png", 3, 10, kFrameDelay,
     "tower_archer_lvl2_shooter_0001.png"},
    {"level3_shoot_down", FrameOrder::Closing, "tower_archer_lvl3_shooter_00%02d.png", 3, 10, kFrameDelay,
     "tower_archer_lvl3_shooter_0001.png"},
    {"level1_shoot_top", FrameOrder::Closing, "tower_archer_lvl1_shooter_00%02d.png", 11, 18, kFrameDelay,
     "tower_archer_lvl1_shooter_0002.png"},
    {"level2_shoot_top", FrameOrder::Closing, "tower_archer_lvl2_shooter_00%02d.png", 11, 18, kFrameDelay,
     "tower_archer_lvl2_shooter_0002.png"},
    {"level3_shoot_top", FrameOrder::Closing, "tower_archer_lvl3_shooter_00%02d.png", 11, 18, kFrameDelay,
     "tower_archer_lvl3_shooter_0002.png"},
};

// A table of one row, kept as an array so that it has the same form as its neighbours. It has no
// closing frame, so the splat ends with its own range.
constexpr AnimationRow kMonsterBlood[] = {
    {"blood_red", FrameOrder::Forward, "fx_blood_splat_red_00%02d.png", 1, 9, kFrameDelay, nullptr},
};

// The two kinds do not share a layout. Kind 1 is Forward throughout and its archer attack uses the
// numbers of the melee attack, 7 to 12, from another picture set, C2 instead of C0. Kind 2 is
// Closing throughout, each row on the first frame of its own range, and its archer attack lies at
// 25 to 31 in set B3. Numbers therefore cannot be copied from one kind to the other.
constexpr AnimationRow kReinforce[] = {
    {"reinforce1_run", FrameOrder::Forward, "reinforce_C0_0%03d.png", 1, 6, kFrameDelay, nullptr},
    {"reinforce1_attack", FrameOrder::Forward, "reinforce_C0_0%03d.png", 7, 12, kFrameDelay, nullptr},
    {"reinforce1_archerAttack", FrameOrder::Forward, "reinforce_C2_0%03d.png", 7, 12, kFrameDelay, nullptr},
    {"reinforce2_run", FrameOrder::Closing, "reinforce_B0_0%03d.png", 1, 6, kFrameDelay, "reinforce_B0_0001.png"},
    {"reinforce2_attack", FrameOrder::Closing, "reinforce_B0_0%03d.png", 7, 12, kFrameDelay, "reinforce_B0_0007.png"},
    {"reinforce2_archerAttack", FrameOrder::Closing, "reinforce_B3_0%03d.png", 25, 31, kFrameDelay,
     "reinforce_B3_0025.png"},
};

// The soldiers of levels 1 to 3 share one layout: run 2 to 6, attack 7 to 17, dead 18 to 23. The
// Assassin follows it for run and attack only, and the Templar has ranges of its own, with skill2
// placed before skill1 in the numbering. Some neighbours share a boundary picture: 69 ends
// Assassin_skill2 and starts Assassin_dead, and 7, 36 and 94 do the same for the Templar.
// Templar_dead crosses 99, hence its wider pattern: 94 gives 0094 and 103 gives 0103. Doors differ
// in length too, from 25 frames down to 4 at level 5.
constexpr AnimationRow kBarracksTower[] = {
    {"level1_barracksSoilder_run", FrameOrder::Forward, "soldier_lvl1_00%02d.png", 2, 6, kFrameDelay, nullptr},
    {"level2_barracksSoilder_run", FrameOrder::Forward, "soldier_lvl2_00%02d.png", 2, 6, kFrameDelay, nullptr},
    {"level3_barracksSoilder_run", FrameOrder::Forward, "soldier_lvl3_00%02d.png", 2, 6, kFrameDelay, nullptr},
    {"Assassin_run", FrameOrder::Forward, "Soldier_Assassin_00%02d.png", 2, 6, kFrameDelay, nullptr},
    {"Templar_run", FrameOrder::Forward, "Templar_00%02d.png", 3, 7, kFrameDelay, nullptr},
    {"level1_barracksSoilder_attack", FrameOrder::Forward, "soldier_lvl1_00%02d.png", 7, 17, kFrameDelay, nullptr},
    {"level2_barracksSoilder_attack", FrameOrder::Forward, "soldier_lvl2_00%02d.png", 7, 17, kFrameDelay, nullptr},
    {"level3_barracksSoilder_attack", FrameOrder::Forward, "soldier_lvl3_00%02d.png", 7, 17, kFrameDelay, nullptr},
    {"Assassin_attack", FrameOrder::Forward, "Soldier_Assassin_00%02d.png", 7, 17, kFrameDelay, nullptr},
    {"Templar_attack", FrameOrder::Forward, "Templar_00%02d.png", 7, 36, kFrameDelay, nullptr},
    {"level1_barracksSoilder_dead", FrameOrder::Forward, "soldier_lvl1_00%02d.png", 18, 23, kFrameDelay, nullptr},
    {"level2_barracksSoilder_dead", FrameOrder::Forward, "soldier_lvl2_00%02d.png", 18, 23, kFrameDelay, nullptr},
    {"level3_barracksSoilder_dead", FrameOrder::Forward, "soldier_lvl3_00%02d.png", 18, 23, kFrameDelay, nullptr},
    {"Assassin_dead", FrameOrder::Forward, "Soldier_Assassin_00%02d.png", 69, 76, kFrameDelay, nullptr},
    {"Templar_dead", FrameOrder::Forward, "Templar_0%03d.png", 94, 103, kFrameDelay, nullptr},
    {"Assassin_skill1", FrameOrder::Forward, "Soldier_Assassin_00%02d.png", 19, 43, kFrameDelay, nullptr},
    {"Assassin_skill2", FrameOrder::Forward, "Soldier_Assassin_00%02d.png", 44, 69, kFrameDelay, nullptr},
    {"Templar_skill1", FrameOrder::Forward, "Templar_00%02d.png", 61, 94, kFrameDelay, nullptr},
    {"Templar_skill2", FrameOrder::Forward, "Templar_00%02d.png", 36, 60, kFrameDelay, nullptr},
    {"level1_barracks_opendoor", FrameOrder::Forward, "tower_barracks_lvl1_layer2_00%02d.png", 1, 25, kFrameDelay,
     nullptr},
    {"level2_barracks_opendoor", FrameOrder::Forward, "tower_barracks_lvl2_layer2_00%02d.png", 1, 25, kFrameDelay,
     nullptr},
    {"level3_barracks_opendoor", FrameOrder::Forward, "tower_barracks_lvl3_layer2_00%02d.png", 1, 25, kFrameDelay,
     nullptr},
    {"level4_barracks_opendoor", FrameOrder::Forward, "tower_assasins_layer2_00%02d.png", 1, 24, kFrameDelay, nullptr},
    {"level5_barracks_opendoor", FrameOrder::Forward, "tower_templars_layer2_00%02d.png", 1, 4, kFrameDelay, nullptr},
    {"level5_barracks_fire", FrameOrder::Forward, "TemplarTower_Fire_00%02d.png", 1, 11, kFrameDelay, nullptr},
};

// The shine exists per tower level, but the shooter rows carry no level and serve any of the
// three. Down takes 3 to 16 and up 17 to 29 of one picture series, and both close on frame 0001,
// which lies outside either range, so a shot in either direction ends on the same picture.
constexpr AnimationRow kMageTower[] = {
    {"level1_mage_shine", FrameOrder::Forward, "mage_lvl1_00%02d.png", 1, 12, kFrameDelay, nullptr},
    {"level2_mage_shine", FrameOrder::Forward, "mage_lvl2_00%02d.png", 1, 12, kFrameDelay, nullptr},
    {"level3_mage_shine", FrameOrder::Forward, "mage_lvl3_00%02d.png", 1, 12, kFrameDelay, nullptr},
    {"mage_shoot_up", FrameOrder::Closing, "mage_shooter_00%02d.png", 17, 29, kFrameDelay, "mage_shooter_0001.png"},
    {"mage_shoot_down", FrameOrder::Closing, "mage_shooter_00%02d.png", 3, 16, kFrameDelay, "mage_shooter_0001.png"},
};

// The twister is cut into three stages: create 1 to 9, twist 9 to 15, end 16 to 24. Frame 9
// belongs to the first two, so the second stage starts on the picture where the first stops. For
// the mage, up has the lower numbers, 3 to 30, and down the higher, 31 to 60, the reverse of
// kMageTower and kNecromancerTower.
constexpr AnimationRow kArchMageTower[] = {
    {"ArchMageGuy_up", FrameOrder::Closing, "ArchMageGuy_00%02d.png", 3, 30, kFrameDelay, "ArchMageGuy_0001.png"},
    {"ArchMageGuy_down", FrameOrder::Closing, "ArchMageGuy_00%02d.png", 31, 60, kFrameDelay, "ArchMageGuy_0003.png"},
    {"ArchMageTwister_create", FrameOrder::Forward, "ArchMageTwister_00%02d.png", 1, 9, kFrameDelay, nullptr},
    {"ArchMageTwister_twist", FrameOrder::Forward, "ArchMageTwister_00%02d.png", 9, 15, kFrameDelay, nullptr},
    {"ArchMageTwister_end", FrameOrder::Forward, "ArchMageTwister_00%02d.png", 16, 24, kFrameDelay, nullptr},
    {"proy_archbolt", FrameOrder::Forward, "proy_archbolt_00%02d.png", 1, 10, kFrameDelay, nullptr},
};

// Both operation rows, the glow and the drill span 25 numbers with the same delay, so overlays
// started together with an operation also end with it; lengthening one breaks that match. The
// drilling row draws on the same series as the operation rows but reaches 102, so it needs the
// three-digit pattern. The light closes on its own first frame.
constexpr AnimationRow kEarthquakeTower[] = {
    {"EarthquakeTower_operation_down", FrameOrder::Forward, "EarthquakeTower_00%02d.png", 1, 25, kFrameDelay, nullptr},
    {"EarthquakeTower_operation_up", FrameOrder::Forward, "EarthquakeTower_00%02d.png", 26, 50, kFrameDelay, nullptr},
    {"EarthquakeTower_drilling", FrameOrder::Forward, "EarthquakeTower_0%03d.png", 67, 102, kFrameDelay, nullptr},
    {"EarthquakeTower_glow", FrameOrder::Forward, "EarthquakeTower_Glow_00%02d.png", 1, 25, kFrameDelay, nullptr},
    {"EarthquakeTower_light", FrameOrder::Closing, "EarthquakeTower_lights_00%02d.png", 1, 8, kFrameDelay,
     "EarthquakeTower_lights_0001.png"},
    {"EarthquakeTower_drill", FrameOrder::Forward, "EarthquakeTower_drill_00%02d.png", 1, 25, kFrameDelay, nullptr},
    {"EarthquakeTower_hitsmoke", FrameOrder::Forward, "EarthquakeTower_HitSmoke_00%02d.png", 1, 15, kFrameDelay,
     nullptr},
};

// Here down has the lower numbers, 3 to 31, and up the higher, 32 to 62. The DK run, attack and
// birth rows close on frame 0001, while both death rows are Forward without a closing frame, so a
// dead figure does not snap back to its first picture. Of the skeleton's rows only the birth
// closes, on 0001, which is also where skeleton_run begins.
constexpr AnimationRow kNecromancerTower[] = {
    {"NecomancerMage_shoot_up", FrameOrder::Closing, "NecomancerMage_00%02d.png", 32, 62, kFrameDelay,
     "NecomancerMage_0001.png"},
    {"NecomancerMage_shoot_down", FrameOrder::Closing, "NecomancerMage_00%02d.png", 3, 31, kFrameDelay,
     "NecomancerMage_0003.png"},
    {"DK_run", FrameOrder::Closing, "NecromancerDeathKnight_00%02d.png", 1, 6, kFrameDelay,
     "NecromancerDeathKnight_0001.png"},
    {"DK_attack", FrameOrder::Closing, "NecromancerDeathKnight_00%02d.png", 7, 23, kFrameDelay,
     "NecromancerDeathKnight_0001.png"},
    {"DK_birth", FrameOrder::Closing, "NecromancerDeathKnight_00%02d.png", 25, 46, kFrameDelay,
     "NecromancerDeathKnight_0001.png"},
    {"DK_death", FrameOrder::Forward, "NecromancerDeathKnight_00%02d.png", 48, 63, kFrameDelay, nullptr},
    {"skeleton_death", FrameOrder::Forward, "skeleton_00%02d.png", 36, 54, kFrameDelay, nullptr},
    {"skeleton_birth", FrameOrder::Closing, "skeleton_00%02d.png", 60, 92, kFrameDelay, "skeleton_0001.png"},
    {"skeleton_attack", FrameOrder::Forward, "skeleton_00%02d.png", 17, 33, kFrameDelay, nullptr},
    {"skeleton_run", FrameOrder::Forward, "skeleton_00%02d.png", 1, 16, kFrameDelay, nullptr},
    {"NecromancerTower_Effect", FrameOrder::Forward, "NecromancerTowerEffect_00%02d.png", 1, 15, kFrameDelay, nullptr},
};

// Layers 3 and 4 have a Forward row and a Reverse twin over the same pictures; the twin writes its
// bounds from high to low, 8 to 1, and both must change when frames are added. The Mecha rows set
// their own delay of 0.03 and do not follow kFrameDelay. Mecha_shit and Mecha_missile span the
// same numbers, 106 to 143, at the same delay, so they stay in step if started together.
// Mecha_Shitting frames start at 122, which is 16 frames further on, or 16 x 0.03 = 0.48 into that
// range.
constexpr AnimationRow kMechsTower[] = {
    {"MechsTower_layer2", FrameOrder::Forward, "tower_mechs_layer2_00%02d.png", 1, 45, kFrameDelay, nullptr},
    {"MechsTower_layer3", FrameOrder::Forward, "tower_mechs_layer3_00%02d.png", 1, 8, kFrameDelay, nullptr},
    {"MechsTower_layer4", FrameOrder::Forward, "tower_mechs_layer4_00%02d.png", 1, 8, kFrameDelay, nullptr},
    {"MechsTower_layer6", FrameOrder::Forward, "tower_mechs_layer6_00%02d.png", 1, 27, kFrameDelay, nullptr},
    {"MechsTower_layer7", FrameOrder::Forward, "tower_mechs_layer7_00%02d.png", 1, 27, kFrameDelay, nullptr},
    {"MechsTower_layer8", FrameOrder::Forward, "tower_mechs_layer8_00%02d.png", 1, 42, kFrameDelay, nullptr},
    {"MechsTower_layer9", FrameOrder::Closing, "tower_mechs_layer9_00%02d.png", 1, 23, kFrameDelay,
     "tower_mechs_layer9_0001.png"},
    {"MechsTower_layer3_r", FrameOrder::Reverse, "tower_mechs_layer3_00%02d.png", 8, 1, kFrameDelay, nullptr},
    {"MechsTower_layer4_r", FrameOrder::Reverse, "tower_mechs_layer4_00%02d.png", 8, 1, kFrameDelay, nullptr},
    {"Mecha_walk", FrameOrder::Forward, "Mecha_00%02d.png", 1, 21, 0.03f, nullptr},
    {"Mecha_attack", FrameOrder::Closing, "Mecha_00%02d.png", 24, 68, 0.03f, "Mecha_0001.png"},
    {"Mecha_shoot", FrameOrder::Forward, "Mecha_0%03d.png", 75, 105, 0.03f, nullptr},
    {"Mecha_shit", FrameOrder::Forward, "Mecha_0%03d.png", 106, 143, 0.03f, nullptr},
    {"Mecha_shitting", FrameOrder::Closing, "Mecha_Shitting_0%03d.png", 122, 143, 0.03f, "Mecha_Shitting_0001.png"},
    {"Mecha_missile", FrameOrder::Forward, "mech_missile_0%03d.png", 106, 143, 0.03f, nullptr},
};

// The shooter's four rows are cut from one series at a delay of 0.02. Both upward rows close on
// frame 0017, the first of the plain upward shot, so the figure still faces up after the skill;
// the plain downward shot closes on 0001, and the downward skill has no closing frame. The hawk's
// 145 frames at 0.05 last 7.25, and its range passes 99, so it needs the three-digit pattern.
constexpr AnimationRow kCossbowHunterTower[] = {
    {"CossbowHunter_shooter_down", FrameOrder::Closing, "CossbowHunter_shooter_0%03d.png", 2, 14, 0.02f,
     "CossbowHunter_shooter_0001.png"},
    {"CossbowHunter_shooter_up", FrameOrder::Closing, "CossbowHunter_shooter_0%03d.png", 17, 31, 0.02f,
     "CossbowHunter_shooter_0017.png"},
    {"CossbowHunter_shooter_skill_up", FrameOrder::Closing, "CossbowHunter_shooter_0%03d.png", 56, 71, 0.02f,
     "CossbowHunter_shooter_0017.png"},
    {"CossbowHunter_shooter_skill_down", FrameOrder::Forward, "CossbowHunter_shooter_0%03d.png", 34, 53, 0.02f,
     nullptr},
    {"CossbowHunter_hawk", FrameOrder::Forward, "CossbowHunter_hawk_0%03d.png", 1, 145, 0.05f, nullptr},
};

// Each shooter row closes on the first frame of its own range, 0001 for down and 0023 for up, so
// the figure keeps its facing after a shot. The two totems have 29 frames each, but the violet
// one's delay is written as 0.1, so a change to kFrameDelay alters the red one alone.
constexpr AnimationRow kTotemTower[] = {
    {"TotemTower_EyesDown", FrameOrder::Forward, "TotemTower_EyesDown_0%03d.png", 1, 25, kFrameDelay, nullptr},
    {"TotemTower_Shooter_down", FrameOrder::Closing, "TotemTower_Shooter_0%03d.png", 1, 16, kFrameDelay,
     "TotemTower_Shooter_0001.png"},
    {"TotemTower_Shooter_up", FrameOrder::Closing, "TotemTower_Shooter_0%03d.png", 23, 44, kFrameDelay,
     "TotemTower_Shooter_0023.png"},
    {"TotemTower_RedTotem", FrameOrder::Forward, "TotemTower_RedTotem_0%03d.png", 1, 29, kFrameDelay, nullptr},
    {"TotemTower_VioletTotem", FrameOrder::Forward, "TotemTower_VioletTotem_0%03d.png", 1, 29, 0.1f, nullptr},
};

// Freezing is a pair of rows: for walking creeps 1 to 7 and then 8 to 23, for flying ones 1 to 7
// and then 10 to 21, so the second ranges are not interchangeable. The stun and freeze rows on
// creeps use a delay of 0.05 and the fireball's explosion 0.06; the others follow kFrameDelay. The
// last row starts at 23, not at the beginning of its series.
constexpr AnimationRow kOthers[] = {
    {"stunned_creep", FrameOrder::Forward, "stun_small_00%02d.png", 1, 26, 0.05f, nullptr},
    {"freeze_creep", FrameOrder::Forward, "freeze_creep_00%02d.png", 1, 7, 0.05f, nullptr},
    {"refreeze_creep", FrameOrder::Forward, "freeze_creep_00%02d.png", 8, 23, 0.05f, nullptr},
    {"freeze_creepFlying", FrameOrder::Forward, "freeze_creepFlying_00%02d.png", 1, 7, 0.05f, nullptr},
    {"refreeze_creepFlying", FrameOrder::Forward, "freeze_creepFlying_00%02d.png", 10, 21, 0.05f, nullptr},
    {"freeze_explosion", FrameOrder::Forward, "small_freeze_explosion_00%02d.png", 1, 20, kFrameDelay, nullptr},
    {"fireBall_explosion", FrameOrder::Forward, "fireball_explosion_00%02d.png", 1, 15, 0.06f, nullptr},
    {"fireBall_fire", FrameOrder::Forward, "fireball_proyectile_00%02d.png", 1, 5, kFrameDelay, nullptr},
    {"fireBall_smoke", FrameOrder::Forward, "fireball_particle_00%02d.png", 1, 4, kFrameDelay, nullptr},
    {"sell_smoke", FrameOrder::Forward, "effect_sellSmoke_00%02d.png", 1, 11, kFrameDelay, nullptr},
    {"build_smoke", FrameOrder::Forward, "effect_buildSmoke_00%02d.png", 1, 10, kFrameDelay, nullptr},
    {"shine", FrameOrder::Forward, "mapFlag_star_00%02d.png", 1, 18, kFrameDelay, nullptr},
    {"succeed", FrameOrder::Forward, "mapFlag_0%03d.png", 23, 95, kFrameDelay, nullptr},
};

} // namespace tower_animations

/*
 * Supplies the frame data for monsters and bosses: a MonsterRow covers the common walks, attack
 * and death, and an Extras array beside it holds that monster's further animations as complete
 * rows. The five ranges are positional, in the order side, up, down, attack, death, so swapping
 * two still compiles. Both ends of a range are included, and neighbouring ranges may share a frame
 * or leave some out. The stem names the animations and the format names the frames; the two are
 * independent and may be spelled differently.
 */
#pragma once
// The monster and boss rows of the animation catalogue, one table per registrar, in the catalogue's order.
#include "frame/AnimationRow.h"

namespace monster_animations {

// Desert.
constexpr MonsterRow kThug{"Thug_", "desertThug_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 88}, {89, 106}};
constexpr MonsterRow kRaider{"Raider_", "desertRaider_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 88}, {89, 106}};
// The wolf walks down with its side frames.
constexpr MonsterRow kWolf{"Wolf_", "desertWolf_0%03d.png", {1, 10}, {11, 30}, {1, 10}, {31, 43}, {69, 86}};
// The death has 36 frames, 89 to 124, twice the 18 of the thug and the raider; the other ranges
// equal theirs.
constexpr MonsterRow kImmortal{"Immortal_", "desertImmortal_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 88},
                               {89, 124}};
constexpr MonsterRow kFallen{"Fallen_", "fallen_0%03d.png", {1, 16}, {17, 32}, {32, 47}, {48, 69}, {70, 110}};
// The birth frames follow the death range in the same numbering; 111 to 113 belong to no row.
constexpr AnimationRow kFallenExtras[] = {
    {"Fallen_birth", FrameOrder::Forward, "fallen_0%03d.png", 114, 146, kFrameDelay, nullptr},
};
constexpr MonsterRow kMunra{"Munra_", "desertMunra_0%03d.png", {1, 23}, {25, 47}, {49, 71}, {73, 120}, {165, 200}};
constexpr AnimationRow kMunraExtras[] = {
    {"Munra_skill", FrameOrder::Forward, "desertMunra_0%03d.png", 122, 163, kFrameDelay, nullptr},
};
// The doubled zero flag changes nothing: frame 9 is scorpion_0009.png. Frame 27 ends the walk down
// and also starts the attack.
constexpr MonsterRow kScorpion{"Scorpion_", "scorpion_0%003d.png", {1, 9}, {10, 18}, {19, 27}, {27, 69}, {70, 99}};
// kNoFrames stands for the lacking attack; test it with present(), because count() gives 1 for -1
// to -1.
constexpr MonsterRow kWaspHornet{"WaspHornet_", "wasp_hornet_0%003d.png", {1, 14}, {15, 29}, {30, 42}, kNoFrames,
                                 {43, 52, 0.1f}};
constexpr MonsterRow kWaspQueen{"WaspQueen_", "wasp_queen_0%003d.png", {1, 14}, {15, 29}, {30, 42},
                                kNoFrames,    {43, 53, 0.1f}};
// The walk down, 25 to 48, is numbered before the walk up, 49 to 72, so the ranges do not ascend
// in field order.
constexpr MonsterRow kExecutioner{
    "Executioner_", "desertExecutioner_0%003d.png", {1, 24, 0.05f}, {49, 72, 0.05f}, {25, 48, 0.05f}, {73, 98},
    {99, 118}};
constexpr MonsterRow kTremor{"Tremor_", "tremor_0%03d.png", {1, 14}, {15, 28}, {29, 42}, {43, 61}, {83, 95}};
// Frame 75 ends the out row and starts the in row.
constexpr AnimationRow kTremorExtras[] = {
    {"Tremor_out", FrameOrder::Forward, "tremor_0%03d.png", 64, 75, kFrameDelay, nullptr},
    {"Tremor_in", FrameOrder::Forward, "tremor_0%03d.png", 75, 82, kFrameDelay, nullptr},
};

// Jungle.
constexpr MonsterRow kCanibal{"Canibal_", "Canibal_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 77}, {78, 130}};
constexpr MonsterRow kHunter{"Hunter_", "CanibalHunter_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 89}, {106, 138}};
constexpr MonsterRow kShaman{"Shaman_", "CanibalShamanMagic_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {127, 150},
                             {171, 177}};
// The attack has 84 frames, 67 to 150, at half the default delay.
constexpr MonsterRow kPriest{"Priest_", "CanibalShamanPriest_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 150, 0.02f},
                             {160, 176}};
constexpr MonsterRow kShield{"Shield_", "CanibalShamanShield_0%03d.png", {1, 22}, {23, 44}, {45, 66}, {67, 90, 0.02f},
                             {100, 118}};
constexpr MonsterRow kWingRider{
    "WingRider_", "CanibalWingRider_0%03d.png", {1, 14}, {15, 28}, {29, 42}, {43, 53, 0.02f}, {57, 67}};
constexpr MonsterRow kGorilla{"Gorilla_", "Gorilla_0%03d.png", {1, 25}, {26, 49}, {50, 72}, {73, 126}, {127, 160}};

// Underground.
constexpr MonsterRow kBlazefang{"Blazefang_", "SaurianBlazefang_0%03d.png", {1, 21}, {23, 43}, {45, 65}, {67, 95},
                                {187, 203}};
constexpr MonsterRow kBroodguard{"Broodguard_", "SaurianBroodguard_0%03d.png", {1, 21}, {23, 43}, {45, 65}, {67, 95},
                                 {97, 114}};
// The walks have 21 frames each and skip 22 and 44, as in the rows around it.
constexpr MonsterRow kElite{"Elite_", "SaurianElite_0%03d.png", {1, 21}, {23, 43}, {45, 65}, {67, 123}, {126, 143}};
constexpr MonsterRow kMyrmidon{"Myrmidon_", "SaurianMyrmidon_0%03d.png", {1, 21}, {23, 43}, {45, 65}, {67, 85},
                               {87, 104}};
constexpr MonsterRow kNightscale{"Nightscale_", "SaurianNightscale_0%03d.png", {1, 21}, {23, 43}, {45, 65}, {67, 98},
                                 {125, 144}};
constexpr MonsterRow kQuetzal{"Quetzal_", "SaurianQuetzal_0%03d.png", {1, 13}, {15, 27}, {28, 41}, {43, 65}, {65, 83}};

// Bosses: the walk up uses the side frames, for the boss and its minion alike.
constexpr MonsterRow kBossEfreeti{"Boss_Efreeti_", "Boss_Efreeti_0%03d.png", {1, 25}, {1, 25}, {26, 50}, {53, 89},
                                  {130, 211}};
// The cloud has frame names of its own, so its numbers start again at 1; the skill takes 91 to 127
// from the boss's numbering, between attack and death.
constexpr AnimationRow kBossEfreetiExtras[] = {
    {"Boss_Efreeti_skill", FrameOrder::Forward, "Boss_Efreeti_0%03d.png", 91, 127, 0.1f, nullptr},
    {"Boss_Efreeti_cloud", FrameOrder::Forward, "Boss_Efreeti_Cloud_0%03d.png", 1, 11, kFrameDelay, nullptr},
};
constexpr MonsterRow kEfreeti{"Efreeti_", "desertEfreeti_0%03d.png", {1, 11}, {1, 11}, {13, 23}, {25, 46}, {47, 61}};

// The spelling Boos is part of the frame names, so changing it here alone would ask for different
// frames.
constexpr MonsterRow kBossCanibal{"Boss_Canibal_", "CanibalBoos_0%03d.png", {1, 31}, {1, 31}, {33, 62}, {65, 91},
                                  {251, 292}};
// The jump ends and the skill starts on frame 197; only skill_before uses the slower delay of 0.1.
constexpr AnimationRow kBossCanibalExtras[] = {
    {"Boss_Canibal_skill_before", FrameOrder::Forward, "CanibalBoos_0%03d.png", 92, 143, 0.1f, nullptr},
    {"Boss_Canibal_jump", FrameOrder::Forward, "CanibalBoos_0%03d.png", 184, 197, kFrameDelay, nullptr},
    {"Boss_Canibal_skill", FrameOrder::Forward, "CanibalBoos_0%03d.png", 197, 242, kFrameDelay, nullptr},
    {"Boss_Canibal_skill_after", FrameOrder::Forward, "CanibalBoos_0%03d.png", 244, 252, kFrameDelay, nullptr},
};
constexpr MonsterRow kCanibalOffspring{
    "CanibalBoos_Offspring_", "CanibalBoos_Offspring_0%03d.png", {1, 13}, {1, 13}, {15, 27}, {29, 53}, {56, 70}};

} // namespace monster_animations

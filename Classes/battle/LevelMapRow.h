#pragma once
// What each of the seventeen level maps sets up before its own build spots and decorations: sheets, level
// number, music, hero home, exit marker, wave flags and which of them run for the first wave.

enum class BattleMusic { Desert, Jungle };

struct MapPoint {
    float x, y;
};

struct LevelMapRow {
    static constexpr int kMaxSheets = 3;
    static constexpr int kMaxFlags = 6;
    static constexpr unsigned kAllFlags = ~0u;

    int classNumber;
    // The number that names the map image, road mask and level files, and under which a win is recorded.
    int levelNumber;
    const char* sheets[kMaxSheets];
    BattleMusic music;
    // Build-spot picture: 1, 2 or 3.
    int terrainLook;
    // Image file laid over the map at z 30, or null.
    const char* caveOverlay;
    bool hasHero;
    MapPoint heroHome;
    MapPoint exitMarker;
    int flagCount;
    MapPoint flags[kMaxFlags];
    // Bit i set: flag i fills from the start of the battle.
    unsigned runningFlags;
};

constexpr BattleMusic kDesert = BattleMusic::Desert;
constexpr BattleMusic kJungle = BattleMusic::Jungle;
constexpr unsigned kAll = LevelMapRow::kAllFlags;

// clang-format off
inline constexpr LevelMapRow kLevelMaps[] = {
    // class, level number, sheets in loading order, music, build-spot look, cave overlay,
    //     hero?, hero home, exit marker, flag count, flag points, flags running from the start (bit per flag)
    {0, 0, {"sprite_level_0_2-hd.plist", "sprite_level0-hd.plist", nullptr}, kDesert, 1, nullptr,
     true, {105, 530}, {105, 530}, 2, {{1160, 545}, {1160, 505}}, kAll},
    {1, 1, {"sprite_level1_2-hd.plist", nullptr, nullptr}, kDesert, 1, nullptr,
     true, {678, 950}, {678, 950}, 2, {{980, 40}, {40, 270}}, 1u << 0},
    {2, 2, {"sprite_level2_2-hd.plist", nullptr, nullptr}, kDesert, 1, nullptr,
     true, {57, 463}, {56, 463}, 2, {{678, 950}, {1160, 320}}, kAll},
    {3, 3, {"sprite_level3_2-hd.plist", nullptr, nullptr}, kDesert, 1, nullptr,
     true, {566, 937}, {566, 937}, 2, {{40, 243}, {1139, 200}}, 1u << 1},
    {4, 4, {"sprite_level4-hd.plist", "sprite_level4_2-hd.plist", nullptr}, kDesert, 1, nullptr,
     true, {636, 60}, {636, 60}, 2, {{700, 767}, {740, 767}}, kAll},
    {5, 5, {"sprite_level5-hd.plist", "sprite_level5_2-hd.plist", "sprite_level5_3-hd.plist"}, kDesert, 1,
     nullptr,
     true, {612, 58}, {612, 58}, 3, {{40, 637}, {1140, 490}, {40, 450}}, kAll},
    {6, 6, {"sprite_level6-hd.plist", "sprite_level6_2-hd.plist", nullptr}, kJungle, 2, nullptr,
     true, {600, 53}, {600, 53}, 4, {{40, 360}, {40, 610}, {756, 940}, {1145, 560}}, kAll},
    {7, 7, {"sprite_level7-hd.plist", "sprite_level7_2-hd.plist", nullptr}, kJungle, 2, nullptr,
     true, {41, 466}, {41, 466}, 2, {{1160, 340}, {1160, 680}}, kAll},
    {8, 8, {"sprite_level8-hd.plist", "sprite_level8_2-hd.plist", nullptr}, kJungle, 2, nullptr,
     true, {946, 50}, {946, 50}, 3, {{526, 960}, {40, 540}, {1140, 530}}, kAll},
    {9, 9, {"sprite_level9_2-hd.plist", nullptr, nullptr}, kJungle, 2, nullptr,
     true, {26, 557}, {26, 557}, 2, {{830, 960}, {1140, 300}}, kAll},
    {10, 10, {"sprite_level10-hd.plist", "sprite_level10_2-hd.plist", nullptr}, kJungle, 2, nullptr,
     true, {767, 45}, {767, 45}, 2, {{610, 710}, {650, 710}}, kAll},
    {11, 11, {"sprite_level11-hd.plist", "sprite_level11_2-hd.plist", nullptr}, kDesert, 3, "road/cave11.png",
     true, {17, 408}, {17, 408}, 5, {{343, 710}, {878, 820}, {1140, 750}, {1100, 480}, {700, 40}}, kAll},
    {12, 12, {"sprite_level12-hd.plist", "sprite_level12_2-hd.plist", nullptr}, kDesert, 3, "road/cave12.png",
     true, {1166, 249}, {1166, 249}, 3, {{450, 800}, {40, 300}, {1091, 710}}, kAll},
    {13, 13, {"sprite_Level13-hd.plist", "sprite_Level13_2-hd.plist", nullptr}, kDesert, 3, "road/cave13.png",
     false, {0, 0}, {1100, 250}, 3, {{60, 630}, {75, 290}, {670, 415}}, 1u << 1},
    {14, 14, {"sprite_Level14-hd.plist", "sprite_Level14_2-hd.plist", nullptr}, kDesert, 3, nullptr,
     true, {21, 220}, {1130, 798}, 2, {{29, 967}, {21, 220}}, kAll},
    {15, 15, {"sprite_Level15-hd.plist", "sprite_Level15_2-hd.plist", nullptr}, kDesert, 1, nullptr,
     true, {1160, 320}, {597, 511}, 6, {{1139, 323}, {1136, 522}, {1143, 737}, {90, 323}, {90, 522}, {90, 737}}, 0b11u},
    {16, 15, {"sprite_Level16-hd.plist", "sprite_Level16_2-hd.plist", nullptr}, kDesert, 1, nullptr,
     true, {41, 466}, {41, 466}, 1, {{980, 40}}, kAll},
};
// clang-format on

constexpr int kLevelMapCount = static_cast<int>(sizeof(kLevelMaps) / sizeof(kLevelMaps[0]));
static_assert(kLevelMapCount == 17, "one row per level class");

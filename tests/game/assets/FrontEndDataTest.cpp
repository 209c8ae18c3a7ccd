// The front end's data files: the level briefings, the enemy pages and the tower pages parse, carry every
// field their screens read under the ids those screens take, and state the game's own numbers.
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Value.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterRoster.h"
#include "tests/game/support/GameTest.h"
#include "tools/assetgen/Manifest.h"
#include "towers/BaseArrowTower.h"
#include "towers/TowerCatalogue.h"
#include "towers/TowerType.h"

namespace {

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kCampaignLevels = 15;
constexpr int kEnemyEntries = 28;
constexpr int kTowerEntries = kTowerTypeCount;
constexpr int kCaptionId = 100;
// A monster that walks out at the exit takes one life, whatever its kind.
constexpr int kLivesPerEscape = 1;

const char* const kBriefingKeys[] = {"blueStrTop", "blueStr1",  "blueStr2", "blueStr3",
                                     "blackStr1",  "blackStr2", "blackStr3"};
const char* const kEnemyStatKeys[] = {"BloodValue",        "AttackValue",   "DefenseValue",
                                      "MagicDefenseValue", "MovementSpeed", "LifeNumber"};
const char* const kTowerStatKeys[] = {"AttackSpeed", "AttackValue", "AttackRange"};

// What an enemy page shows, and the body frame whose picture its portrait repeats.
struct EnemyNumbers {
    std::string firstFrame;
    float hp;
    float force;
    float armor;
    float speed;
};

// The roster code of each of the first 24 pages, in the order the encyclopedia's pictures are drawn.
constexpr int kRosterPages[] = {0, 1, 2, 3, 4, 9, 7, 5, 6, 10, 8, 11, 13, 15, 14, 16, 17, 12, 18, 19, 20, 21, 22, 23};
// Pages 25 to 28: the genie boss's minion, the genie boss, the great ape's minion, the great ape, with the
// numbers their factories set.
const EnemyNumbers kBossPages[] = {
    {"desertEfreeti_0001.png", 100, 15, 0, 50},
    {"Boss_Efreeti_0001.png", 5550, 50, 10, 20},
    {"CanibalBoos_Offspring_0001.png", 100, 15, 0, 50},
    {"CanibalBoos_0001.png", 9999, 80, 10, 20},
};
static_assert(std::size(kRosterPages) + std::size(kBossPages) == kEnemyEntries);

std::vector<EnemyNumbers> enemyPages() {
    std::vector<EnemyNumbers> pages;
    for (int code : kRosterPages) {
        const MonsterStats& row = *MonsterRoster::find(code);
        pages.push_back({row.firstFrame(), row.hp, row.force, row.armor, row.runSpeed});
    }
    pages.insert(pages.end(), std::begin(kBossPages), std::end(kBossPages));
    return pages;
}

// What a tower page shows: seconds between attacks, damage of one attack, reach.
struct TowerNumbers {
    TowerType type;
    float period;
    int damage;
    int range;
};

// The kinds beyond the archer levels. Barracks: a soldier's blow clock, the force of a soldier made at that
// level, and the rally reach. Mechs: the walker's clock, its bomb and its bomb range.
constexpr TowerNumbers kOtherTowers[] = {
    {kCossbowHunter, 0.5f, 24, 200}, {kTotem, 1.0f, 24, 200},         {kArtilleryLvl1, 3.0f, 20, 160},
    {kArtilleryLvl2, 3.0f, 30, 180}, {kArtilleryLvl3, 3.0f, 40, 200}, {kEarthquake, 2.5f, 60, 220},
    {kMechs, 1.5f, 30, 200},         {kBarracksLvl1, 1.0f, 3, 160},   {kBarracksLvl2, 1.0f, 6, 160},
    {kBarracksLvl3, 1.0f, 9, 160},   {kAssassin, 1.0f, 14, 160},      {kTemplar, 1.0f, 20, 160},
    {kMageLvl1, 2.0f, 15, 160},      {kMageLvl2, 2.0f, 30, 180},      {kMageLvl3, 2.0f, 60, 200},
    {kArchMage, 2.0f, 80, 220},      {kNecromancer, 2.0f, 80, 220},
};

std::map<int, TowerNumbers> towerPages() {
    std::map<int, TowerNumbers> pages;
    for (TowerType type : {kArcherLvl1, kArcherLvl2, kArcherLvl3}) {
        const TowerRow& archer = *tower_catalogue::find(type);
        pages[type] = {type, archer.period, archer.damage, int(archer.range)};
    }
    for (const TowerNumbers& tower : kOtherTowers)
        pages[tower.type] = tower;
    return pages;
}

// The text under `key`, or "<missing>" when the entry has no text there.
std::string textOf(const ValueMap& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->second.getType() != Value::Type::String) return "<missing>";
    return it->second.asString();
}

bool hasText(const ValueMap& entry, const char* key) {
    const std::string text = textOf(entry, key);
    return !text.empty() && text != "<missing>";
}

// The screens read "id" as an integer; the shipped files store it as one.
int idOf(const ValueMap& entry) {
    const auto it = entry.find("id");
    if (it == entry.end() || it->second.getType() != Value::Type::Integer) return -1;
    return it->second.asInt();
}

std::string numberText(float value) {
    return Value(value).asString();
}

class FrontEndDataTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
    }

    // The file's root array; a read failure fails the test with the file's name.
    static ValueVector readArray(const std::string& name) {
        Value root;
        std::string error;
        const auto result = FileUtils::getInstance()->readPlistAs(name, Value::Type::Vector, root, &error);
        EXPECT_EQ(result, FileUtils::ReadResult::Ok) << name << ": " << FileUtils::describe(result) << " " << error;
        return root.asValueVector();
    }
};

TEST_F(FrontEndDataTest, EveryLevelBriefingHasATitleAndTheTextsOfEachMode) {
    std::set<std::string> titles;
    for (int level = 0; level < kCampaignLevels; ++level) {
        const std::string name = "level" + std::to_string(level) + "_description.xml";
        const ValueVector entries = readArray(name);
        ASSERT_FALSE(entries.empty()) << name;
        // The briefing takes an entry only under its own position; every shipped entry must be taken.
        for (size_t k = 0; k < entries.size(); ++k) {
            const ValueMap& entry = entries[k].asValueMap();
            EXPECT_EQ(idOf(entry), int(k)) << name << " entry " << k;
            for (const char* key : kBriefingKeys)
                EXPECT_TRUE(hasText(entry, key)) << name << " entry " << k << " " << key;
        }
        // The last taken entry is what the briefing shows.
        const ValueMap& shown = entries.back().asValueMap();
        const std::set<std::string> headings = {textOf(shown, "blueStr1"), textOf(shown, "blueStr2"),
                                                textOf(shown, "blueStr3")};
        EXPECT_EQ(headings.size(), 3u) << name << ": the three modes share a heading";
        EXPECT_TRUE(titles.insert(textOf(shown, "blueStrTop")).second) << name << " repeats another level's title";
    }
}

TEST_F(FrontEndDataTest, EnemyPagesFillAllEntriesAndTheCaptions) {
    const ValueVector entries = readArray("creep.xml");
    // The pages read the first 29 elements only: 28 entries, then the captions.
    ASSERT_EQ(entries.size(), size_t(kEnemyEntries + 1));
    std::set<std::string> names;
    for (int i = 0; i < kEnemyEntries; ++i) {
        const ValueMap& entry = entries[i].asValueMap();
        EXPECT_EQ(idOf(entry), i) << "entry " << i << " would be skipped";
        EXPECT_TRUE(hasText(entry, "EnemyName")) << "entry " << i;
        EXPECT_TRUE(hasText(entry, "Note")) << "entry " << i;
        for (const char* key : kEnemyStatKeys)
            EXPECT_TRUE(hasText(entry, key)) << "entry " << i << " " << key;
        EXPECT_TRUE(names.insert(textOf(entry, "EnemyName")).second) << "entry " << i << " repeats a name";
    }
    const ValueMap& captions = entries[kEnemyEntries].asValueMap();
    EXPECT_EQ(idOf(captions), kCaptionId);
    for (const char* key : kEnemyStatKeys)
        EXPECT_TRUE(hasText(captions, key)) << "caption " << key;
}

TEST_F(FrontEndDataTest, EnemyPagesStateTheMonstersOwnNumbers) {
    const ValueVector entries = readArray("creep.xml");
    const std::vector<EnemyNumbers> pages = enemyPages();
    ASSERT_GE(entries.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        const ValueMap& entry = entries[i].asValueMap();
        const EnemyNumbers& want = pages[i];
        const std::string who = "entry " + std::to_string(i) + " (" + textOf(entry, "EnemyName") + ")";
        EXPECT_EQ(textOf(entry, "BloodValue"), numberText(want.hp)) << who;
        EXPECT_EQ(textOf(entry, "AttackValue"), numberText(want.force)) << who;
        EXPECT_EQ(textOf(entry, "DefenseValue"), numberText(want.armor)) << who;
        EXPECT_EQ(textOf(entry, "MagicDefenseValue"), std::to_string(BaseMonster::kMagicResDefault)) << who;
        EXPECT_EQ(textOf(entry, "MovementSpeed"), numberText(want.speed)) << who;
        EXPECT_EQ(textOf(entry, "LifeNumber"), std::to_string(kLivesPerEscape)) << who;
    }
}

// Entry i shows the pictures "(i+1)n.png" and "(i+1)an.png": they must be drawn like the monster whose
// numbers the entry states, or the book shows one enemy's picture over another's statistics.
TEST(FrontEndPicturesTest, EnemyPicturesShowTheMonsterOfTheirEntry) {
    assetgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(OSTRAKAL_SOURCE_DIR) + "/assets/manifest/manifest.txt", &error)) << error;
    std::map<std::string, assetgen::Look> looks;
    for (const assetgen::SheetEntry& sheet : manifest.sheets())
        for (const assetgen::FrameGroup& group : sheet.groups)
            for (const std::string& frame : group.names())
                looks.emplace(frame, group.look);

    const std::vector<EnemyNumbers> pages = enemyPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto body = looks.find(pages[i].firstFrame);
        ASSERT_NE(body, looks.end()) << pages[i].firstFrame;
        for (const char* suffix : {"n.png", "an.png"}) {
            const std::string picture = std::to_string(i + 1) + suffix;
            const auto page = looks.find(picture);
            ASSERT_NE(page, looks.end()) << picture;
            EXPECT_EQ(page->second.get("shape"), body->second.get("shape")) << picture << " vs " << body->first;
            EXPECT_EQ(page->second.get("color"), body->second.get("color")) << picture << " vs " << body->first;
        }
    }
}

TEST_F(FrontEndDataTest, TowerPagesFillAllEntriesAndTheCaptions) {
    const ValueVector entries = readArray("tower.xml");
    ASSERT_EQ(entries.size(), size_t(kTowerEntries + 1));
    std::set<std::string> names;
    for (int i = 0; i < kTowerEntries; ++i) {
        const ValueMap& entry = entries[i].asValueMap();
        EXPECT_EQ(idOf(entry), i) << "entry " << i << " would be skipped";
        EXPECT_TRUE(hasText(entry, "TowerName")) << "entry " << i;
        EXPECT_TRUE(hasText(entry, "Note")) << "entry " << i;
        for (const char* key : kTowerStatKeys)
            EXPECT_TRUE(hasText(entry, key)) << "entry " << i << " " << key;
        EXPECT_TRUE(names.insert(textOf(entry, "TowerName")).second) << "entry " << i << " repeats a name";
    }
    const ValueMap& captions = entries[kTowerEntries].asValueMap();
    EXPECT_EQ(idOf(captions), kCaptionId);
    for (const char* key : kTowerStatKeys)
        EXPECT_TRUE(hasText(captions, key)) << "caption " << key;
}

TEST_F(FrontEndDataTest, TowerPagesStateTheTowersOwnNumbers) {
    const ValueVector entries = readArray("tower.xml");
    const std::map<int, TowerNumbers> pages = towerPages();
    ASSERT_EQ(pages.size(), size_t(kTowerEntries)) << "a tower kind has no numbers to compare with";
    ASSERT_GE(entries.size(), pages.size());
    for (const auto& [type, want] : pages) {
        const ValueMap& entry = entries[type].asValueMap();
        const std::string who = "entry " + std::to_string(type) + " (" + textOf(entry, "TowerName") + ")";
        // The period reads "1.0 s": its leading number is the seconds between attacks.
        EXPECT_FLOAT_EQ(Value(textOf(entry, "AttackSpeed")).asFloat(), want.period) << who;
        EXPECT_EQ(textOf(entry, "AttackValue"), std::to_string(want.damage)) << who;
        EXPECT_EQ(textOf(entry, "AttackRange"), std::to_string(want.range)) << who;
    }
}

} // namespace

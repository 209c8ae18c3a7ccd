// The asset manifest and the generated asset tree: every sheet, image and sound the game asks for is
// listed, written and readable, and each sheet's frame list and texture match what the manifest promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "frontend/ShopScene.h"
#include "engine/assets/Plist.h"
#include "tools/assetgen/Manifest.h"

namespace {

// The manifest is read from the source tree; the assets it describes are generated into the build
// tree.
const std::string kSourceDir = OSTRAKAL_SOURCE_DIR;
const std::string kAssetDir = std::string(OSTRAKAL_BINARY_DIR) + "/assets";

// The whole file as raw bytes, without newline translation. A file that cannot be opened gives an
// empty string, so callers look at the length or the parse result instead of an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}

// Width and height from a PNG's header chunk; false when the file is not a PNG.
bool pngSize(const std::string& path, int& w, int& h) {
    // The fixed start of a PNG is enough: an 8-byte signature, whose first byte is not text and is
    // skipped, then the length of the first chunk, its type IHDR at byte 12, the width at 16 and
    // the height at 20. That takes 24 bytes. On false w and h keep their old values.
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    // Big-endian, as PNG stores it: bytes 0, 0, 8, 0 give 8 << 8 = 2048. The cast to uint8_t comes
    // first because char may be signed, and a byte from 0x80 up would then set the higher bits.
    auto be32 = [&](size_t at) {
        return int((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) |
                   uint8_t(bytes[at + 3]));
    };
    w = be32(16);
    h = be32(20);
    return true;
}

// "{{x,y},{w,h}}" or "{w,h}" into numbers.
std::vector<int> numbers(const std::string& text) {
    // Collects runs of digits and takes anything else as a separator: "{{12,5},{60,40}}" gives 12,
    // 5, 60, 40. A minus sign or a decimal point separates too, so this fits positions and sizes
    // but not the frame offsets, which are read with sscanf below.
    std::vector<int> out;
    int value = 0;
    bool in = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            in = true;
        } else if (in) {
            out.push_back(value);
            value = 0;
            in = false;
        }
    }
    // A number at the very end of the text has no separator after it that would store it.
    if (in) out.push_back(value);
    return out;
}

// Loads the manifest once for the suite, because the tests only read it. The result of the load is
// kept, and SetUp checks it before each test, so a broken manifest fails with its own message
// instead of through a half-filled object.
class AssetManifestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        manifest_ = new assetgen::Manifest();
        loaded_ = manifest_->load(kSourceDir + "/assets/manifest/manifest.txt", &error_);
    }
    static void TearDownTestSuite() {
        delete manifest_;
        manifest_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

    static assetgen::Manifest* manifest_;
    static bool loaded_;
    static std::string error_;
};

assetgen::Manifest* AssetManifestTest::manifest_ = nullptr;
bool AssetManifestTest::loaded_ = false;
std::string AssetManifestTest::error_;

TEST(ManifestFormatTest, FrameNamesPrintLikeTheCatalogue) {
    struct Case {
        const char* pattern;
        int number;
        const char* expected;
    };
    // In %003d the leading zeros are one flag and the width is 3, so 73 becomes 073 and, with the
    // 0 before the pattern, 0073. A plain %d pads nothing: 28 stays 28.
    const Case cases[] = {
        {"desertExecutioner_0%003d.png", 73, "desertExecutioner_0073.png"},
        {"Templar_0%03d.png", 103, "Templar_0103.png"},
        {"Mecha_%04d.png", 106, "Mecha_0106.png"},
        {"kestrun/standard/idle/idle_%03d.png", 0, "kestrun/standard/idle/idle_000.png"},
        {"%dan.png", 28, "28an.png"},
        {"thumb_stage%d.png", 15, "thumb_stage15.png"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(assetgen::Manifest::isPattern(c.pattern)) << c.pattern;
        EXPECT_EQ(assetgen::Manifest::formatName(c.pattern, c.number), c.expected) << c.pattern;
    }
    // A pattern has exactly one %d conversion; these have none, two, another kind and an
    // unfinished one.
    for (const char* bad : {"plain.png", "two_%d_%d.png", "percent_%s.png", "half_%"})
        EXPECT_FALSE(assetgen::Manifest::isPattern(bad)) << bad;
}

TEST(ManifestFormatTest, BadLinesAreReportedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"sheet a.plist\nx_%04d.png 1-3 10x10\nx_0002.png - 10x10\n", ":3:"}, // a frame twice in one sheet
        {"x.png - 10x10\n", ":1:"},                                           // frame before any sheet
        {"sheet a.plist\nx_%04d.png 5-2 10x10\n", ":2:"},                     // range backwards
        {"sheet a.plist\nx.png - 10\n", ":2:"},                               // size without height
        {"sheet a.plist\nx_%04d.png - 10x10\n", ":2:"},                       // pattern without range
        {"sheet a.plist\nx.png - 10x10 shape\n", ":2:"},                      // attribute without value
        {"sheet a.plist\nx.png - 3000x10\n", ":2:"},                          // larger than an atlas
        {"include missing.txt\n", "missing.txt"},
    };
    const std::string file = std::string(OSTRAKAL_BINARY_DIR) + "/asset_manifest_case.txt";
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before load opens it; trunc removes the previous case.
        std::ofstream(file, std::ios::trunc) << c.text;
        // A new object for each case, so no sheet of an earlier text counts as already open or
        // listed.
        assetgen::Manifest m;
        std::string error;
        EXPECT_FALSE(m.load(file, &error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
    std::remove(file.c_str());
}

// The sheets the loading scene, the heroes, the levels and two screens load.
TEST_F(AssetManifestTest, ListsEverySheetTheGameLoads) {
    // The loading scene's own list first, then the others.
    std::vector<std::string> wanted(std::begin(LoadingScene::kSheets), std::end(LoadingScene::kSheets));
    for (const char* sheet : {"hero/hero1.plist", "hero/hero2.plist", "hero/hero3.plist", "hero/hero5.plist",
                              "heroroom/heroroom.plist", "credits_scene-hd.plist", "sprite_level_0_2-hd.plist",
                              "sprite_level0-hd.plist", "sprite_level9_2-hd.plist", "sprite_level5_3-hd.plist"})
        wanted.push_back(sheet);
    for (int level = 1; level <= 12; ++level) {
        // Levels 1, 2, 3 and 9 are asked for with just their _2 sheet; level 4, for example, needs
        // both sprite_level4-hd.plist and sprite_level4_2-hd.plist.
        const bool secondSheetOnly = level <= 3 || level == 9;
        if (!secondSheetOnly) wanted.push_back("sprite_level" + std::to_string(level) + "-hd.plist");
        wanted.push_back("sprite_level" + std::to_string(level) + "_2-hd.plist");
    }
    for (int level = 13; level <= 16; ++level) {
        wanted.push_back("sprite_Level" + std::to_string(level) + "-hd.plist");
        wanted.push_back("sprite_Level" + std::to_string(level) + "_2-hd.plist");
    }
    for (const auto& path : wanted)
        EXPECT_NE(manifest_->findSheet(path), nullptr) << path;
}

// The map pictures of levels 0-12 are frames of the level's first sheet; the boss frames come with
// the sheets their level loads before registering the boss animations.
TEST_F(AssetManifestTest, LevelArtIsInTheLevelsOwnSheets) {
    // The map pictures are numbered one ahead of the levels: level 0 has Stage_1 and level 12 has
    // Stage_13. A pair also fails when the frame exists but in another sheet.
    const std::pair<const char*, const char*> placed[] = {
        {"sprite_level_0_2-hd.plist", "Stage_1.png"},
        {"sprite_level1_2-hd.plist", "Stage_2.png"},
        {"sprite_level4-hd.plist", "Stage_5.png"},
        {"sprite_level9_2-hd.plist", "Stage_10.png"},
        {"sprite_level12-hd.plist", "Stage_13.png"},
        {"sprite_level0-hd.plist", "Stage1_OverWall.png"},
        {"sprite_level7-hd.plist", "Stage6_Bridge_0001.png"},
        {"sprite_level5_2-hd.plist", "Boss_Efreeti_0211.png"},
        {"sprite_level5_3-hd.plist", "desertEfreeti_0061.png"},
        {"sprite_level10_2-hd.plist", "CanibalBoos_0292.png"},
        {"sprite_level10-hd.plist", "Stage10_Tower_0031.png"},
    };
    for (const auto& [sheet, frame] : placed) {
        const auto* entry = manifest_->findSheet(sheet);
        ASSERT_NE(entry, nullptr) << sheet;
        const auto names = entry->frameNames();
        EXPECT_NE(std::find(names.begin(), names.end(), frame), names.end()) << frame << " in " << sheet;
    }
}

// A frame name in two sheets hides one of them in the frame cache, and removing one sheet would take the
// other's frame away; only heroes four and five share names on purpose.
TEST_F(AssetManifestTest, FrameNamesAreSharedOnlyByHeroesFourAndFive) {
    std::map<std::string, std::string> owner;
    for (const auto& sheet : manifest_->sheets()) {
        for (const auto& name : sheet.frameNames()) {
            // emplace does not overwrite: for a known name the iterator points to the first owner,
            // and the current sheet is the second. The permitted pair is therefore tested in one
            // order, and the manifest has to list hero4 before hero5.
            auto [it, inserted] = owner.emplace(name, sheet.path);
            if (inserted) continue;
            const bool heroPair = it->second == "hero/hero4.plist" && sheet.path == "hero/hero5.plist";
            EXPECT_TRUE(heroPair) << name << " in " << it->second << " and " << sheet.path;
        }
    }
    // The other half of the rule: a sample of the shared names really is in both sheets, so the
    // exception above is not empty.
    for (const char* shared : {"standard/idle/1_000.png", "standard/attack/1_010.png", "horse/die/1_007.png"}) {
        const auto* hero4 = manifest_->findSheet("hero/hero4.plist");
        const auto* hero5 = manifest_->findSheet("hero/hero5.plist");
        ASSERT_TRUE(hero4 && hero5);
        for (const auto* sheet : {hero4, hero5}) {
            const auto names = sheet->frameNames();
            EXPECT_NE(std::find(names.begin(), names.end(), shared), names.end()) << shared << " in " << sheet->path;
        }
    }
}

TEST_F(AssetManifestTest, ListsEveryImageAndSoundFile) {
    std::set<std::string> files;
    for (const auto& image : manifest_->images())
        files.insert(image.path);
    for (const auto& sound : manifest_->sounds())
        files.insert(sound.path);
    std::vector<std::string> wanted = {"Default@2x.png",
                                       "Stage_14.png",
                                       "Stage_15.png",
                                       "Stage_16.png",
                                       "road/cave11.png",
                                       "road/cave12.png",
                                       "road/cave13.png",
                                       "skill_powerloading.png",
                                       "ui/MainMenu/btnRateme2.png",
                                       "scrollview/button1.png",
                                       "gems_menu/gems_add_button.png",
                                       "ui/MainMenu/popup_back.png",
                                       "ui/MainMenu/close_button.png",
                                       "details_panel.png",
                                       "objects_panel.png",
                                       "gems_menu/gems_panel.png",
                                       "gems_menu/gems_close_button.png",
                                       "gems_menu/gems_item1.png",
                                       "gems_menu/gems_panel_button.png",
                                       "sound/savage_music_theme.wav",
                                       "sound/savage_music_desert_battle.wav",
                                       "sound/savage_music_jungle_battle.wav",
                                       "sound/Map_Theme_1.wav",
                                       "sound/ship_path_break.wav",
                                       "sound/Sound_GUIButtonCommon.wav",
                                       "sound/boss_mono_death.wav",
                                       "sound/Sound_ArrowRelease3.wav",
                                       "sound/inapp_hearts.wav"};
    for (int level = 0; level <= 15; ++level)
        wanted.push_back("road/road" + std::to_string(level) + ".png");
    for (const auto& file : wanted)
        EXPECT_EQ(files.count(file), 1u) << file;
    // Counts the .wav files not marked as music. The suffix test takes the last four characters,
    // so a path must have at least four.
    int effects = 0;
    for (const auto& sound : manifest_->sounds())
        if (sound.look.get("kind") != "music" && sound.path.compare(sound.path.size() - 4, 4, ".wav") == 0) ++effects;
    EXPECT_EQ(effects, 75); // the 74 preloaded effects and the ship's
}

TEST_F(AssetManifestTest, EverySheetIsWrittenWithTheManifestsFramesInsideItsTexture) {
    for (const auto& sheet : manifest_->sheets()) {
        SCOPED_TRACE(sheet.path);
        const std::string text = readFile(kAssetDir + "/" + sheet.path);
        ASSERT_FALSE(text.empty()) << "missing " << kAssetDir << "/" << sheet.path;
        engine::Value root;
        std::string error;
        ASSERT_TRUE(engine::plist::parse(text, root, &error)) << error;
        const auto& metadata = root.asValueMap().at("metadata").asValueMap();
        EXPECT_EQ(metadata.at("format").asInt(), 3);
        EXPECT_EQ(metadata.at("textureFileName").asString(), sheet.textureFileName());
        const std::vector<int> size = numbers(metadata.at("size").asString());
        ASSERT_EQ(size.size(), 2u);
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(kAssetDir + "/" + sheet.texturePath(), w, h)) << sheet.texturePath();
        EXPECT_EQ(w, size[0]);
        EXPECT_EQ(h, size[1]);
        EXPECT_LE(w, 2048);
        EXPECT_LE(h, 2048);

        // A group has one size for its names; this spreads it out so that a frame's size can be
        // found by name.
        std::map<std::string, std::vector<int>> sizes;
        for (const auto& group : sheet.groups)
            for (const auto& name : group.names())
                sizes[name] = {group.width, group.height};
        const auto& frames = root.asValueMap().at("frames").asValueMap();
        std::set<std::string> written;
        for (const auto& [name, frame] : frames) {
            written.insert(name);
            const auto& f = frame.asValueMap();
            const std::vector<int> r = numbers(f.at("frame").asString());
            ASSERT_EQ(r.size(), 4u) << name;
            // A transparent gutter on every side keeps bilinear sampling inside the frame.
            EXPECT_GE(r[0], 1) << name;
            EXPECT_GE(r[1], 1) << name;
            // Position, size and one pixel of gutter must fit: x 1 with width 60 needs a texture
            // at least 62 wide.
            EXPECT_LE(r[0] + r[2] + 1, w) << name;
            EXPECT_LE(r[1] + r[3] + 1, h) << name;
            // Trimmed of its transparent borders: the stored picture lies inside the manifest's size, where the
            // offset of its centre puts it.
            const auto promisedSize = sizes.find(name);
            // Checked before the iterator is followed; a written frame that the manifest does not
            // know ends the test here.
            ASSERT_NE(promisedSize, sizes.end()) << name;
            const std::vector<int> source = numbers(f.at("sourceSize").asString());
            EXPECT_EQ(source, promisedSize->second) << name;
            ASSERT_EQ(source.size(), 2u) << name;
            // Read with sscanf and not with numbers, because an offset can be negative or a half.
            float offset[2] = {0, 0};
            std::sscanf(f.at("offset").asString().c_str(), "{%f,%f}", &offset[0], &offset[1]);
            // The offset shifts the centre of the stored picture from the centre of the full one,
            // so the left edge is half the spare width plus the offset. Source width 100, stored
            // width 40 and offset -10 give 30 - 10 = 20, and the right edge at 60 is within 100.
            const float left = (source[0] - r[2]) / 2.0f + offset[0], bottom = (source[1] - r[3]) / 2.0f + offset[1];
            EXPECT_GE(left, 0) << name;
            EXPECT_GE(bottom, 0) << name;
            EXPECT_LE(left + r[2], source[0]) << name;
            EXPECT_LE(bottom + r[3], source[1]) << name;
            // An odd difference in width needs an offset ending in .5: widths 101 and 40 give
            // 30.5, and a half more or less brings the edge onto a whole pixel.
            EXPECT_EQ(left, std::floor(left)) << name << ": whole pixels";
            // The edge checks above take width and height as upright, which fits frames that are
            // not rotated.
            EXPECT_FALSE(f.at("rotated").asBool()) << name;
        }
        const auto promised = sheet.frameNames();
        for (const auto& name : promised)
            EXPECT_EQ(written.count(name), 1u) << "missing frame " << name;
        // Together with the loop above this makes the two lists equal: each promised name is
        // written, and equal counts leave no room for an extra one.
        EXPECT_EQ(written.size(), promised.size()) << "frames the manifest does not list";
    }
}

TEST_F(AssetManifestTest, ImagesHaveTheirSizeAndSoundsAreMono22k) {
    for (const auto& image : manifest_->images()) {
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(kAssetDir + "/" + image.path, w, h)) << image.path;
        EXPECT_EQ(w, image.width) << image.path;
        EXPECT_EQ(h, image.height) << image.path;
    }
    for (const auto& sound : manifest_->sounds()) {
        const std::string bytes = readFile(kAssetDir + "/" + sound.path);
        // A plain WAV header takes 44 bytes, so this asks for sample data and also keeps the fixed
        // offsets below within the file.
        ASSERT_GT(bytes.size(), 44u) << sound.path;
        // An .mp3 has no such header, so its length is the one thing checked.
        if (sound.path.compare(sound.path.size() - 4, 4, ".mp3") == 0) continue;
        ASSERT_EQ(bytes.compare(0, 4, "RIFF"), 0) << sound.path;
        // WAV numbers are little-endian: the rate 22050 is stored as bytes 0x22, 0x56, 0, 0, and
        // 0x22 | (0x56 << 8) is 22050.
        const auto u16 = [&](size_t at) { return int(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8)); };
        EXPECT_EQ(u16(22), 1) << sound.path;                       // mono
        EXPECT_EQ(u16(24) | (u16(26) << 16), 22050) << sound.path; // sample rate
        EXPECT_EQ(u16(34), 16) << sound.path;                      // bits per sample
        if (sound.look.get("kind") == "music") {
            // Two bytes a sample, 22050 samples a second and 20 seconds make 882000 bytes after
            // the header.
            EXPECT_GT(bytes.size(), 44u + 2u * 22050u * 20u) << sound.path; // loops of at least 20 s
        }
    }
}

// Pictures whose size places other things: what they place lands on the 1200 x 640 screen.
TEST_F(AssetManifestTest, PicturesThatPlaceOtherThingsBringThemOnScreen) {
    constexpr float W = 1200, H = 640;
    // Finds the size the manifest gives a frame, not the trimmed size in the texture. For an
    // unknown name it returns false and leaves w and h alone; the ASSERT around each call then
    // stops the test, so w and h can be reused for the next picture without carrying an old size
    // over.
    const auto frameSize = [&](const std::string& name, float& w, float& h) {
        for (const auto& sheet : manifest_->sheets())
            for (const auto& group : sheet.groups)
                for (const auto& frame : group.names())
                    if (frame == name) {
                        w = float(group.width);
                        h = float(group.height);
                        return true;
                    }
        return false;
    };
    const auto imageSize = [&](const std::string& path, float& w, float& h) {
        for (const auto& image : manifest_->images())
            if (image.path == path) {
                w = float(image.width);
                h = float(image.height);
                return true;
            }
        return false;
    };
    // The lower edge may hang up to 20 below the screen; the other three sides must be inside.
    const auto onScreen = [&](float left, float right, float bottom, float top) {
        return left >= 0 && right <= W && bottom >= -20 && top <= H;
    };

    // The backpack strip, anchor (1, 0) at (W - 60, 120); item i right-aligned at (540 - 85 i, -20) on it.
    float w = 0, h = 0, iconW = 0, iconH = 0;
    ASSERT_TRUE(frameSize("backPack_hover.png", w, h));
    ASSERT_TRUE(frameSize("backPack_icons_0001.png", iconW, iconH));
    for (int i = 0; i < 6; ++i) {
        // The strip's right edge is at 1140 and its left edge at 1140 - w, so item i ends at 1680
        // - w - 85 i. Its foot is at 120 - 20 = 100.
        const float right = W - 60 - w + 540 - 85.0f * float(i);
        EXPECT_TRUE(onScreen(right - iconW, right, 100, 100 + iconH)) << "backpack item " << i << " at " << right;
        // The last item is the tight one: for i = 5 its right edge is 540 - 425 = 115 into the
        // strip, so an icon may be at most 115 wide.
        EXPECT_GE(right - iconW, W - 60 - w) << "backpack item " << i << " starts left of the strip";
    }

    // The shop's details board, anchor (1, 1) at (W, H): labels up to (672, 293) and the done button at
    // (692, 0) on it.
    float doneW = 0, doneH = 0;
    ASSERT_TRUE(imageSize("details_panel.png", w, h));
    ASSERT_TRUE(frameSize("upgrades_buttons_0003.png", doneW, doneH));
    EXPECT_LE(692 + doneW / 2, w) << "the done button overhangs the board";
    // The board starts at W - w and H - h. The button is centred on its lower edge, so the two
    // together reach half a button height further down, and for a board as tall as the screen the
    // 20 allowed by onScreen has to cover that.
    EXPECT_TRUE(onScreen(W - w, W - w + 692 + doneW / 2, H - h - doneH / 2, H)) << "the details board";
    EXPECT_GT(h, 293.0f) << "the gem label lies above the board";

    // The shop's item column, anchor (0, 0.5) at (30, 320): pictures at its middle, 66 to 422 above its foot.
    float itemW = 0, itemH = 0;
    ASSERT_TRUE(imageSize("objects_panel.png", w, h));
    ASSERT_TRUE(frameSize("inaps_backPackIcons_0001.png", itemW, itemH));
    // 422 is the middle of the top picture, so half its height comes on top.
    EXPECT_GE(h, 422 + itemH / 2) << "the top item overhangs the column";
    EXPECT_TRUE(onScreen(30, 30 + w, 320 - h / 2, 320 + h / 2)) << "the item column";
}

// Every picture of consumable N (the backpack's icons, lit and off, and the shop's item, details drawing and
// backpack column picture) shows the shop's item N - 1.
TEST_F(AssetManifestTest, ConsumablePicturesShowTheShopsItems) {
    // From a frame name to the item its group is marked with; the names of a group share one item.
    std::map<std::string, std::string> shown;
    for (const auto& sheet : manifest_->sheets())
        for (const auto& group : sheet.groups)
            for (const auto& name : group.names())
                shown[name] = group.look.get("item");
    const char* families[] = {"backPack_icons_%04d.png", "backPack_icons_off_%04d.png", "inaps_Icons_%04d.png",
                              "inaps_boardDrawings_%04d.png", "inaps_backPackIcons_%04d.png"};
    for (int index = 0; index < ShopScene::kItems; ++index)
        for (const char* family : families) {
            // Pictures count from 1 and the table from 0: index 0 belongs to
            // backPack_icons_0001.png.
            const std::string frame = assetgen::Manifest::formatName(family, index + 1);
            // Checked first, because shown[frame] would insert an empty entry for a missing name.
            ASSERT_EQ(shown.count(frame), 1u) << frame;
            EXPECT_EQ(shown[frame], ShopScene::kItemTable[index].name) << frame;
        }
}

TEST_F(AssetManifestTest, FontAliasesNameCopiedFonts) {
    // A missing alias file reads as empty text, so it comes to light at the parse or the lookups
    // after it.
    const std::string text = readFile(kAssetDir + "/fonts/aliases.plist");
    engine::Value root;
    ASSERT_TRUE(engine::plist::parse(text, root, nullptr));
    const auto& aliases = root.asValueMap().at("aliases").asValueMap();
    // The key is a font name and the value a path relative to the asset directory, where a file
    // has to exist.
    for (const char* name : {"SohoGothicProMedium.ttf", "Comic_Book.ttf", "Marker Felt.ttf", "ObelixPro.ttf"}) {
        ASSERT_EQ(aliases.count(name), 1u) << name;
        EXPECT_TRUE(fileExists(kAssetDir + "/" + aliases.at(name).asString())) << name;
    }
    // The default entry stands outside the alias map and needs a file as well.
    EXPECT_TRUE(fileExists(kAssetDir + "/" + root.asValueMap().at("default").asString()));
}

} // namespace

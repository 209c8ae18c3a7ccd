/*
 * Checks what a sprite shows, its size, frame name and pixels, for several kinds of source.
 * SpriteTest writes a small sheet to disk and loads it into the shared frame cache, so its tests
 * can ask for frames by name. SpritePixelTest builds frames straight from textures, runs a scene
 * and reads stage pixels after step(), so a change to a sprite needs another step() before it can
 * be seen.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/assets/SheetFixture.h"

using namespace engine;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

class SpriteTest : public testing_support::SheetTest {
protected:
    // The base set-up comes first; then the picture and the sheet naming it are on disk before the
    // cache loads them. The left frame is just its 15x20 half, while the right one declares a
    // 40x40 original.
    void SetUp() override {
        SheetTest::SetUp();
        writePng("pic.png", 30, 20, kRed, kGreen);
        writeSheet("s.plist", "pic.png", {{"left", 0, 0, 15, 20}, {"right", 15, 0, 15, 20, false, 0, 0, 40, 40}});
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("s.plist");
    }
};

TEST_F(SpriteTest, EveryWayOfMakingOneGivesItsPictureSizeAndName) {
    struct Case {
        const char* what;
        Sprite* sprite;
        Size size;
        const char* frame;
    };
    Case cases[] = {
        {"empty", Sprite::create(), Size(0, 0), ""},
        {"file", Sprite::create("pic.png"), Size(30, 20), "pic.png"},
        {"frame name", Sprite::createWithSpriteFrameName("left"), Size(15, 20), "left"},
        {"frame with source size",
         Sprite::createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("right")), Size(40, 40),
         "right"},
        {"texture", Sprite::createWithTexture(testing_support::makeTexture(3, 5, kRed)), Size(3, 5), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(c.sprite->getFrameName(), c.frame);
    }
    Sprite* s = Sprite::createWithSpriteFrameName("left");
    EXPECT_NE(SceneDump::nodeToJson(*s).find("\"frame\": \"left\""), std::string::npos);
}

TEST_F(SpriteTest, MissingFrameOrFileGivesAValidEmptySpriteAndOneLogLine) {
    // The second round asks for the same missing names again; a log line per request would make
    // the counts below 2.
    for (int i = 0; i < 2; ++i) {
        Sprite* byName = Sprite::createWithSpriteFrameName("sprite_test_missing_frame");
        Sprite* byFile = Sprite::create("sprite_test_missing.png");
        ASSERT_NE(byName, nullptr);
        ASSERT_NE(byFile, nullptr);
        EXPECT_EQ(byName->getContentSize(), Size(0, 0));
        EXPECT_EQ(byFile->getTexture(), nullptr);
    }
    auto count = [&](const std::string& text) {
        int n = 0;
        for (const auto& line : capturedLog())
            n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("sprite_test_missing_frame"), 1);
    EXPECT_EQ(count("sprite_test_missing.png"), 1);
}

TEST_F(SpriteTest, SettingAMissingFrameKeepsThePictureShown) {
    Sprite* s = Sprite::createWithSpriteFrameName("left");
    s->setSpriteFrame("sprite_test_not_there");
    EXPECT_EQ(s->getFrameName(), "left");
    s->setSpriteFrame("right");
    EXPECT_EQ(s->getContentSize(), Size(40, 40));
    // An unknown name leaves the old frame in place, but an explicit null frame empties the
    // sprite. The cast picks the overload that takes a frame.
    s->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
}

class SpritePixelTest : public testing_support::OffscreenTest {};

TEST_F(SpritePixelTest, TrimmedFramesSitAtTheirOffsetInTheOriginalBox) {
    // A 10x10 picture trimmed out of a 30x30 original, moved 5 right and 5 up from the centre.
    SpriteFrame* frame = SpriteFrame::createWithTexture(testing_support::makeTexture(10, 10, kRed), Rect(0, 0, 10, 10),
                                                        false, Vec2(5, 5), Size(30, 30));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(100, 100);
    Scene* scene = Scene::create();
    scene->addChild(s);
    runScene(scene);
    step();
    // The box centre 15 moved by 5 is 20, and half the picture is 5, giving 15..25. On stage that
    // is 115..125, so 117 is inside and 112 is not.
    EXPECT_EQ(pixel(117, 117), kRed); // the picture covers 15..25 of the box
    EXPECT_EQ(pixel(112, 112), testing_support::kBlack);
    s->setFlippedX(true); // mirrored in the box: 5..15 horizontally
    step();
    // The flip turns the offset of 5 right into 5 left: centre 10, so columns 105..115 on stage.
    EXPECT_EQ(pixel(107, 117), kRed);
    EXPECT_EQ(pixel(117, 117), testing_support::kBlack);
}

TEST_F(SpritePixelTest, RotatedFramesAreTurnedBackUpright) {
    // Stored turned 90 degrees clockwise: the picture's top (red) lies on the right of the 8x16 region.
    Texture2D* texture = testing_support::makeTexture(8, 16, testing_support::kGreen, kRed);
    // The rectangle gives the upright size, 16x8, although the region it stands for in the texture
    // is 8 wide and 16 high.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 16, 8), true, Vec2(), Size(16, 8));
    Sprite* s = Sprite::createWithSpriteFrame(frame);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(100, 100);
    Scene* scene = Scene::create();
    scene->addChild(s);
    runScene(scene);
    step();
    EXPECT_EQ(s->getContentSize(), Size(16, 8));
    // The upright box spans 100..116 by 100..108 with its upper half red. Column 108 would already
    // lie outside a picture left 8 wide, and 117 is just outside the box.
    EXPECT_EQ(pixel(108, 106), kRed); // top row
    EXPECT_EQ(pixel(108, 101), testing_support::kGreen);
    EXPECT_EQ(pixel(117, 104), testing_support::kBlack);
}

} // namespace

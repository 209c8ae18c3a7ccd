/*
 * Checks how sprite frames are loaded from sheets, shared by name and dropped again, one sheet at
 * a time or as a list. Two small sheets are written before each test, and both define a frame
 * called "shared", which lets the tests see which sheet owns a name. Frames lead to textures held
 * in a separate cache, so several tests also count the textures or check that their pixels are
 * still there. The list tests compare the outcome with loading one by one and then draw from the
 * result.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/assets/SheetFixture.h"

using namespace engine;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::SheetFrame;

namespace {

class SpriteFrameCacheTest : public testing_support::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // Sheet A: red left half, green right half; sheet B all blue.
        writePng("sheets/a.png", 32, 16, kRed, kGreen);
        writePng("sheets/b.png", 32, 16, kBlue, kBlue);
        // "shared" is 16x16 in sheet A and 8x8 in sheet B, so its rectangle tells which sheet it
        // came from.
        writeSheet("sheets/a.plist", "a.png", {{"a_only", 0, 0, 16, 16}, {"shared", 16, 0, 16, 16}});
        writeSheet("sheets/b.plist", "b.png", {{"b_only", 0, 0, 8, 8}, {"shared", 8, 0, 8, 8}});
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheirTextureAndRectangles) {
    cache->addSpriteFramesWithFile("sheets/a.plist");
    ASSERT_TRUE(cache->isSheetLoaded("sheets/a.plist"));
    SpriteFrame* frame = cache->getSpriteFrameByName("shared");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(16, 0, 16, 16));
    EXPECT_EQ(frame->getName(), "shared");
    // Reading the pixel at the frame's own left edge, x = 16, checks texture and rectangle
    // together: a frame starting in the left half would give red.
    EXPECT_EQ(frame->getTexture()->getPixel(frame->getRect().origin.x, 0), kGreen);
    EXPECT_EQ(cache->getSpriteFrameByName("nope"), nullptr);
}

TEST_F(SpriteFrameCacheTest, LoadingTwiceIsHarmlessAndTheFirstFrameOfANameStays) {
    cache->addSpriteFramesWithFile("sheets/a.plist");
    SpriteFrame* first = cache->getSpriteFrameByName("shared");
    cache->addSpriteFramesWithFile("sheets/a.plist");
    cache->addSpriteFramesWithFile("sheets/b.plist");
    // Two sheets with two frames each, less the one name they share, leave 3. Loading A again adds
    // nothing.
    EXPECT_EQ(cache->size(), 3u);
    EXPECT_EQ(cache->getSpriteFrameByName("shared"), first);
    EXPECT_EQ(TextureCache::getInstance()->size(), 2u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsOnlyTheFramesItStillOwns) {
    cache->addSpriteFramesWithFile("sheets/b.plist"); // b owns "shared"
    cache->addSpriteFramesWithFile("sheets/a.plist");
    // A was loaded second, so the name "shared" already belonged to B. Removing every name listed
    // in A's file would wrongly take B's frame along.
    cache->removeSpriteFramesFromFile("sheets/a.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("a_only"), nullptr);
    ASSERT_NE(cache->getSpriteFrameByName("shared"), nullptr) << "b's frame of the same name survives";
    EXPECT_EQ(cache->getSpriteFrameByName("shared")->getRect(), Rect(8, 0, 8, 8));
    EXPECT_NE(cache->getSpriteFrameByName("b_only"), nullptr);
    EXPECT_FALSE(cache->isSheetLoaded("sheets/a.plist"));

    // Loaded again after removal: its frames come back.
    cache->addSpriteFramesWithFile("sheets/a.plist");
    EXPECT_NE(cache->getSpriteFrameByName("a_only"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ATextureStillShownOutlivesItsSheet) {
    cache->addSpriteFramesWithFile("sheets/a.plist");
    // The sprite is in no scene, so the RefPtr is what keeps it alive through the drains. After
    // the sheet is removed, the sprite is what still holds on to the texture, and
    // removeUnusedTextures must leave that texture usable.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("a_only");
    drainPool();
    cache->removeSpriteFramesFromFile("sheets/a.plist");
    TextureCache::getInstance()->removeUnusedTextures();
    drainPool();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixel(0, 0), kRed);
    EXPECT_EQ(sprite->getFrameName(), "a_only");
}

TEST_F(SpriteFrameCacheTest, RotatedAndOffsetFramesKeepTheirOriginalSize) {
    // "turned" gives no source size and so keeps 16x8, rotated or not. "trimmed" has an offset of
    // (2, -1) and a source size of 20x12, and a sprite made from it measures 20x12 rather than the
    // 8x8 stored in the picture.
    writeSheet("sheets/c.plist", "a.png",
               {{"turned", 0, 0, 16, 8, true}, {"trimmed", 16, 0, 8, 8, false, 2, -1, 20, 12}});
    cache->addSpriteFramesWithFile("sheets/c.plist");
    SpriteFrame* turned = cache->getSpriteFrameByName("turned");
    SpriteFrame* trimmed = cache->getSpriteFrameByName("trimmed");
    ASSERT_TRUE(turned && trimmed);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOriginalSize(), Size(16, 8));
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -1));
    EXPECT_EQ(Sprite::createWithSpriteFrame(trimmed)->getContentSize(), Size(20, 12));
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetsLogAndAddNothing) {
    std::ofstream(root_ / "sheets/broken.plist") << "<plist><dict><key>frames</key>";
    // This plist is valid and just its picture is missing. The sheet still must not count as
    // loaded, and "ghost" must not be registered without a texture.
    writeSheet("sheets/nopng.plist", "missing.png", {{"ghost", 0, 0, 4, 4}});
    for (const char* sheet : {"sheets/none.plist", "sheets/broken.plist", "sheets/nopng.plist"}) {
        SCOPED_TRACE(sheet);
        cache->addSpriteFramesWithFile(sheet);
        EXPECT_FALSE(cache->isSheetLoaded(sheet));
    }
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_TRUE(logContains("missing.png"));
}

} // namespace

namespace {

// Loading a list of sheets at once (worker threads) registers the same frames and logs the same lines, in
// the same order, as loading them one by one.
TEST_F(SpriteFrameCacheTest, ALoadedListMatchesLoadingOneByOne) {
    std::ofstream(root_ / "sheets/broken.plist") << "<plist><dict><key>frames</key>";
    writeSheet("sheets/nopng.plist", "missing.png", {{"ghost", 0, 0, 4, 4}});
    writeSheet("sheets/badpng.plist", "bad.png", {{"bad", 0, 0, 4, 4}});
    // The file begins like a PNG but holds no picture, so it is found and fails only when decoded.
    std::ofstream(root_ / "sheets/bad.png") << "\x89PNG\r\n\x1a\n not really";
    writeSheet("sheets/c.plist", "a.png", {{"c_only", 0, 0, 4, 4}, {"shared", 4, 0, 4, 4}});
    // The order matters: B comes before A and C, so "shared" must be B's frame even when the files
    // are read in parallel. A stands in the list twice, and five entries fail in different ways
    // between the good ones.
    const std::vector<std::string> sheets = {"sheets/b.plist",      "sheets/none.plist",  "sheets/a.plist",
                                             "sheets/broken.plist", "sheets/nopng.plist", "sheets/../x.plist",
                                             "sheets/badpng.plist", "sheets/c.plist",     "sheets/a.plist"};
    // Holds copies of rectangles and texture paths instead of pointers, because the second load
    // empties the caches and creates new objects.
    struct Result {
        std::vector<std::string> log;
        std::map<std::string, std::pair<Rect, std::string>> frames;
    };
    // Both runs start from empty caches and capture into a log of their own. The capture ends
    // before the lambda returns, since the vector it points to is local.
    auto load = [&](bool together) {
        cache->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        std::vector<std::string> log;
        Log::setCapture(&log);
        if (together)
            cache->addSpriteFramesWithFiles(sheets);
        else
            for (const std::string& sheet : sheets)
                cache->addSpriteFramesWithFile(sheet);
        Log::setCapture(nullptr);
        Result r{log, {}};
        for (const char* name : {"a_only", "b_only", "c_only", "shared", "ghost", "bad"})
            if (SpriteFrame* f = cache->getSpriteFrameByName(name))
                r.frames[name] = {f->getRect(), f->getTexture()->getPath()};
        return r;
    };
    const Result single = load(false);
    const Result together = load(true);
    EXPECT_EQ(together.log, single.log);
    EXPECT_EQ(together.frames, single.frames);
    // a_only, b_only, c_only and "shared" make 4; "ghost" and "bad" belong to sheets whose picture
    // failed.
    EXPECT_EQ(single.frames.size(), 4u);
    EXPECT_EQ(single.frames.at("shared").second, single.frames.at("b_only").second) << "the first sheet's frame stays";
    // Five entries fail (none, broken, nopng, x and badpng), and each has to leave at least one
    // line.
    EXPECT_GE(single.log.size(), 5u);
    // A and C use the same a.png, so three good sheets need 2 textures.
    EXPECT_EQ(TextureCache::getInstance()->size(), 2u);
}

// Sheets loaded as a list keep only their masks; a frame drawing several of them reads their files again
// side by side and shows their pixels.
TEST_F(SpriteFrameCacheTest, AListedSheetKeepsItsMasksAndIsReadAgainWhenDrawn) {
    cache->addSpriteFramesWithFiles({"sheets/a.plist", "sheets/b.plist"});
    SpriteFrame* a = cache->getSpriteFrameByName("a_only");
    SpriteFrame* b = cache->getSpriteFrameByName("b_only");
    ASSERT_TRUE(a && b);
    // There is no surface in memory, yet the size, the shown pixels and the opacity can still be
    // asked for without one.
    EXPECT_EQ(a->getTexture()->getSurface(), nullptr);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 32);
    EXPECT_TRUE(a->getTexture()->isPixelShown(20, 5));
    EXPECT_TRUE(a->isOpaque());

    auto renderer = SdlRenderer::createOffscreen(32, 16);
    ASSERT_TRUE(renderer);
    Director::getInstance()->setRenderer(renderer.get());
    renderer->beginFrame();
    for (SpriteFrame* f : {a, b}) {
        SpriteCommand cmd;
        cmd.texture = f->getTexture();
        cmd.source = f->getRect();
        cmd.size = f->getRect().size;
        // The frames are placed side by side, a from x = 0 and b from x = 16, so columns 2 and 18
        // each fall inside one of them.
        cmd.transform = AffineTransform::translation(f == a ? 0 : 16, 0);
        renderer->drawSprite(cmd);
    }
    renderer->endFrame();
    // The director was given a bare pointer, which must be cleared before the renderer is
    // destroyed at the end of the test.
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_EQ(renderer->readPixel(2, 10), kRed);
    // Rows are read from the top while drawing starts at the bottom, so b's 8 pixel high frame
    // covers rows 8 to 15 of 16, and row 10 lies inside it.
    EXPECT_EQ(renderer->readPixel(18, 10), kBlue);
}

TEST_F(SpriteFrameCacheTest, AListSkipsSheetsAlreadyLoaded) {
    cache->addSpriteFramesWithFile("sheets/a.plist");
    SpriteFrame* before = cache->getSpriteFrameByName("a_only");
    cache->addSpriteFramesWithFiles({"sheets/a.plist", "sheets/b.plist"});
    // The same pointer means that the sheet already loaded was skipped, not read and registered
    // anew, while B from the same list was still added.
    EXPECT_EQ(cache->getSpriteFrameByName("a_only"), before);
    EXPECT_NE(cache->getSpriteFrameByName("b_only"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->size(), 2u);
}

} // namespace

/*
 * Checks a texture's decoded pixels, its visibility and opacity masks, and how long it keeps its
 * pixels in memory, against small pictures painted by the tests. A picture reaches the texture as
 * a PNG file, through the cache, or straight from a surface. The masks are asked both before an
 * upload and after one, because they have to go on answering once the pixels are gone. Uploading
 * needs a renderer, so the later tests make an offscreen one and call getSdlTexture, which is
 * where pixels are dropped, read again or found missing.
 */
#include "engine/render/Texture2D.h"

#include <SDL_image.h>

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/assets/SheetFixture.h"

using namespace engine;
using testing_support::kBlue;
using testing_support::kRed;

namespace {

constexpr Color4B kHalfGreen{0, 255, 0, 128};
constexpr Color4B kClear{0, 0, 0, 0};
// Colour under zero alpha: nothing shows, yet the pixel is not all zero.
constexpr Color4B kClearColoured{9, 8, 7, 0};

class Texture2DTest : public testing_support::SheetTest {
protected:
    // A 4 x 2 picture: opaque red, half green, clear, coloured clear in the top row; all blue below.
    std::string writeMixed() {
        // RGBA32 names a byte order, red first on any machine, so the four channel bytes can be
        // written in turn below.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        const Color4B row0[4] = {kRed, kHalfGreen, kClear, kClearColoured};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const Color4B& c = y == 0 ? row0[x] : kBlue;
                // Rows are stepped by the pitch, since a surface row may be longer than width
                // times four bytes.
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        const std::string path = (root_ / "mixed.png").string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }
};

TEST_F(Texture2DTest, DecodedPixelsAndMasksMatchThePicture) {
    const std::string path = writeMixed();
    Texture2D* texture = Texture2D::createWithImageFile(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    // The same pixels SDL_image reads.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load picks the surface format to suit the file, so the reference is brought to a known
    // byte order before its bytes are compared.
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(reference, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const auto* p = static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch + x * 4;
            EXPECT_EQ(texture->getPixel(x, y), Color4B(p[0], p[1], p[2], p[3])) << x << "," << y;
        }
    SDL_FreeSurface(reference);

    // Shown means that some byte of the pixel is set, not that its alpha is: (3, 0) counts through
    // its colour while (2, 0) does not. Coordinates off the picture, such as x -1 or 4, answer
    // false.
    const struct {
        int x, y;
        bool shown;
    } cases[] = {{0, 0, true}, {1, 0, true}, {2, 0, false}, {3, 0, true}, {0, 1, true}, {-1, 0, false}, {4, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(texture->isPixelShown(c.x, c.y), c.shown) << c.x << "," << c.y;
    EXPECT_TRUE(texture->isOpaque(Rect(0, 1, 4, 1)));
    EXPECT_TRUE(texture->isOpaque(Rect(0, 0, 1, 2)));
    EXPECT_FALSE(texture->isOpaque(Rect(0, 0, 2, 1))) << "half green";
    EXPECT_FALSE(texture->isOpaque(Rect(0, 0, 4, 2)));
    EXPECT_FALSE(texture->isOpaque(Rect(0, 0, 0, 0))) << "an empty region";
}

TEST_F(Texture2DTest, MasksOfWidePicturesCrossWordBoundaries) {
    // 130 columns: three 64-bit words a row; one clear pixel in the last word.
    SDL_Surface* s = testing_support::makeSurface(130, 3, kRed, kRed);
    // Byte 3 of column 129 in row 1. Column 129 is 2 * 64 + 1, so it falls on the second column of
    // the row's third word.
    static_cast<uint8_t*>(s->pixels)[1 * s->pitch + 129 * 4 + 3] = 0;
    Texture2D* texture = Texture2D::createWithSurface(s);
    EXPECT_TRUE(texture->isOpaque(Rect(0, 0, 130, 1)));
    // Columns 60 to 129 of row 2 start inside the first word, cross the whole second one and end
    // in the third.
    EXPECT_TRUE(texture->isOpaque(Rect(60, 2, 70, 1)));
    EXPECT_FALSE(texture->isOpaque(Rect(0, 0, 130, 3)));
    // Stops at column 128, right beside the clear pixel in the same word, so columns past the
    // region's edge must not count.
    EXPECT_TRUE(texture->isOpaque(Rect(0, 0, 129, 3)));
    EXPECT_TRUE(texture->isPixelShown(129, 1)) << "red stays under zero alpha";
}

TEST_F(Texture2DTest, AFilePictureDropsItsPixelsOnceUploadedAndIsReadAgainForAnotherRenderer) {
    writePng("pic.png", 8, 8, kRed, kBlue);
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage("pic.png");
    ASSERT_TRUE(texture);
    RefPtr<Texture2D> memory = testing_support::makeTexture(8, 8, kRed);
    // Each round makes its own renderer, so the second has to get the file's pixels back after the
    // first upload dropped them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto renderer = SdlRenderer::createOffscreen(8, 8);
        ASSERT_TRUE(renderer);
        ASSERT_NE(texture->getSdlTexture(renderer->getSdlRenderer()), nullptr);
        ASSERT_NE(memory->getSdlTexture(renderer->getSdlRenderer()), nullptr);
        EXPECT_EQ(texture->getSurface(), nullptr) << "the renderer holds the file's pixels";
        EXPECT_NE(memory->getSurface(), nullptr) << "a picture made in memory keeps its pixels";
        EXPECT_TRUE(texture->isPixelShown(0, 0)) << "the mask still answers hit tests";
        EXPECT_EQ(texture->getPixelsWide(), 8);

        // What the renderer drew from it.
        SDL_Renderer* sdl = renderer->getSdlRenderer();
        SDL_RenderCopy(sdl, texture->getSdlTexture(sdl), nullptr, nullptr);
        EXPECT_EQ(renderer->readPixel(0, 0), kRed);
        EXPECT_EQ(renderer->readPixel(7, 0), kBlue);
    }
}

// A file gone by the time its pixels are wanted again logs once and draws nothing.
TEST_F(Texture2DTest, AFileGoneBeforeItIsReadAgainLogsOnce) {
    writePng("gone.png", 8, 8, kRed, kRed);
    const std::string path = (root_ / "gone.png").string();
    // Keeping the masks alone leaves the texture without pixels from the start, so its first
    // upload already has to go back to the file.
    RefPtr<Texture2D> texture = Texture2D::createWithDecoded(Texture2D::decode(path, Texture2D::Keep::MasksOnly), path);
    ASSERT_TRUE(texture);
    std::filesystem::remove(path);
    auto renderer = SdlRenderer::createOffscreen(8, 8);
    ASSERT_TRUE(renderer);
    std::vector<std::string> log;
    // The log writes into this local vector, so the capture must be switched off before the vector
    // goes out of scope.
    Log::setCapture(&log);
    // Three attempts against one expected log line: the failure has to be remembered, and
    // needsPixels must then stop asking for the file.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texture->getSdlTexture(renderer->getSdlRenderer()), nullptr);
    Log::setCapture(nullptr);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(texture->needsPixels(renderer->getSdlRenderer()));
    EXPECT_TRUE(texture->isPixelShown(3, 3)) << "the masks stay";
}

} // namespace

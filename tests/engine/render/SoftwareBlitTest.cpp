#include "engine/render/SoftwareBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using engine::PixelRows;
using engine::SoftwareBlit;

namespace {

uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Every source alpha, every source channel value over every destination value: the engine's blend gives
// SDL's bytes. Column x holds alpha x; row r holds the pair (r % 256, r / 256) in red, the pair swapped in
// green, and other mixes in blue and in the destination's alpha.
TEST(SoftwareBlitTest, BlendsEveryAlphaSourceAndDestinationAsSdlDoes) {
    constexpr int kW = 256, kRows = 16384;
    for (int chunk = 0; chunk < 65536 / kRows; ++chunk) {
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kRows, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kRows, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(src && bySdl);
        for (int y = 0; y < kRows; ++y) {
            const uint32_t r = static_cast<uint32_t>(chunk * kRows + y), s = r & 0xff, d = r >> 8;
            for (uint32_t x = 0; x < kW; ++x) {
                rowOf(src, y)[x] = x << 24 | s << 16 | d << 8 | (s ^ d);
                rowOf(bySdl, y)[x] = (s + d) % 256 << 24 | d << 16 | s << 8 | (255 - s);
            }
        }
        std::vector<uint32_t> byEngine(static_cast<size_t>(kW) * kRows);
        for (int y = 0; y < kRows; ++y)
            std::memcpy(&byEngine[static_cast<size_t>(y) * kW], rowOf(bySdl, y), kW * 4);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
        ASSERT_EQ(SDL_BlitSurface(src, nullptr, bySdl, nullptr), 0);
        SoftwareBlit::blend(PixelRows{rowOf(src, 0), src->pitch / 4}, false, byEngine.data(), kW, kW, kRows);
        for (int y = 0; y < kRows; ++y)
            ASSERT_EQ(std::memcmp(&byEngine[static_cast<size_t>(y) * kW], rowOf(bySdl, y), kW * 4), 0)
                << "row " << chunk * kRows + y;
        SDL_FreeSurface(src);
        SDL_FreeSurface(bySdl);
    }
    EXPECT_TRUE(SoftwareBlit::matchesSdl());
}

// Mirrored, rows walked upwards, and widths of every remainder by four: each blend and copy gives what the
// plain one gives from the picture mirrored beforehand.
TEST(SoftwareBlitTest, MirroredAndUpwardRowsLookLikeTheMirroredPicture) {
    constexpr int kW = 23, kH = 9;
    std::vector<uint32_t> picture(kW * kH), mirrored(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t v = static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u;
            const uint32_t alpha = x % 5 == 0 ? 0 : x % 5 == 1 ? 255 : v >> 24;
            picture[y * kW + x] = alpha << 24 | (v & 0xffffff);
            mirrored[(kH - 1 - y) * kW + (kW - 1 - x)] = picture[y * kW + x];
        }
    for (int w = 1; w <= kW; w += 3)
        for (bool blend : {false, true}) {
            SCOPED_TRACE(testing::Message() << "width " << w << (blend ? " blended" : " copied"));
            std::vector<uint32_t> expected(kW * kH, 0xff204060u), drawn(kW * kH, 0xff204060u);
            const auto draw = blend ? SoftwareBlit::blend : SoftwareBlit::copy;
            // The first w columns of the mirrored picture, and the last w of the picture read backwards.
            draw(PixelRows{mirrored.data(), kW}, false, expected.data(), kW, w, kH);
            draw(PixelRows{&picture[(kH - 1) * kW + kW - 1], -kW}, true, drawn.data(), kW, w, kH);
            EXPECT_EQ(drawn, expected);
        }
}

} // namespace

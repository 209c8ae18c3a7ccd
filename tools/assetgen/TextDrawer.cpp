/*
 * Labels are rendered by SDL_ttf in white, and only their coverage is used to blend the caller's
 * two colours onto the canvas. Opened fonts are kept by size until the destructor closes them. One
 * mutex guards that cache and the whole drawing of a label, so threads sharing a drawer take
 * turns. SDL_ttf must still be running when the drawer is destroyed.
 */
#include "tools/assetgen/TextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <utility>

namespace assetgen {

TextDrawer::TextDrawer(std::string fontFile) : fontFile_(std::move(fontFile)) {
    ok_ = TTF_WasInit() || TTF_Init() == 0;
    // Opening size 16 is a trial: a missing or unreadable font file shows up here, and drawCentred
    // then does nothing.
    if (ok_) ok_ = font(16) != nullptr;
}

TextDrawer::~TextDrawer() {
    for (auto& entry : fonts_)
        TTF_CloseFont(entry.second);
}

// The caller must hold mutex_; the constructor need not, as no other thread has the object yet. A
// failed open is stored as null too, so that size is not tried again.
TTF_Font* TextDrawer::font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[size] = f;
    return f;
}

void TextDrawer::drawCentred(Canvas& canvas, const std::string& text, float cx, float cy, int size, float maxWidth,
                             Rgba colour, Rgba outline) {
    if (text.empty() || !ok_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    SDL_Surface* surface = nullptr;
    // Each step cuts about a tenth: 20 goes to 18, 16, 14, 12, 10, 9, 8, 7, 6. Size 6 is accepted
    // even if the text is still too wide.
    for (int s = std::max(size, 6); s >= 6 && !surface; s = s > 8 ? s * 9 / 10 : s - 1) {
        TTF_Font* f = font(s);
        if (!f) return;
        int w = 0, h = 0;
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
        // The 2 is for the outline, one pixel on either side.
        if (w + 2 <= maxWidth || s <= 6)
            surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any platform, so alphaAt can read
    // alpha at byte 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return;
    const int x0 = static_cast<int>(std::lround(cx - rgba->w / 2.0f));
    const int y0 = static_cast<int>(std::lround(cy - rgba->h / 2.0f));
    auto alphaAt = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) return 0.0f;
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        return row[x * 4 + 3] / 255.0f;
    };
    // Outline: the glyph coverage spread by one pixel, drawn under the glyphs.
    for (int y = -1; y <= rgba->h; ++y) {
        // The loops run one pixel past each side, because the outline reaches beyond the surface;
        // alphaAt returns 0 out there.
        for (int x = -1; x <= rgba->w; ++x) {
            float a = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    a = std::max(a, alphaAt(x + dx, y + dy));
            if (a > 0.0f) canvas.blendPixel(x0 + x, y0 + y, outline, a);
        }
    }
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            const float a = alphaAt(x, y);
            if (a > 0.0f) canvas.blendPixel(x0 + x, y0 + y, colour, a);
        }
    }
    SDL_FreeSurface(rgba);
}

} // namespace assetgen

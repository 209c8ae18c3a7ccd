#include "engine/render/SoftwareBlit.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// SDL's blender for per-pixel alpha scales each channel of both pixels on its own and adds the halves:
// (s * a >> 8) + (d * (255 - a) >> 8), with 255 in place of a for the source's own alpha. The sum never
// passes 254, so nothing saturates.
uint32_t blendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t inv = 255 - a;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        out |= (((sc * a) >> 8) + ((dc * inv) >> 8)) << shift;
    }
    return out | ((((a * 255) >> 8) + (((d >> 24) * inv) >> 8)) << 24);
}

// Source pixel i of a row read left to right, or right to left from its last pixel.
inline uint32_t sourcePixel(const uint32_t* row, bool mirrored, int i) {
    return mirrored ? *(row - i) : row[i];
}

#if defined(__SSE2__)
// Four source pixels i .. i + 3 in one register, in the order they are drawn.
inline __m128i loadSource(const uint32_t* row, bool mirrored, int i) {
    if (!mirrored) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i backwards = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row - i - 3));
    return _mm_shuffle_epi32(backwards, _MM_SHUFFLE(0, 1, 2, 3));
}

// The blend of one half (two pixels, channels in 16-bit lanes) of a register.
inline __m128i blendHalf(__m128i s, __m128i d) {
    // Each pixel's alpha in its four lanes; 255 in the alpha lanes for the source's factor.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i sourceFactor = _mm_or_si128(a, _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0));
    const __m128i destFactor = _mm_xor_si128(a, _mm_set1_epi16(0xff));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sourceFactor), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, destFactor), 8));
}

void blendRow(const uint32_t* src, bool mirrored, uint32_t* dst, int w) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        const __m128i s = loadSource(src, mirrored, i);
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
        if (_mm_movemask_epi8(clear) == 0xffff) continue;
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        __m128i mixed = _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // Alpha 255 takes the source and alpha 0 keeps the destination, as the blender does.
        mixed = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
        mixed = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
        _mm_storeu_si128(out, mixed);
    }
    for (; i < w; ++i)
        dst[i] = blendPixel(sourcePixel(src, mirrored, i), dst[i]);
}

void copyMirroredRow(const uint32_t* src, uint32_t* dst, int w) {
    int i = 0;
    for (; i + 4 <= w; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), loadSource(src, true, i));
    for (; i < w; ++i)
        dst[i] = *(src - i);
}
#else
void blendRow(const uint32_t* src, bool mirrored, uint32_t* dst, int w) {
    for (int i = 0; i < w; ++i)
        dst[i] = blendPixel(sourcePixel(src, mirrored, i), dst[i]);
}

void copyMirroredRow(const uint32_t* src, uint32_t* dst, int w) {
    for (int i = 0; i < w; ++i)
        dst[i] = *(src - i);
}
#endif

// A w x h ARGB8888 surface of varied pixels: alpha from the column, colours from a hash of the place.
SDL_Surface* probeSurface(int w, int h, uint32_t seed, bool alphaFromColumn) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = (static_cast<uint32_t>(x) * 2654435761u) ^ (static_cast<uint32_t>(y) * 40503u + seed);
            row[x] = alphaFromColumn ? (v & 0x00ffffffu) | static_cast<uint32_t>(x & 0xff) << 24 : v;
        }
    }
    return s;
}

bool probe() {
    constexpr int kW = 256, kH = 64;
    SDL_Surface* src = probeSurface(kW, kH, 7, true);
    SDL_Surface* bySdl = probeSurface(kW, kH, 99, false);
    SDL_Surface* byUs = probeSurface(kW, kH, 99, false);
    bool same = src && bySdl && byUs && SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND) == 0;
    if (same) {
        // The whole picture, then a part of it whose width is no multiple of four one pixel further right.
        SDL_Rect part{3, 5, kW - 7, kH - 9}, at{4, 5, 0, 0};
        same = SDL_BlitSurface(src, nullptr, bySdl, nullptr) == 0 && SDL_BlitSurface(src, &part, bySdl, &at) == 0;
        auto* pixels = static_cast<uint32_t*>(src->pixels);
        auto* out = static_cast<uint32_t*>(byUs->pixels);
        const ptrdiff_t pitch = src->pitch / 4, outPitch = byUs->pitch / 4;
        SoftwareBlit::blend(PixelRows{pixels, pitch}, false, out, outPitch, kW, kH);
        SoftwareBlit::blend(PixelRows{pixels + part.y * pitch + part.x, pitch}, false, out + at.y * outPitch + at.x,
                            outPitch, part.w, part.h);
        same = same && std::memcmp(bySdl->pixels, byUs->pixels, static_cast<size_t>(byUs->pitch) * kH) == 0;
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(byUs);
    return same;
}

} // namespace

void SoftwareBlit::copy(PixelRows src, bool mirrored, uint32_t* dst, ptrdiff_t dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = src.first + y * src.pitch;
        uint32_t* to = dst + y * dstPitch;
        if (mirrored)
            copyMirroredRow(from, to, w);
        else
            std::memcpy(to, from, static_cast<size_t>(w) * sizeof(uint32_t));
    }
}

void SoftwareBlit::blend(PixelRows src, bool mirrored, uint32_t* dst, ptrdiff_t dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y)
        blendRow(src.first + y * src.pitch, mirrored, dst + y * dstPitch, w);
}

bool SoftwareBlit::matchesSdl() {
    static const bool matches = probe();
    return matches;
}

} // namespace engine

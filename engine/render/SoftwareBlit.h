#pragma once
// 1:1 copies of ARGB8888 pixels into an ARGB8888 surface, done by the engine itself for the software renderer:
// opaque rows are copied whole, blended ones four pixels at a time with the arithmetic of SDL's own blender
// for per-pixel alpha, so the pixels come out as SDL would draw them, at a fraction of its cost. The renderer
// uses them only when matchesSdl() has found that they do on this machine.
#include <cstddef>
#include <cstdint>

namespace engine {

// Rows of pixels: the first pixel of the first row, and the distance from one row to the next in pixels
// (negative to walk the rows upwards).
struct PixelRows {
    const uint32_t* first = nullptr;
    ptrdiff_t pitch = 0;
};

class SoftwareBlit {
public:
    // Copies w x h pixels of `src` over `dst`. `mirrored`: each source row is read right to left, from its
    // last pixel (src.first points at the rightmost pixel of the first row).
    static void copy(PixelRows src, bool mirrored, uint32_t* dst, ptrdiff_t dstPitch, int w, int h);
    // Draws w x h pixels of `src` over `dst` with per-pixel alpha: alpha 0 leaves the destination, 255 copies
    // the source, anything between mixes them as SDL's blender does. `mirrored` as for copy().
    static void blend(PixelRows src, bool mirrored, uint32_t* dst, ptrdiff_t dstPitch, int w, int h);
    // Whether blend() gives, byte for byte, what SDL_BlitSurface gives for a blended ARGB8888 copy here (a
    // probe made once).
    static bool matchesSdl();
};

} // namespace engine

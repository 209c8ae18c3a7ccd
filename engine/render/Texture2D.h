#pragma once
// A picture: decoded pixels on the CPU until the renderer has its own copy, and one-bit masks of where the
// picture shows something and where it is fully opaque (hit tests and blending need no more than that).
// A picture read from a file drops its CPU pixels once uploaded (or, for sheets loaded ahead, as soon as
// its masks are made) and decodes the file again when a renderer needs them; a picture made in memory
// keeps them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// One bit per pixel, rows of whole 64-bit words.
class PixelMask {
public:
    void assign(int width, int height);
    void set(int x, int y) { bits_[index(x, y)] |= bit(x); }
    // Sets the 64 bits of pixels 64 * word .. 64 * word + 63 of row y at once.
    void setWord(size_t word, int y, uint64_t bits) { bits_[static_cast<size_t>(y) * words_ + word] = bits; }
    // The 64 bits of pixels 64 * word .. 64 * word + 63 of row y (0 past the mask).
    uint64_t word(size_t word, int y) const {
        return word < words_ && y >= 0 && y < height_ ? bits_[static_cast<size_t>(y) * words_ + word] : 0;
    }
    bool test(int x, int y) const;
    // Whether every pixel of the rectangle (clipped to the mask) is set; false for an empty one.
    bool all(int x, int y, int w, int h) const;
    bool empty() const { return bits_.empty(); }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * words_ + static_cast<size_t>(x) / 64; }
    static uint64_t bit(int x) { return uint64_t{1} << (x % 64); }
    int width_ = 0, height_ = 0;
    size_t words_ = 0;
    std::vector<uint64_t> bits_;
};

// One piece of a region drawn 1:1: a rectangle of the region (pixels, origin top left) that is opaque
// throughout (copied without blending at full opacity) or not (blended). Pieces do not overlap.
struct DrawPiece {
    int x = 0, y = 0, w = 0, h = 0;
    bool opaque = false;
};

// A picture decoded off the engine thread: its size, pixels in the renderer's format and both masks (as
// asked for), or an error.
struct DecodedImage {
    DecodedImage() = default;
    DecodedImage(DecodedImage&& other) noexcept;
    DecodedImage& operator=(DecodedImage&& other) noexcept;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    ~DecodedImage();

    bool ok() const { return width > 0 && height > 0; }

    int width = 0, height = 0;
    SDL_Surface* surface = nullptr;
    PixelMask shown;  // a pixel with any channel not zero
    PixelMask opaque; // alpha 255
    std::string error;
};

class Texture2D : public Ref {
public:
    // The pixel format of every texture: the offscreen target's and the one renderers take without converting.
    static constexpr uint32_t kPixelFormat = 0x16362004u; // SDL_PIXELFORMAT_ARGB8888

    // Sets up the image decoders; call on the engine thread before decoding on others.
    static void prepareDecoders();
    enum class Keep { PixelsAndMasks, MasksOnly, PixelsOnly };
    // Reads and converts a PNG (or any SDL_image format); safe on any thread, logs nothing.
    static DecodedImage decode(const std::string& fullPath, Keep keep = Keep::PixelsAndMasks);
    // Takes ownership of the surface (converted to kPixelFormat). Null on failure.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    // Decodes a picture file from an absolute path. Null on failure (logged).
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // A texture of a picture decoded earlier from `fullPath`. Null with the decoder's error logged on failure.
    static Texture2D* createWithDecoded(DecodedImage image, const std::string& fullPath);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In design points (1 pixel = 1 point).
    Size getContentSize() const;
    // One pixel of the CPU copy; x from the left, y from the top. Out of range, or once a file picture has
    // been uploaded and its CPU copy dropped, gives (0,0,0,0).
    Color4B getPixel(int x, int y) const;
    // Whether the pixel has any channel that is not zero (what pixel hit tests read); false out of range.
    bool isPixelShown(int x, int y) const;
    // Whether every pixel of the rectangle has alpha 255 (such a region may be drawn without blending).
    bool isOpaque(const Rect& pixels) const;
    // The CPU copy, or null once dropped.
    const SDL_Surface* getSurface() const { return surface_; }
    // The GPU copy for that renderer, created on first use (and again when the renderer changes).
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer) const;
    // The pixels of the copy a software renderer holds (its first pixel, and the row length in pixels in
    // `pitch`), for 1:1 copies the engine does itself; null for other renderers or when there is no copy.
    const uint32_t* getRendererPixels(SDL_Renderer* renderer, ptrdiff_t* pitch) const;
    // A copy of the region (x, y, w, h) of the GPU copy for `renderer`, mirrored left to right (`flipX`) and/or
    // top to bottom (`flipY`), made on first use by drawing the region flipped into a texture of its own. For
    // renderers that pay per pixel for a flipped copy (the software renderer): the copy draws as a plain one.
    // Null when it cannot be made.
    SDL_Texture* getMirroredSdlTexture(SDL_Renderer* renderer, int x, int y, int w, int h, bool flipX,
                                       bool flipY) const;
    // How to draw the region (x, y, w, h) 1:1 with blending in a few pieces that leave out the rows and columns
    // where nothing shows and copy the opaque ones without blending, as the masks tell; made once per region.
    // Null when one blended copy of the whole region is as good (small or mixed regions, no masks).
    const std::vector<DrawPiece>* getDrawPlan(int x, int y, int w, int h) const;
    // Bytes held by the mirrored copies of every live texture.
    static size_t getMirroredBytes();
    // Whether an upload to `renderer` would first have to read the file again.
    bool needsPixels(SDL_Renderer* renderer) const {
        return !(texture_ && owner_ == renderer) && !surface_ && !file_.empty() && !unreadable_;
    }
    // Reads the files of these pictures again on worker threads, ready for their uploads (a frame about to
    // draw several pictures not shown before). A file that fails is left to the upload, which logs it.
    static void loadPixels(const std::vector<const Texture2D*>& textures);

    // The file it was read from ("" for pictures made in memory).
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // Drops every GPU copy made for `renderer`; the renderer calls this before it is destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    Texture2D();
    void dropGpuCopy() const;
    void adopt(DecodedImage& image);
    // Builds the masks from the CPU copy when they are missing (pictures made in memory).
    void ensureMasks() const;
    // Whether (x, y, w, h) is a region of the picture that mirrored copies and draw plans can be kept for.
    bool keyable(int x, int y, int w, int h) const;

    mutable SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    mutable PixelMask shown_, opaque_;
    mutable SDL_Texture* texture_ = nullptr;
    mutable SDL_Renderer* owner_ = nullptr;
    // The pixels of texture_ when a software renderer owns it (see getRendererPixels).
    mutable const uint32_t* rendererPixels_ = nullptr;
    mutable ptrdiff_t rendererPitch_ = 0;
    // Mirrored copies of regions of texture_, by region and flips (see mirrorKey).
    mutable std::unordered_map<uint64_t, SDL_Texture*> mirrors_;
    mutable size_t mirroredBytes_ = 0;
    // Draw plans by region (see mirrorKey); an empty plan stands for "one copy".
    mutable std::unordered_map<uint64_t, std::vector<DrawPiece>> plans_;
    std::string path_;
    std::string file_;                // the file the pixels can be read again from; "" for pictures made in memory
    mutable bool unreadable_ = false; // reading the file again failed once (logged): it is not tried again
};

} // namespace engine

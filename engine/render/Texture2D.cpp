#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ParallelFor.h"

namespace engine {

static_assert(Texture2D::kPixelFormat == SDL_PIXELFORMAT_ARGB8888, "textures are ARGB8888");

namespace {
// Every live texture, so a renderer going away can drop the GPU copies it owns.
std::unordered_set<const Texture2D*>& liveTextures() {
    static auto* set = new std::unordered_set<const Texture2D*>();
    return *set;
}

// The surface in the texture format; the input is consumed. Null with `error` set on failure.
SDL_Surface* toTextureFormat(SDL_Surface* surface, std::string& error) {
    if (surface->format->format == Texture2D::kPixelFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, Texture2D::kPixelFormat, 0);
    SDL_FreeSurface(surface);
    if (!converted) error = SDL_GetError();
    return converted;
}

// Row y of both masks from a row of ARGB8888 pixels, a word of each at a time and without branches.
void maskRow(const uint32_t* row, int width, int y, PixelMask& shown, PixelMask& opaque) {
    for (int x0 = 0, word = 0; x0 < width; x0 += 64, ++word) {
        const int n = std::min(64, width - x0);
        uint64_t shownBits = 0, opaqueBits = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t argb = row[x0 + i];
            shownBits |= static_cast<uint64_t>(argb != 0) << i;
            opaqueBits |= static_cast<uint64_t>((argb >> 24) == 0xff) << i;
        }
        shown.setWord(static_cast<size_t>(word), y, shownBits);
        opaque.setWord(static_cast<size_t>(word), y, opaqueBits);
    }
}

void buildMasks(const SDL_Surface* surface, PixelMask& shown, PixelMask& opaque) {
    shown.assign(surface->w, surface->h);
    opaque.assign(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        maskRow(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                  static_cast<size_t>(y) * surface->pitch),
                surface->w, y, shown, opaque);
}
} // namespace

// --- PixelMask ---

void PixelMask::assign(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    words_ = (static_cast<size_t>(width_) + 63) / 64;
    bits_.assign(words_ * static_cast<size_t>(height_), 0);
}

bool PixelMask::test(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (bits_[index(x, y)] & bit(x)) != 0;
}

bool PixelMask::all(int x, int y, int w, int h) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return false;
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1;) {
            const int end = std::min(x1, (col / 64 + 1) * 64);
            const int n = end - col;
            const uint64_t want = (n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1)) << (col % 64);
            if ((bits_[index(col, row)] & want) != want) return false;
            col = end;
        }
    return true;
}

// --- DecodedImage ---

DecodedImage::DecodedImage(DecodedImage&& other) noexcept
    : width(other.width), height(other.height), surface(std::exchange(other.surface, nullptr)),
      shown(std::move(other.shown)), opaque(std::move(other.opaque)), error(std::move(other.error)) {}

DecodedImage& DecodedImage::operator=(DecodedImage&& other) noexcept {
    if (this != &other) {
        if (surface) SDL_FreeSurface(surface);
        width = other.width;
        height = other.height;
        surface = std::exchange(other.surface, nullptr);
        shown = std::move(other.shown);
        opaque = std::move(other.opaque);
        error = std::move(other.error);
    }
    return *this;
}

DecodedImage::~DecodedImage() {
    if (surface) SDL_FreeSurface(surface);
}

// --- Texture2D ---

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    dropGpuCopy();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture2D::prepareDecoders() {
    static const bool ready = IMG_Init(IMG_INIT_PNG) != 0;
    (void)ready;
}

namespace {
// libpng reports a fault by a long jump back into readPng; the message is kept for the caller.
void pngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// Reads a non-interlaced PNG row by row in ARGB8888 (libpng's BGRA bytes in a little-endian word): into
// `image.surface` unless only masks are wanted, into the masks unless only pixels are. The masks of a sheet
// are made from one row buffer, with no picture-sized allocation. False (with `image.error` set) when the
// file is not such a PNG; nothing in here lives across libpng's long jump.
bool readPng(png_structp png, png_infop info, FILE* file, Texture2D::Keep keep, DecodedImage& image,
             std::vector<uint32_t>& row) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
#if defined(PNG_IGNORE_ADLER32)
    // Every chunk carries its own checksum already.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        image.error = "interlaced";
        return false;
    }
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    const bool littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, littleEndian ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    else if (!littleEndian)
        png_set_swap_alpha(png);
    if (littleEndian) png_set_bgr(png);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    if (w <= 0 || h <= 0 || png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) {
        image.error = "unexpected pixel layout";
        return false;
    }
    if (keep != Texture2D::Keep::MasksOnly) {
        image.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Texture2D::kPixelFormat);
        if (!image.surface) {
            image.error = SDL_GetError();
            return false;
        }
    } else {
        row.resize(static_cast<size_t>(w));
    }
    if (keep != Texture2D::Keep::PixelsOnly) {
        image.shown.assign(w, h);
        image.opaque.assign(w, h);
    }
    for (int y = 0; y < h; ++y) {
        auto* pixels = image.surface ? reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image.surface->pixels) +
                                                                   static_cast<size_t>(y) * image.surface->pitch)
                                     : row.data();
        png_read_row(png, reinterpret_cast<png_bytep>(pixels), nullptr);
        if (keep != Texture2D::Keep::PixelsOnly) maskRow(pixels, w, y, image.shown, image.opaque);
    }
    image.width = w;
    image.height = h;
    return true;
}

// A PNG file decoded as `keep` asks; false with `image.error` set when libpng cannot read it.
bool decodePng(const std::string& fullPath, Texture2D::Keep keep, DecodedImage& image) {
    FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        image.error = "cannot open the file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &image.error, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint32_t> row;
    const bool ok = png && info && readPng(png, info, file, keep, image, row);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    if (!ok) {
        if (image.surface) SDL_FreeSurface(image.surface);
        image.surface = nullptr;
        image.width = image.height = 0;
    }
    return ok;
}

bool isPngFile(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
}
} // namespace

DecodedImage Texture2D::decode(const std::string& fullPath, Keep keep) {
    DecodedImage image;
    if (isPngFile(fullPath) && decodePng(fullPath, keep, image)) {
        image.error.clear();
        return image;
    }
    // Other formats, and what the row reader refuses, go through SDL_image.
    image = DecodedImage();
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        image.error = IMG_GetError();
        return image;
    }
    surface = toTextureFormat(surface, image.error);
    if (!surface) return image;
    image.width = surface->w;
    image.height = surface->h;
    if (keep != Keep::PixelsOnly) buildMasks(surface, image.shown, image.opaque);
    if (keep == Keep::MasksOnly)
        SDL_FreeSurface(surface);
    else
        image.surface = surface;
    return image;
}

void Texture2D::adopt(DecodedImage& image) {
    surface_ = std::exchange(image.surface, nullptr);
    width_ = image.width;
    height_ = image.height;
    shown_ = std::move(image.shown);
    opaque_ = std::move(image.opaque);
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    DecodedImage image;
    image.surface = toTextureFormat(surface, image.error);
    if (!image.surface) {
        Log::error("texture: cannot convert surface: %s", image.error.c_str());
        return nullptr;
    }
    image.width = image.surface->w;
    image.height = image.surface->h;
    auto* texture = new Texture2D();
    texture->adopt(image);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    return createWithDecoded(decode(fullPath), fullPath);
}

Texture2D* Texture2D::createWithDecoded(DecodedImage image, const std::string& fullPath) {
    if (!image.ok()) {
        Log::error("cannot read image %s: %s", fullPath.c_str(), image.error.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->adopt(image);
    texture->path_ = fullPath;
    texture->file_ = fullPath;
    texture->autorelease();
    return texture;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B(0, 0, 0, 0);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return Color4B(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                   static_cast<uint8_t>(argb >> 24));
}

void Texture2D::ensureMasks() const {
    if (surface_ && shown_.empty() && width_ > 0 && height_ > 0) buildMasks(surface_, shown_, opaque_);
}

bool Texture2D::isPixelShown(int x, int y) const {
    ensureMasks();
    return shown_.test(x, y);
}

bool Texture2D::isOpaque(const Rect& pixels) const {
    ensureMasks();
    const int x = static_cast<int>(pixels.origin.x), y = static_cast<int>(pixels.origin.y);
    const int w = static_cast<int>(pixels.size.width), h = static_cast<int>(pixels.size.height);
    return opaque_.all(x, y, w, h);
}

namespace {
// The renderer's copy of the surface. A software renderer gets a streaming texture: its lock hands out the
// texture's own pixels, which stay where they are for the texture's life, so the engine can read them for the
// copies it does itself (`pixels` and `pitch`, checked against the surface; null when they cannot be had).
SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface, const uint32_t*& pixels, ptrdiff_t& pitch) {
    pixels = nullptr;
    pitch = 0;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, Texture2D::kPixelFormat, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture || SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    void* locked = nullptr;
    int bytes = 0;
    if (SDL_LockTexture(texture, nullptr, &locked, &bytes) == 0) {
        SDL_UnlockTexture(texture);
        const size_t row = static_cast<size_t>(surface->w) * 4;
        const bool same = bytes >= static_cast<int>(row) && bytes % 4 == 0 &&
                          std::memcmp(locked, surface->pixels, row) == 0 &&
                          std::memcmp(static_cast<const uint8_t*>(locked) + static_cast<size_t>(surface->h - 1) * bytes,
                                      static_cast<const uint8_t*>(surface->pixels) +
                                          static_cast<size_t>(surface->h - 1) * surface->pitch,
                                      row) == 0;
        if (same) {
            pixels = static_cast<const uint32_t*>(locked);
            pitch = bytes / 4;
        }
    }
    return texture;
}
} // namespace

SDL_Texture* Texture2D::getSdlTexture(SDL_Renderer* renderer) const {
    if (!renderer) return nullptr;
    if (texture_ && owner_ == renderer) return texture_;
    dropGpuCopy();
    if (!surface_ && !file_.empty()) {
        // The CPU copy went with an earlier upload: read the file again.
        if (unreadable_) return nullptr;
        DecodedImage image = decode(file_, Keep::PixelsOnly);
        if (!image.surface) {
            Log::error("cannot read image %s: %s", file_.c_str(), image.error.c_str());
            unreadable_ = true;
            return nullptr;
        }
        surface_ = std::exchange(image.surface, nullptr);
    }
    if (!surface_) return nullptr;
    texture_ = upload(renderer, surface_, rendererPixels_, rendererPitch_);
    if (!texture_) {
        Log::error("texture upload failed: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    if (!file_.empty()) {
        // The renderer holds the pixels now; the masks answer hit tests.
        ensureMasks();
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return texture_;
}

namespace {
// One key per region and flips: 16 bits each for x and y, 15 for w and h, one per flip. Regions are keyed
// only in pictures of at most kMaxKeyedSide pixels a side, so every region of one fits.
constexpr int kMaxKeyedSide = 16384;

uint64_t mirrorKey(int x, int y, int w, int h, bool flipX, bool flipY) {
    return static_cast<uint64_t>(x & 0xffff) | static_cast<uint64_t>(y & 0xffff) << 16 |
           static_cast<uint64_t>(w & 0x7fff) << 32 | static_cast<uint64_t>(h & 0x7fff) << 47 |
           static_cast<uint64_t>(flipX) << 62 | static_cast<uint64_t>(flipY) << 63;
}

// Draws the region of `source` flipped into `copy` with no blending, leaving the renderer's target and clip
// as they were.
bool drawMirrored(SDL_Renderer* renderer, SDL_Texture* source, SDL_Texture* copy, const SDL_Rect& region, int flip) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        const SDL_Rect whole{0, 0, region.w, region.h};
        ok =
            SDL_RenderCopyEx(renderer, source, &region, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return ok;
}
} // namespace

bool Texture2D::keyable(int x, int y, int w, int h) const {
    return width_ <= kMaxKeyedSide && height_ <= kMaxKeyedSide && w > 0 && h > 0 && x >= 0 && y >= 0 &&
           w <= width_ - x && h <= height_ - y;
}

const uint32_t* Texture2D::getRendererPixels(SDL_Renderer* renderer, ptrdiff_t* pitch) const {
    if (!getSdlTexture(renderer) || !rendererPixels_) return nullptr;
    *pitch = rendererPitch_;
    return rendererPixels_;
}

SDL_Texture* Texture2D::getMirroredSdlTexture(SDL_Renderer* renderer, int x, int y, int w, int h, bool flipX,
                                              bool flipY) const {
    if (!keyable(x, y, w, h)) return nullptr;
    SDL_Texture* source = getSdlTexture(renderer);
    if (!source) return nullptr;
    const uint64_t key = mirrorKey(x, y, w, h, flipX, flipY);
    auto found = mirrors_.find(key);
    if (found != mirrors_.end()) return found->second;
    SDL_Texture* copy = SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (copy && !drawMirrored(renderer, source, copy, SDL_Rect{x, y, w, h}, flip)) {
        SDL_DestroyTexture(copy);
        copy = nullptr;
    }
    // A region that cannot be copied is remembered too, and drawn flipped as before.
    mirrors_.emplace(key, copy);
    if (copy) mirroredBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    return copy;
}

namespace {
// Draw plans cut regions into bands of this many rows; within a band, columns where nothing shows, opaque
// columns and mixed ones make runs. A run of nothing or of opaque pixels shorter than kPlanMinRun counts as
// mixed (a separate copy would cost more than it saves). Regions below kPlanMinArea pixels, and plans of
// more pieces than one per kPlanPixelsPerPiece pixels, are drawn in one copy.
constexpr int kPlanBand = 16;
constexpr int kPlanMinRun = 32;
constexpr int kPlanMinArea = 128 * 128;
constexpr int kPlanPixelsPerPiece = 2048;

enum class Column : uint8_t { Empty, Opaque, Mixed };

struct Run {
    Column kind;
    int x, w;
};

// The runs of one band's columns, short runs of nothing or of opaque pixels folded into the mixed ones.
std::vector<Run> bandRuns(const std::vector<Column>& columns) {
    std::vector<Run> runs;
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
        if (runs.empty() || runs.back().kind != columns[x])
            runs.push_back(Run{columns[x], x, 1});
        else
            ++runs.back().w;
    }
    std::vector<Run> folded;
    for (Run run : runs) {
        if (run.kind != Column::Mixed && run.w < kPlanMinRun) run.kind = Column::Mixed;
        if (!folded.empty() && folded.back().kind == run.kind)
            folded.back().w += run.w;
        else
            folded.push_back(run);
    }
    return folded;
}
} // namespace

const std::vector<DrawPiece>* Texture2D::getDrawPlan(int x, int y, int w, int h) const {
    if (!keyable(x, y, w, h) || w * h < kPlanMinArea) return nullptr;
    const uint64_t key = mirrorKey(x, y, w, h, false, false);
    auto found = plans_.find(key);
    if (found == plans_.end()) {
        ensureMasks();
        std::vector<DrawPiece> pieces;
        if (!shown_.empty()) {
            const size_t words = (static_cast<size_t>(x + w) + 63) / 64;
            std::vector<uint64_t> anyShown(words), allOpaque(words);
            std::vector<Column> columns(static_cast<size_t>(w));
            // Pieces that reach down to the current band and may grow into it.
            std::vector<size_t> open, next;
            for (int band = 0; band < h; band += kPlanBand) {
                const int rows = std::min(kPlanBand, h - band);
                std::fill(anyShown.begin(), anyShown.end(), 0);
                std::fill(allOpaque.begin(), allOpaque.end(), ~uint64_t{0});
                for (int row = 0; row < rows; ++row)
                    for (size_t i = 0; i < words; ++i) {
                        anyShown[i] |= shown_.word(i, y + band + row);
                        allOpaque[i] &= opaque_.word(i, y + band + row);
                    }
                for (int c = 0; c < w; ++c) {
                    const size_t word = static_cast<size_t>((x + c) / 64);
                    const uint64_t bit = uint64_t{1} << ((x + c) % 64);
                    columns[static_cast<size_t>(c)] = !(anyShown[word] & bit)   ? Column::Empty
                                                      : (allOpaque[word] & bit) ? Column::Opaque
                                                                                : Column::Mixed;
                }
                next.clear();
                for (const Run& run : bandRuns(columns)) {
                    if (run.kind == Column::Empty) continue;
                    const bool opaque = run.kind == Column::Opaque;
                    // The same run in the band above grows down instead of starting a piece.
                    auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                        return pieces[i].x == run.x && pieces[i].w == run.w && pieces[i].opaque == opaque;
                    });
                    if (above != open.end()) {
                        pieces[*above].h += rows;
                        next.push_back(*above);
                    } else {
                        next.push_back(pieces.size());
                        pieces.push_back(DrawPiece{run.x, band, run.w, rows, opaque});
                    }
                }
                open.swap(next);
            }
            const bool oneWholeCopy = pieces.size() == 1 && pieces[0].w == w && pieces[0].h == h && !pieces[0].opaque;
            if (oneWholeCopy || pieces.size() > static_cast<size_t>(w * h / kPlanPixelsPerPiece)) pieces.clear();
            // Opaque pieces first: the copy changes its blending once per sprite, not once per piece.
            std::stable_partition(pieces.begin(), pieces.end(), [](const DrawPiece& p) { return p.opaque; });
        }
        found = plans_.emplace(key, std::move(pieces)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

size_t Texture2D::getMirroredBytes() {
    size_t bytes = 0;
    for (const Texture2D* texture : liveTextures())
        bytes += texture->mirroredBytes_;
    return bytes;
}

void Texture2D::loadPixels(const std::vector<const Texture2D*>& textures) {
    std::vector<DecodedImage> images(textures.size());
    parallelFor(textures.size(), [&](size_t i) { images[i] = decode(textures[i]->file_, Keep::PixelsOnly); });
    for (size_t i = 0; i < textures.size(); ++i)
        if (!textures[i]->surface_ && images[i].surface)
            textures[i]->surface_ = std::exchange(images[i].surface, nullptr);
}

void Texture2D::dropGpuCopy() const {
    for (auto& [key, mirror] : mirrors_)
        if (mirror) SDL_DestroyTexture(mirror);
    mirrors_.clear();
    mirroredBytes_ = 0;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    rendererPixels_ = nullptr;
    rendererPitch_ = 0;
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer) {
    for (const Texture2D* texture : liveTextures())
        if (texture->owner_ == renderer) texture->dropGpuCopy();
}

} // namespace engine

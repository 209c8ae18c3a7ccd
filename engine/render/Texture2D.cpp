#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Every live texture, so a renderer going away can drop the GPU copies it owns.
std::unordered_set<const Texture2D*>& liveTextures() {
    static auto* set = new std::unordered_set<const Texture2D*>();
    return *set;
}
} // namespace

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    dropGpuCopy();
    if (surface_) SDL_FreeSurface(surface_);
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) {
            Log::error("texture: cannot convert surface: %s", SDL_GetError());
            return nullptr;
        }
    }
    auto* texture = new Texture2D();
    texture->surface_ = rgba;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        Log::error("cannot read image %s: %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    Texture2D* texture = createWithSurface(surface);
    if (texture) texture->path_ = fullPath;
    return texture;
}

int Texture2D::getPixelsWide() const {
    return surface_ ? surface_->w : 0;
}
int Texture2D::getPixelsHigh() const {
    return surface_ ? surface_->h : 0;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B(0, 0, 0, 0);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    // RGBA32 is byte order R, G, B, A whatever the machine's endianness.
    return Color4B(p[0], p[1], p[2], p[3]);
}

SDL_Texture* Texture2D::getSdlTexture(SDL_Renderer* renderer) const {
    if (!renderer || !surface_) return nullptr;
    if (texture_ && owner_ == renderer) return texture_;
    dropGpuCopy();
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!texture_) {
        Log::error("texture upload failed: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    return texture_;
}

void Texture2D::dropGpuCopy() const {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
}

void Texture2D::forgetRenderer(SDL_Renderer* renderer) {
    for (const Texture2D* texture : liveTextures())
        if (texture->owner_ == renderer) texture->dropGpuCopy();
}

} // namespace engine

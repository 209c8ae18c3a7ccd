#pragma once
// A picture: decoded pixels kept on the CPU (sizes, hit tests and headless runs need no GPU) and
// uploaded to an SDL renderer on first use there.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture2D : public Ref {
public:
    // Takes ownership of the surface (converted to RGBA32). Null on failure.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    // Decodes a PNG (or any SDL_image format) from an absolute path. Null on failure (logged).
    static Texture2D* createWithImageFile(const std::string& fullPath);
    ~Texture2D() override;

    int getPixelsWide() const;
    int getPixelsHigh() const;
    // In design points (1 pixel = 1 point).
    Size getContentSize() const;
    // One pixel of the CPU copy; x from the left, y from the top. Out of range gives (0,0,0,0).
    Color4B getPixel(int x, int y) const;
    const SDL_Surface* getSurface() const { return surface_; }
    // The GPU copy for that renderer, created on first use (and again when the renderer changes).
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer) const;

    // The file it was read from ("" for pictures made in memory).
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // Drops every GPU copy made for `renderer`; the renderer calls this before it is destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    Texture2D();
    void dropGpuCopy() const;

    SDL_Surface* surface_ = nullptr;
    mutable SDL_Texture* texture_ = nullptr;
    mutable SDL_Renderer* owner_ = nullptr;
    std::string path_;
};

} // namespace engine

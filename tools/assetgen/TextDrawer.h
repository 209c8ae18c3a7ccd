#pragma once
// Draws text labels onto a Canvas with SDL_ttf; one font file, sizes opened on demand, safe across threads.
#include <map>
#include <mutex>
#include <string>

#include "tools/assetgen/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class TextDrawer {
public:
    explicit TextDrawer(std::string fontFile);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    bool ok() const { return ok_; }
    // Draws `text` centred on (cx, cy), shrinking the size until it fits `maxWidth`; an outline keeps it legible.
    void drawCentred(Canvas& canvas, const std::string& text, float cx, float cy, int size, float maxWidth, Rgba colour,
                     Rgba outline);

private:
    TTF_Font* font(int size);

    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::mutex mutex_;
    bool ok_ = false;
};

} // namespace assetgen

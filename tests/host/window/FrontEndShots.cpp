// Checks screenshots of the game's screens pixel by pixel: each argument after the file is a probe
// "x,y,r,g,b[,tolerance]" (window pixels, origin top left); a probe passes when every channel lies within
// the tolerance (default 24) of the expected colour. With only a file it prints the colours of a grid.
// Used by the window test of the front end under a virtual X server.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Probe {
    int x = 0, y = 0, r = 0, g = 0, b = 0, tolerance = 24;
};

bool parseProbe(const char* text, Probe& p) {
    const int n = std::sscanf(text, "%d,%d,%d,%d,%d,%d", &p.x, &p.y, &p.r, &p.g, &p.b, &p.tolerance);
    return n == 5 || n == 6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [x,y,r,g,b[,tolerance] ...]\n", argv[0]);
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return 1;
    auto at = [image](int x, int y, Uint8 out[4]) {
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        for (int i = 0; i < 4; ++i)
            out[i] = p[i];
    };
    int failures = 0;
    if (argc == 2) {
        for (int y = 20; y < image->h; y += 40)
            for (int x = 20; x < image->w; x += 40) {
                Uint8 c[4];
                at(x, y, c);
                std::printf("%d,%d,%d,%d,%d\n", x, y, c[0], c[1], c[2]);
            }
    }
    for (int i = 2; i < argc; ++i) {
        Probe p;
        if (!parseProbe(argv[i], p)) {
            std::fprintf(stderr, "bad probe '%s'\n", argv[i]);
            ++failures;
            continue;
        }
        if (p.x < 0 || p.y < 0 || p.x >= image->w || p.y >= image->h) {
            std::fprintf(stderr, "%s: probe %d,%d outside the %dx%d picture\n", argv[1], p.x, p.y, image->w, image->h);
            ++failures;
            continue;
        }
        Uint8 c[4];
        at(p.x, p.y, c);
        const bool ok = std::abs(c[0] - p.r) <= p.tolerance && std::abs(c[1] - p.g) <= p.tolerance &&
                        std::abs(c[2] - p.b) <= p.tolerance;
        std::printf("%s: %d,%d is %d,%d,%d (expected %d,%d,%d): %s\n", argv[1], p.x, p.y, c[0], c[1], c[2], p.r, p.g,
                    p.b, ok ? "ok" : "WRONG");
        failures += !ok;
    }
    SDL_FreeSurface(image);
    return failures == 0 ? 0 : 1;
}

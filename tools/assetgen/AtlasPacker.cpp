#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

int AtlasPacker::shelfPack(const std::vector<PackedRect>& sizes, const std::vector<size_t>& order, int width,
                           std::vector<PackedRect>& placed) {
    placed.assign(sizes.size(), PackedRect{});
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = sizes[i].w + 2 * kGutter, h = sizes[i].h + 2 * kGutter;
        if (w > width) return -1;
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        placed[i] = PackedRect{x + kGutter, y + kGutter, sizes[i].w, sizes[i].h};
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

bool AtlasPacker::pack(const std::vector<PackedRect>& sizes, std::vector<PackedRect>& placed, int& width,
                       int& height) const {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest; the original order breaks ties so the result never varies.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    if (sizes.empty()) {
        placed.clear();
        width = height = 8;
        return true;
    }
    // Widths to try, narrowest first: powers of two, and the widest frame itself when that is wider than the
    // smallest (a lone map picture then needs no wasted columns).
    int widest = 0;
    for (const auto& s : sizes)
        widest = std::max(widest, s.w + 2 * kGutter);
    std::vector<int> widths = {256, 512, 1024, kMaxSide};
    if (widest > 256 && widest < kMaxSide) widths.push_back(widest);
    std::sort(widths.begin(), widths.end());
    for (int w : widths) {
        const int h = shelfPack(sizes, order, w, placed);
        if (h < 0) continue;
        if (h <= w || (w == kMaxSide && h <= kMaxSide)) {
            width = w;
            height = std::max(h, 1);
            return true;
        }
    }
    return false;
}

} // namespace assetgen

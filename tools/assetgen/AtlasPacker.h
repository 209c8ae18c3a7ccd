#pragma once
// Shelf packer for sheet atlases: rows of frames, tallest first, each with a transparent gutter.
#include <string>
#include <vector>

namespace assetgen {

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0; // the frame's own rectangle, gutter excluded
};

class AtlasPacker {
public:
    static constexpr int kGutter = 1;
    static constexpr int kMaxSide = 2048;

    // Places rectangles of the given sizes; picks the narrowest width (256 .. 2048, or the widest frame's) whose height
    // fits. Returns false when they do not fit one 2048 x 2048 texture.
    bool pack(const std::vector<PackedRect>& sizes, std::vector<PackedRect>& placed, int& width, int& height) const;

private:
    static int shelfPack(const std::vector<PackedRect>& sizes, const std::vector<size_t>& order, int width,
                         std::vector<PackedRect>& placed);
};

} // namespace assetgen

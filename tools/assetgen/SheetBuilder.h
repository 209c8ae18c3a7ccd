#pragma once
// Builds the generated files: a sheet's atlas PNG and frame list, single images, and contact sheets.
#include <string>
#include <vector>

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Painter.h"

namespace assetgen {

// Where a frame's stored picture lies inside the picture painted for it: its transparent borders are cut
// away, the painted size stays the frame's size.
struct FrameTrim {
    int left = 0, top = 0;                 // of the kept rectangle, in the painted picture
    int sourceWidth = 0, sourceHeight = 0; // the painted picture
};

struct BuiltSheet {
    std::vector<std::string> names;
    std::vector<PackedRect> rects; // the kept rectangles in the atlas
    std::vector<FrameTrim> trims;
    int width = 0;
    int height = 0;
};

class SheetBuilder {
public:
    SheetBuilder(Painter& painter, TextDrawer& text) : painter_(painter), text_(text) {}

    // Draws, packs and writes "<outDir>/<sheet path>" and its texture; the preview, when `previewDir` is set.
    bool buildSheet(const SheetEntry& sheet, const std::string& outDir, const std::string& previewDir,
                    std::string* error);
    bool buildImage(const ImageEntry& image, const std::string& outDir, std::string* error);

    static bool savePng(const Canvas& canvas, const std::string& file);
    // The smallest rectangle holding every pixel that is not all zero (1 x 1 in the middle of an empty picture).
    static PackedRect keptRect(const Canvas& canvas);
    // The frame list of a built sheet, as the engine's frame cache reads it.
    static std::string sheetPlist(const SheetEntry& sheet, const BuiltSheet& built);

private:
    void writePreview(const Canvas& atlas, const BuiltSheet& built, const std::string& file);

    Painter& painter_;
    TextDrawer& text_;
};

// Creates the folders leading to `file`.
bool makeParentDirs(const std::string& file);

} // namespace assetgen

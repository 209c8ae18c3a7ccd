/*
 * Paints the frames and single pictures that manifest entries describe and writes them to disk as
 * PNG files, with a plist frame list beside each atlas. A sheet goes through fixed stages: paint
 * every frame at full size in parallel, cut each to the rectangle that shows, pack the cut sizes,
 * copy the pieces into one atlas, then write the texture, the frame list and an optional preview.
 * The names, rects and trims of a BuiltSheet run in the same order as the jobs, so one index means
 * one frame through all stages. No output is written until every frame is painted and packed, and
 * a failure ends the build with false and a message if the caller gave a place for it.
 */
#include "tools/assetgen/SheetBuilder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/assets/Plist.h"
#include "engine/base/ParallelFor.h"

namespace assetgen {

namespace {

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string sizeText(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// Half pixels are written as such ("1.5"); whole ones without a fraction.
std::string halfText(int twice) {
    std::string text = std::to_string(twice / 2);
    // Takes twice the value so that halves stay exact in integers: 3 gives "1.5" and -3 gives
    // "-1.5". For -1 the division yields 0 and loses the sign, so "-0" is put in by hand to get
    // "-0.5".
    if (twice % 2 != 0) text = (twice < 0 && twice / 2 == 0 ? "-0" : text) + ".5";
    return text;
}

// The offset of the kept rectangle's centre from the painted picture's centre, y up, in the frame list's form.
std::string offsetText(const PackedRect& kept, const FrameTrim& trim) {
    // Twice the distance between the two centres. With 100 pixels painted, 10 cut on the left and
    // 31 kept, this is 20 + 31 - 100 = -49, written "-24.5".
    const int twiceX = 2 * trim.left + kept.w - trim.sourceWidth;
    // Picture rows count downwards but the offset counts upwards, so the signs are the reverse of
    // those for x: 100 high, 10 cut at the top and 30 kept gives 100 - 20 - 30 = 50, which is 25
    // up.
    const int twiceY = trim.sourceHeight - 2 * trim.top - kept.h;
    return "{" + halfText(twiceX) + "," + halfText(twiceY) + "}";
}

bool writeText(const std::string& file, const std::string& text) {
    if (!makeParentDirs(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

} // namespace

bool makeParentDirs(const std::string& file) {
    std::error_code ec;
    const auto parent = std::filesystem::path(file).parent_path();
    // A bare file name has no folder to create, which counts as success. Folders that exist
    // already are no error either, and the error code overload reports real failures without
    // throwing.
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    return !ec;
}

namespace {
// libpng reports errors by a long jump back here: nothing in this function lives across it.
bool writePngRows(png_structp png, png_infop info, FILE* out, const Canvas& canvas) {
    // The direct call returns 0 and goes on; an error in a later libpng call comes back here with
    // another value and ends in false. It has to stay ahead of the other libpng calls.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()), static_cast<png_uint_32>(canvas.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    std::vector<png_bytep> rows(static_cast<size_t>(canvas.height()));
    // The rows point straight into the canvas, so the four bytes of each pixel must lie in memory
    // in the order R, G, B, A. libpng only reads them, which is why the const may be cast away.
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(canvas.pixels().data() + y * canvas.width()));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    return true;
}
} // namespace

// Rows unfiltered: the flat placeholder art packs as small as with adaptive filters, and the game decodes
// it two to three times faster (no filter to undo).
bool SheetBuilder::savePng(const Canvas& canvas, const std::string& file) {
    if (!makeParentDirs(file)) return false;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The short circuit keeps null handles away from the writer, while the destroy call below runs
    // on every path and accepts them.
    const bool written = png && info && writePngRows(png, info, out, canvas);
    png_destroy_write_struct(&png, &info);
    // Closing comes first in the test so that it happens even after a failed write; it also
    // flushes the last buffered bytes, so its own result counts.
    return std::fclose(out) == 0 && written;
}

PackedRect SheetBuilder::keptRect(const Canvas& canvas) {
    // The starting values lie outside the picture, so the first row with a visible pixel replaces
    // all four. Rows without one are skipped and leave them alone.
    int left = canvas.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const uint32_t* row = canvas.pixels().data() + static_cast<size_t>(y) * canvas.width();
        int first = -1, last = -1;
        for (int x = 0; x < canvas.width(); ++x)
            if (row[x] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (right < 0) return PackedRect{canvas.width() / 2, canvas.height() / 2, 1, 1};
    // Both edges belong to the rectangle, hence the + 1: columns 3 to 7 are 5 wide.
    return PackedRect{left, top, right - left + 1, bottom - top + 1};
}

std::string SheetBuilder::sheetPlist(const SheetEntry& sheet, const BuiltSheet& built) {
    engine::ValueMap frames;
    for (size_t i = 0; i < built.names.size(); ++i) {
        const PackedRect& r = built.rects[i];
        engine::ValueMap frame;
        const FrameTrim& trim = built.trims[i];
        frame["frame"] = rectText(r.x, r.y, r.w, r.h);
        frame["offset"] = offsetText(r, trim);
        // The atlas copy below never turns a picture, so this holds for every frame.
        frame["rotated"] = false;
        frame["sourceSize"] = sizeText(trim.sourceWidth, trim.sourceHeight);
        frames[built.names[i]] = std::move(frame);
    }
    engine::ValueMap metadata;
    metadata["format"] = 3;
    metadata["textureFileName"] = sheet.textureFileName();
    metadata["size"] = sizeText(built.width, built.height);
    engine::ValueMap root;
    root["frames"] = std::move(frames);
    root["metadata"] = std::move(metadata);
    return engine::plist::serialize(engine::Value(std::move(root)));
}

bool SheetBuilder::buildSheet(const SheetEntry& sheet, const std::string& outDir, const std::string& previewDir,
                              std::string* error) {
    // Every frame of the sheet, painted side by side (a sheet of map thumbnails paints a whole map each).
    struct Job {
        // Points into the sheet's own groups, so the jobs are valid only while `sheet` is.
        const FrameGroup* group;
        int index;
    };
    std::vector<Job> jobs;
    for (const auto& group : sheet.groups)
        for (int i = 0; i < group.count(); ++i)
            jobs.push_back(Job{&group, i});
    // Each frame is trimmed as soon as it is painted: only the part that shows is kept (a frame may be as large
    // as the map it is drawn on).
    std::vector<Canvas> pictures(jobs.size(), Canvas(0, 0));
    std::vector<PackedRect> kepts(jobs.size());
    // Chars instead of bools, because a vector of bools packs neighbours into one byte and
    // parallel jobs would then write to the same memory.
    std::vector<char> failed(jobs.size(), 0);
    // Each job writes only to slot j of the three vectors, so they need no lock. The one painter
    // is shared by all jobs, so whatever painting reaches must bear being used at the same time.
    engine::parallelFor(jobs.size(), [&](size_t j) {
        const FrameGroup& group = *jobs[j].group;
        Canvas painted(group.width, group.height);
        failed[j] = !painter_.paint(painted, group.look, FramePhase{jobs[j].index, group.count()});
        kepts[j] = keptRect(painted);
        Canvas picture(kepts[j].w, kepts[j].h);
        // The negative position moves the kept rectangle's corner to the origin: with a corner at
        // (10, 4), painted pixel (10, 4) lands on (0, 0).
        picture.copy(painted, -kepts[j].x, -kepts[j].y);
        pictures[j] = std::move(picture);
    });

    BuiltSheet built;
    std::vector<PackedRect> sizes;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const FrameGroup& group = *jobs[j].group;
        // Checked after the parallel part, so the message names the first failure in job order,
        // whichever job finished first.
        if (failed[j]) {
            if (error) *error = group.source + ": cannot draw shape '" + group.look.get("shape") + "'";
            return false;
        }
        const int number = group.numbered ? group.first + jobs[j].index : 0;
        const PackedRect& kept = kepts[j];
        built.names.push_back(group.nameAt(number));
        // Records the full painted size next to the cut, which lets the frame list give the frame
        // its original size and place.
        built.trims.push_back(FrameTrim{kept.x, kept.y, group.width, group.height});
        sizes.push_back(PackedRect{0, 0, kept.w, kept.h});
    }
    // The packer must return rects in the order of `sizes`, since pictures, names and trims are
    // matched to them by index alone.
    if (!AtlasPacker().pack(sizes, built.rects, built.width, built.height)) {
        if (error) *error = sheet.path + ": frames do not fit one 2048x2048 texture";
        return false;
    }
    Canvas atlas(built.width, built.height);
    for (size_t i = 0; i < pictures.size(); ++i)
        atlas.copy(pictures[i], built.rects[i].x, built.rects[i].y);
    const std::string texture = outDir + "/" + sheet.texturePath();
    if (!savePng(atlas, texture)) {
        if (error) *error = "cannot write " + texture;
        return false;
    }
    const std::string plist = outDir + "/" + sheet.path;
    if (!writeText(plist, sheetPlist(sheet, built))) {
        if (error) *error = "cannot write " + plist;
        return false;
    }
    if (!previewDir.empty()) {
        // Slashes become underscores so that previews from all folders fit in one flat folder. The
        // cut takes off six characters, the length of ".plist": "ui/icons.plist" becomes
        // "ui_icons.png".
        std::string name = sheet.path;
        for (char& c : name)
            if (c == '/') c = '_';
        writePreview(atlas, built, previewDir + "/" + name.substr(0, name.size() - 6) + ".png");
    }
    return true;
}

void SheetBuilder::writePreview(const Canvas& atlas, const BuiltSheet& built, const std::string& file) {
    Canvas sheet(atlas.width(), atlas.height());
    // A checkerboard laid down first shows where the atlas is transparent. The parity of (x + y) /
    // 16 picks the shade: the cell at (16, 0) gives 1 and is darker, the one at (16, 16) gives 2
    // and is lighter. Both gradient ends are equal, so cells are flat.
    for (int y = 0; y < sheet.height(); y += 16)
        for (int x = 0; x < sheet.width(); x += 16)
            sheet.fillGradient(x, y, 16, 16, ((x + y) / 16) % 2 ? Rgba{200, 200, 200, 255} : Rgba{240, 240, 240, 255},
                               ((x + y) / 16) % 2 ? Rgba{200, 200, 200, 255} : Rgba{240, 240, 240, 255});
    sheet.draw(atlas, 0, 0);
    for (size_t i = 0; i < built.names.size(); ++i) {
        const PackedRect& r = built.rects[i];
        sheet.strokeRoundRect(float(r.x), float(r.y), float(r.w), float(r.h), 0, 1.0f, Rgba{255, 0, 160, 200});
        // Narrower frames get an outline but no name, as the text would have too little room.
        if (r.w >= 40)
            text_.drawCentred(sheet, built.names[i], r.x + r.w / 2.0f, r.y + 6.0f, 9, float(r.w), Rgba{0, 0, 0, 255},
                              Rgba{255, 255, 255, 255});
    }
    savePng(sheet, file);
}

bool SheetBuilder::buildImage(const ImageEntry& image, const std::string& outDir, std::string* error) {
    Canvas canvas(image.width, image.height);
    // A single image is not trimmed and keeps its manifest size. The default phase is frame 0 of
    // 1, so both its animation positions are 0.
    if (!painter_.paint(canvas, image.look, FramePhase{})) {
        if (error) *error = image.source + ": cannot draw shape '" + image.look.get("shape") + "'";
        return false;
    }
    const std::string file = outDir + "/" + image.path;
    if (!savePng(canvas, file)) {
        if (error) *error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace assetgen

// assetgen: draws every sheet, image and sound the manifest lists into the build's asset folder.
// Usage: assetgen --manifest FILE --data DIR --fonts DIR --out DIR [--stamp FILE] [--preview DIR] [--jobs N]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Plist.h"
#include "engine/base/ParallelFor.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/MapPainter.h"
#include "tools/assetgen/Painter.h"
#include "tools/assetgen/SheetBuilder.h"
#include "tools/assetgen/SoundSynth.h"
#include "tools/assetgen/TextDrawer.h"

namespace {

// A jobs value of 0 or less is handed to parallelFor as 0.
struct Options {
    std::string manifest, data, fonts, out, stamp, preview;
    int jobs = 0;
};

// Every flag takes a value, so a flag at the very end is an error, as is an unknown one. A
// repeated flag keeps its last value. Manifest, out and fonts are required; the others may stay
// empty.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--manifest")
            o.manifest = v;
        else if (a == "--data")
            o.data = v;
        else if (a == "--fonts")
            o.fonts = v;
        else if (a == "--out")
            o.out = v;
        else if (a == "--stamp")
            o.stamp = v;
        else if (a == "--preview")
            o.preview = v;
        else if (a == "--jobs")
            o.jobs = std::atoi(v.c_str());
        else
            return false;
    }
    return !o.manifest.empty() && !o.out.empty() && !o.fonts.empty();
}

// Copies the font files the aliases name and writes "fonts/aliases.plist".
bool writeFonts(const assetgen::Manifest& manifest, const Options& o, std::string* error) {
    std::vector<std::string> files;
    engine::ValueMap aliases;
    for (const auto& f : manifest.fonts()) {
        aliases[f.name] = f.file;
        files.push_back(f.file);
    }
    // The default font is copied even if no alias names it. A file listed twice is simply copied
    // again, which overwrite_existing allows.
    files.push_back(manifest.defaultFont());
    for (const auto& f : files) {
        // Only the file name counts for the source, while the target keeps the whole path:
        // "fonts/A.ttf" is read from A.ttf in the fonts folder and written to fonts/A.ttf under
        // the output folder.
        const auto from = std::filesystem::path(o.fonts) / std::filesystem::path(f).filename();
        const auto to = std::filesystem::path(o.out) / f;
        std::error_code ec;
        // The result in ec is not checked here because copy_file sets it anew, and the copy fails
        // anyway if the folder is not there.
        std::filesystem::create_directories(to.parent_path(), ec);
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            if (error) *error = "cannot copy font " + from.string() + ": " + ec.message();
            return false;
        }
    }
    engine::ValueMap root;
    root["aliases"] = std::move(aliases);
    root["default"] = manifest.defaultFont();
    // Opening a stream does not create folders, so this relies on the copies above having made the
    // fonts folder.
    std::ofstream out(o.out + "/fonts/aliases.plist", std::ios::binary | std::ios::trunc);
    out << engine::plist::serialize(engine::Value(std::move(root)));
    return bool(out);
}

bool writeSound(const assetgen::SoundEntry& entry, const std::string& outDir, std::string* error) {
    const auto samples = assetgen::SoundSynth::render(entry);
    const std::string file = outDir + "/" + entry.path;
    assetgen::makeParentDirs(file);
    // The length test keeps size() - 4 from wrapping round on short names. Any ending other than a
    // lower-case .mp3 gets WAV data.
    const bool mp3 = file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0;
    const bool ok = mp3 ? assetgen::SoundSynth::writeMp3(file, samples) : assetgen::SoundSynth::writeWav(file, samples);
    if (!ok && error) *error = "cannot write " + file;
    return ok;
}

} // namespace

// Exits with 2 for bad arguments, 1 when set-up or any job fails, and 0 otherwise.
int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: assetgen --manifest FILE --data DIR --fonts DIR --out DIR [--stamp FILE] "
                             "[--preview DIR] [--jobs N]\n");
        return 2;
    }
    assetgen::Manifest manifest;
    std::string error;
    if (!manifest.load(o.manifest, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    // No SDL subsystem is asked for, so neither a display nor a sound device is needed. IMG_Init
    // returns the formats it has ready, so here 0 is the failure, unlike the other two calls.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "assetgen: SDL set-up failed: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        // The enclosing block matters: the drawer's destructor closes its fonts at the closing
        // brace, before TTF_Quit below. Without the block they would be closed after the library
        // had shut down.
        assetgen::TextDrawer text(o.fonts + "/DejaVuSans-Bold.ttf");
        if (!text.ok()) {
            std::fprintf(stderr, "assetgen: cannot open font in %s\n", o.fonts.c_str());
            return 1;
        }
        assetgen::MapPainter maps(o.data);
        assetgen::Painter painter(
            text, [&maps](assetgen::Canvas& c, const assetgen::Look& look) { return maps.draw(c, look); });
        assetgen::SheetBuilder builder(painter, text);

        // The jobs refer to the builder, the options and the manifest's entries without copying
        // them, so all of these must outlive parallelFor and the manifest must not change
        // meanwhile. Each job returns false on failure and puts its message in the string it is
        // given.
        std::vector<std::function<bool(std::string*)>> jobs;
        for (const auto& sheet : manifest.sheets())
            jobs.push_back([&, s = &sheet](std::string* e) { return builder.buildSheet(*s, o.out, o.preview, e); });
        for (const auto& image : manifest.images())
            jobs.push_back([&, i = &image](std::string* e) { return builder.buildImage(*i, o.out, e); });
        for (const auto& sound : manifest.sounds())
            jobs.push_back([&, s = &sound](std::string* e) { return writeSound(*s, o.out, e); });
        jobs.push_back([&](std::string* e) { return writeFonts(manifest, o, e); });

        // Guards `errors`, which jobs on several threads may append to. A failed job does not stop
        // the others, so one run reports every failure, in the order they finish.
        std::mutex errorMutex;
        std::vector<std::string> errors;
        engine::parallelFor(
            jobs.size(),
            [&](size_t j) {
                std::string e;
                if (jobs[j](&e)) return;
                std::lock_guard<std::mutex> lock(errorMutex);
                errors.push_back(e);
            },
            o.jobs > 0 ? static_cast<unsigned>(o.jobs) : 0);
        for (const auto& e : errors)
            std::fprintf(stderr, "assetgen: %s\n", e.c_str());
        status = errors.empty() ? 0 : 1;
        std::printf("assetgen: %zu sheets, %zu images, %zu sounds%s\n", manifest.sheets().size(),
                    manifest.images().size(), manifest.sounds().size(), status ? " (with errors)" : "");
    }
    // The stamp is written only when all jobs succeeded, so its presence alone does not prove the
    // latest run did: an older stamp is left in place on failure. The temporary stream closes the
    // file at the end of the statement.
    if (status == 0 && !o.stamp.empty()) std::ofstream(o.stamp, std::ios::trunc) << "done\n";
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}

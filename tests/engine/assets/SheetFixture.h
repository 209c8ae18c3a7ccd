/*
 * Gives each sheet test its own asset folder and empty frame and texture caches, and puts the
 * former root back afterwards. A test first writes its pictures with writePng and describes their
 * frames with writeSheet, then loads the sheet through the caches by a name relative to the root.
 */
#pragma once
// A temporary asset root for sheet tests: small PNGs and sheet plists written in the sheet format.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "tests/engine/render/OffscreenFixture.h"

namespace testing_support {

// One entry of a sheet. The fields after the rectangle have defaults, so {"a", 0, 0, 16, 16}
// describes a plain frame; an offset or source size needs the fields before it spelled out too.
struct SheetFrame {
    std::string name;
    int x, y, w, h;
    bool rotated = false;
    int offsetX = 0, offsetY = 0;
    int sourceW = 0, sourceH = 0; // 0: the rectangle's size
};

class SheetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
        root_ =
            std::filesystem::temp_directory_path() / ("ostrakal_sheets_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "sheets");
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        // The caches are singletons, and tests reuse names such as sheets/a.plist, so entries from
        // an earlier test would hide the files written by this one.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setAssetRoot(previousRoot_);
        // With an error_code, remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        EngineTest::TearDown();
    }

    // A PNG at `name` under the root: left half `left`, right half `right`.
    void writePng(const std::string& name, int w, int h, engine::Color4B left, engine::Color4B right) {
        SDL_Surface* s = makeSurface(w, h, left, right);
        IMG_SavePNG(s, (root_ / name).string().c_str());
        SDL_FreeSurface(s);
    }

    void writeSheet(const std::string& plist, const std::string& png, const std::vector<SheetFrame>& frames) {
        // Names go into the XML unescaped, so they must not contain characters such as & or <.
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
        for (const SheetFrame& f : frames) {
            // An untrimmed 16x8 frame leaves the source size at 0 and is written as 16x8; a
            // trimmed 8x8 frame can state 20x12.
            int sw = f.sourceW ? f.sourceW : f.w, sh = f.sourceH ? f.sourceH : f.h;
            xml += "<key>" + f.name + "</key><dict>";
            // Rectangles are written as nested text, for example {{16,0},{8,8}} for position and
            // size.
            xml += "<key>frame</key><string>{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "},{" +
                   std::to_string(f.w) + "," + std::to_string(f.h) + "}}</string>";
            xml += "<key>offset</key><string>{" + std::to_string(f.offsetX) + "," + std::to_string(f.offsetY) +
                   "}</string>";
            xml += std::string("<key>rotated</key>") + (f.rotated ? "<true/>" : "<false/>");
            xml += "<key>sourceSize</key><string>{" + std::to_string(sw) + "," + std::to_string(sh) + "}</string>";
            xml += "</dict>\n";
        }
        xml += "</dict>\n<key>metadata</key><dict><key>format</key><integer>3</integer>";
        // The picture is named relative to the plist's folder: sheets/a.plist says a.png for the
        // file sheets/a.png.
        xml += "<key>textureFileName</key><string>" + png + "</string></dict>\n</dict></plist>\n";
        std::ofstream(root_ / plist) << xml;
    }

    std::filesystem::path root_;
    std::string previousRoot_;
};

} // namespace testing_support

#pragma once
// Draws a level's map picture, road mask and cave overlay from the roads of its route file.
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

class MapPainter {
public:
    using Path = std::vector<Vec2>; // map points, y up

    // `dataDir` holds the route files "level%d_paths.plist".
    explicit MapPainter(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    // Look: shape map|roadmask|cave, level=N, region=desert|jungle|underground; a cave overlay is clear
    // around the map points of `clear` ("x,y x,y ...").
    bool draw(Canvas& canvas, const Look& look) const;

    // Reads the paths of `level` in map points (after the level's coordinate transform); empty when the file is
    // missing or bad, with `error` set.
    std::vector<Path> loadPaths(int level, std::string* error) const;

    // The route file name for a level.
    static std::string routeFile(int level);

private:
    void drawGround(Canvas& c, const std::string& region, const std::vector<Path>& paths, int level) const;
    void drawRoads(Canvas& c, const std::vector<Path>& paths, const std::string& region, bool mask) const;
    void drawCaves(Canvas& c, const std::vector<Path>& paths) const;
    static void downscale(const Canvas& from, Canvas& to);
    static void clearAround(Canvas& c, const std::string& points);

    std::string dataDir_;
};

} // namespace assetgen

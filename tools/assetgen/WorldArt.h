#pragma once
// The campaign map's land and the trails drawn between its level flags.
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

class WorldArt {
public:
    // The land: sea round a coast, the desert in the north-west, the jungle in the south and the rocky
    // highlands in the east, with a river and the marks of each land. Look: `flags="X,Y X,Y ..."`, the
    // flags' map points (y up from the picture's foot); nothing is drawn on them or on the ways between them.
    static void drawLand(Canvas& c, const Look& look);

    // One trail between two flags: `from=X,Y`, `to=X,Y` in map points, the picture centred on the map point
    // `centre=X,Y`; drawn a part `shown` (0..1) of the way from its start.
    static void drawTrail(Canvas& c, const Look& look, float shown);

    // Map points "X,Y X,Y ..." of a look's attribute.
    static std::vector<Vec2> points(const Look& look, const char* key);
};

} // namespace assetgen

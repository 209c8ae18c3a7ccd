#pragma once
// Draws one placeholder picture from its Look: creatures, towers, effects, projectiles and interface pieces.
// An animation frame is drawn from its place in the range, so the frames of one animation visibly move.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/TextDrawer.h"

namespace assetgen {

// Where a frame sits in its animation: `index` from 0 to `count` - 1.
struct FramePhase {
    int index = 0;
    int count = 1;

    float t() const { return count > 1 ? float(index) / float(count - 1) : 0.0f; } // 0 .. 1 inclusive
    float cycle() const { return float(index) / float(count > 0 ? count : 1); }    // 0 .. 1 exclusive
};

class Painter {
public:
    // Draws level maps, road masks and cave overlays (they need the route files).
    using MapDrawer = std::function<bool(Canvas&, const Look&)>;

    Painter(TextDrawer& text, MapDrawer mapDrawer) : text_(text), mapDrawer_(std::move(mapDrawer)) {}

    // Draws into `canvas` (already sized); false when the shape is unknown or a map cannot be drawn.
    bool paint(Canvas& canvas, const Look& look, FramePhase phase);

private:
    // The `art=WxH` size of a picture drawn inside a larger, transparent frame; false when the look has none.
    static bool artSize(const Look& look, int& width, int& height);
    bool paintInMargin(Canvas& canvas, const Look& look, FramePhase phase, int artWidth, int artHeight);
    void applyAnimation(Canvas& c, const Look& look, FramePhase phase, float& limb) const;
    bool paintShape(Canvas& c, const std::string& shape, const Look& look, FramePhase phase, float limb);

    void figure(Canvas& c, const Look& look, FramePhase phase, float limb);
    void horse(Canvas& c, const Look& look, float limb, float w, float h);
    void beast(Canvas& c, const Look& look, float limb);
    void flyer(Canvas& c, const Look& look, FramePhase phase);
    void crawler(Canvas& c, const Look& look, float limb);
    void worm(Canvas& c, const Look& look, FramePhase phase);
    void blob(Canvas& c, const Look& look);
    void tower(Canvas& c, const Look& look, FramePhase phase);
    void cannon(Canvas& c, const Look& look, FramePhase phase);
    void effect(Canvas& c, const std::string& shape, const Look& look, FramePhase phase);
    void projectile(Canvas& c, const std::string& shape, const Look& look);
    void button(Canvas& c, const Look& look);
    void panel(Canvas& c, const Look& look);
    // The heart and coin marks a panel carries at `heart=X,Y` and `coin=X,Y` (pixels from the top left).
    void marks(Canvas& c, const Look& look);
    static bool pointOf(const Look& look, const char* key, float& x, float& y);
    void icon(Canvas& c, const Look& look);
    void bar(Canvas& c, const Look& look);
    void flag(Canvas& c, const Look& look, FramePhase phase);
    void star(Canvas& c, const Look& look);
    void door(Canvas& c, const Look& look, FramePhase phase);
    void ground(Canvas& c, const Look& look);
    void roadSegment(Canvas& c, const Look& look, FramePhase phase);
    void splash(Canvas& c, const Look& look);
    void hero(Canvas& c, const Look& look, FramePhase phase);
    void quarterRing(Canvas& c, const Look& look);
    void label(Canvas& c, const Look& look, float cy, int size);
    void overlays(Canvas& c, const Look& look);
    void overPicture(Canvas& c, const Look& look, bool greyed);
    static std::vector<std::tuple<std::string, float, float>> placed(const std::string& list);
    static void circleMask(Canvas& c);
    void box(Canvas& c, const Look& look);
    void hammer(Canvas& c, const Look& look);
    void ship(Canvas& c, const Look& look);

    TextDrawer& text_;
    MapDrawer mapDrawer_;
};

} // namespace assetgen

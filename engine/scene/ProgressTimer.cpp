/*
 * Draws a part of a sprite's frame set by a percentage, either as a rectangle that grows or as a
 * fan swept around a midpoint. The sprite is not added as a child: it supplies frame, tint and
 * opacity, while placement comes from the timer. draw() builds one command for the whole picture,
 * and drawBar or drawRadial cuts it down. The cutting works in a unit square with y up, whereas
 * texture rows count downwards, so both flip y. The setters clamp their input, and the cutting
 * relies on those ranges.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneDump.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

Vec2 clampUnit(const Vec2& v) {
    return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f));
}

// Angle of `d` measured from straight up, clockwise (or counter-clockwise when reversed), in [0, 2pi).
float sweepAngle(const Vec2& d, bool reverse) {
    // The arguments are swapped so that zero points up, and negating x mirrors the direction. For
    // d = (1, 0) this gives pi/2, or 3pi/2 when reversed.
    float a = std::atan2(reverse ? -d.x : d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from `c` at sweep angle `angle` leaves the unit square.
Vec2 edgePoint(const Vec2& c, float angle, bool reverse) {
    Vec2 d(std::sin(angle) * (reverse ? -1.0f : 1.0f), std::cos(angle));
    // Starts beyond any distance in the square; each side the ray faces then lowers it. The
    // thresholds avoid dividing by almost zero. From (0.5, 0.5) at angle 0, t is 0.5 and the
    // result (0.5, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return Vec2(std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f));
}
} // namespace

ProgressTimer::ProgressTimer() {
    // Written directly to the field; the transform starts out dirty, so no marking is needed.
    anchorPoint_ = Vec2(0.5f, 0.5f);
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->initWithSprite(sprite);
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    Node::init();
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is taken once. If the sprite changes size later, call setSprite again.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = clampUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clampUnit(rate);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || percentage_ <= 0) return;
    SpriteFrame* frame = sprite_->getSpriteFrame();
    if (!frame || !frame->getTexture()) return;
    // The cutting maps picture axes straight onto texture axes, which holds only for frames stored
    // upright.
    if (frame->isRotated()) {
        // Remembers names so that each frame is logged once and not on every draw. The set is
        // never destroyed, so it stays usable during program exit.
        static auto* reported = new std::unordered_set<std::string>();
        if (reported->insert(frame->getName()).second)
            Log::error("progress timer: frame %s is stored rotated; not drawn", frame->getName().c_str());
        return;
    }
    const Rect& rect = frame->getRect();
    const Size& original = frame->getOriginalSize();
    SpriteCommand whole;
    whole.texture = frame->getTexture();
    whole.source = rect;
    whole.size = rect.size;
    // Places a trimmed picture within its original size: original width 100, trimmed width 60 and
    // offset 5 give x = 25. Midpoint and percentage refer to the trimmed rectangle.
    float x = (original.width - rect.size.width) / 2 + frame->getOffset().x;
    float y = (original.height - rect.size.height) / 2 + frame->getOffset().y;
    whole.transform = nodeToWorld * AffineTransform::translation(x, y);
    // Tint and opacity of both the sprite and the timer apply.
    const Color3B& a = sprite_->getDisplayedColor();
    const Color3B& b = displayedColor_;
    whole.color = Color4B(static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                          static_cast<uint8_t>(a.b * b.b / 255),
                          static_cast<uint8_t>(sprite_->getDisplayedOpacity() * displayedOpacity_ / 255));
    if (type_ == Type::Bar)
        drawBar(renderer, nodeToWorld, whole);
    else
        drawRadial(renderer, nodeToWorld, whole);
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform&, const SpriteCommand& whole) {
    float alpha = percentage_ / 100.0f;
    // Visible share per axis: rate 0 keeps the axis full, rate 1 follows the percentage. Rate (1,
    // 0) at 25% gives (0.25, 1).
    Vec2 shown(1 - barChangeRate_.x + barChangeRate_.x * alpha, 1 - barChangeRate_.y + barChangeRate_.y * alpha);
    // The midpoint is the spot the bar grows from: 0 is left or bottom, 1 right or top. With 0.5
    // and a share of 0.25 the bar spans 0.375 to 0.625.
    Vec2 lo(midpoint_.x * (1 - shown.x), midpoint_.y * (1 - shown.y));
    Vec2 hi(lo.x + shown.x, lo.y + shown.y);
    const Rect& r = whole.source;
    // Whole texture pixels, so the part drawn and the part of the picture agree exactly.
    float left = std::round(lo.x * r.size.width), right = std::round(hi.x * r.size.width);
    float bottom = std::round(lo.y * r.size.height), top = std::round(hi.y * r.size.height);
    // A small share can round to no pixels: 0.5% of 64 is 0.32, which becomes 0.
    if (right <= left || top <= bottom) return;
    SpriteCommand part = whole;
    // With height 40, bottom 0 and top 10, the source starts 30 rows down.
    part.source = Rect(r.origin.x + left, r.origin.y + (r.size.height - top), right - left, top - bottom);
    part.size = Size(right - left, top - bottom);
    part.transform = whole.transform * AffineTransform::translation(left, bottom);
    renderer.drawSprite(part);
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform&, const SpriteCommand& whole) {
    // At a full turn the start and end points coincide, so the plain sprite is drawn instead of a
    // fan.
    if (percentage_ >= 100) {
        renderer.drawSprite(whole);
        return;
    }
    const float sweep = percentage_ / 100.0f * kTwoPi;
    const Vec2 c = midpoint_;
    // Boundary points of the swept region in order of angle: the start (straight up), the corners passed,
    // the end point; the region is the fan from the midpoint through them.
    std::vector<std::pair<float, Vec2>> points;
    points.emplace_back(0.0f, edgePoint(c, 0.0f, reverse_));
    const Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
    for (const Vec2& corner : corners) {
        Vec2 d = corner - c;
        // With the midpoint on this corner there is no direction to measure an angle from.
        if (d.length() < 1e-6f) continue;
        float a = sweepAngle(d, reverse_);
        // From the centre at 25% the sweep is pi/2: corner (1, 1) at pi/4 is included, (1, 0) at
        // 3pi/4 is not.
        if (a > 0 && a < sweep) points.emplace_back(a, corner);
    }
    points.emplace_back(sweep, edgePoint(c, sweep, reverse_));
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Rect& r = whole.source;
    auto vertex = [&](const Vec2& u) {
        return TexturedVertex{Vec2(u.x * whole.size.width, u.y * whole.size.height),
                              Vec2(r.origin.x + u.x * r.size.width, r.origin.y + (1 - u.y) * r.size.height)};
    };
    TrianglesCommand cmd;
    cmd.texture = whole.texture;
    cmd.transform = whole.transform;
    cmd.color = whole.color;
    cmd.vertices.push_back(vertex(c));
    for (const auto& p : points)
        cmd.vertices.push_back(vertex(p.second));
    // Each triangle joins the midpoint to two neighbouring boundary points. The 25% example has
    // four vertices and gives 0, 1, 2 and 0, 2, 3.
    for (size_t i = 1; i + 1 < cmd.vertices.size(); ++i) {
        cmd.indices.push_back(0);
        cmd.indices.push_back(static_cast<int>(i));
        cmd.indices.push_back(static_cast<int>(i + 1));
    }
    renderer.drawTriangles(cmd);
}

void ProgressTimer::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    fields.emplace_back("percentage", formatString("%g", static_cast<double>(percentage_)));
    // Dump values must already be JSON: the number is usable as it stands, the name has to be
    // escaped.
    if (sprite_) fields.emplace_back("frame", SceneDump::escape(sprite_->getFrameName()));
}

} // namespace engine

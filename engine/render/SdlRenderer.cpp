/*
 * Records draw commands in queues and plays them back through SDL. beginFrame() prepares the
 * bottom queue, the draw calls append to the top one, and endFrame() runs the bottom queue, then
 * presents or flushes. beginTarget() and endTarget() come in pairs in between: they stack a queue
 * for a texture, which endTarget() runs at once. While a queue runs, its clip stack starts from
 * its base rectangle and decides what is drawn. Sprites take the cheapest route their transform
 * allows, from direct pixel writes down to textured triangles.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// std::atan2 gives radians, SDL takes its rotation angle in degrees.
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Serials only count up and start at 1, so a new renderer is not mistaken for a destroyed one that
// had the same address.
uint64_t gNextSerial = 1;

// The set is never destroyed, so a renderer that dies during static destruction can still erase
// its serial.
std::unordered_set<uint64_t>& liveSerials() {
    static auto* set = new std::unordered_set<uint64_t>();
    return *set;
}

// Design point space of a queue to pixel space (y down).
AffineTransform viewTransform(float scale, float offsetX, float pixelOriginY) {
    // Gives x' = scale * x + offsetX and y' = pixelOriginY - scale * y. With scale 2, offset 0 and
    // origin 600, the point (10, 20) lands on pixel (20, 560).
    return AffineTransform{scale, 0, 0, -scale, offsetX, pixelOriginY};
}

SDL_Color sdlColor(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

} // namespace

// Empties the lists only; the target, view values and base clip are set by beginFrame() or
// beginTarget(). Clearing the clips keeps an unmatched pushClip out of the next run.
void SdlRenderer::Queue::reset() {
    commands.clear();
    customs.clear();
    triangles.clear();
    clips.clear();
}

// Draws into a surface the renderer owns, at least 1 by 1 pixel. On failure it returns null and
// puts the reason in error, if one was passed.
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, std::string* error) {
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // No SdlRenderer owns the surface yet, so it is released by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->mode_ = Mode::Offscreen;
    r->renderer_ = renderer;
    r->surface_ = surface;
    r->serial_ = gNextSerial++;
    liveSerials().insert(r->serial_);
    r->queues_.push_back(std::make_unique<Queue>());
    r->software_ = true;
    // directCopy() writes into surface_, which is set in this mode and not for a window.
    r->setDirectCopies(true);
    // Makes the surface opaque black even before the first frame is run.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    return r;
}

// Tries an accelerated renderer with render targets first, then one with render targets only, then
// whatever SDL offers. The vsync wish is part of the first attempt alone.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync, std::string* error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        if (error) *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    if (known) Log::debug("window renderer: %s", info.name);
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->mode_ = Mode::Window;
    // If SDL gives no information, software_ is false and the mirrored copies and draw plans in
    // runSprite() are not used.
    r->software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->renderer_ = renderer;
    r->serial_ = gNextSerial++;
    liveSerials().insert(r->serial_);
    r->queues_.push_back(std::make_unique<Queue>());
    return r;
}

// Null when the director has no renderer or one of another class.
SdlRenderer* SdlRenderer::current() {
    return dynamic_cast<SdlRenderer*>(Director::getInstance()->getRenderer());
}

bool SdlRenderer::isAlive(uint64_t serial) {
    return liveSerials().count(serial) > 0;
}

// The order matters: the director lets go first, so current() no longer finds this object.
// Textures forget the renderer before SDL_DestroyRenderer frees the SDL textures made with it, and
// the surface outlives the software renderer that draws into it.
SdlRenderer::~SdlRenderer() {
    if (Director::getInstance()->getRenderer() == this) Director::getInstance()->setRenderer(nullptr);
    liveSerials().erase(serial_);
    Texture2D::forgetRenderer(renderer_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (captured_) SDL_FreeSurface(captured_);
}

// A window can change size, so its size is asked from SDL at each call; the offscreen surface
// keeps the size it was created with.
int SdlRenderer::getOutputWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::getOutputHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// --- queueing ---

void SdlRenderer::beginFrame() {
    // Only the bottom queue belongs to the frame. Left-over queues go to the spare list, where
    // beginTarget() picks them up and resets them.
    while (queues_.size() > 1) {
        Log::error("renderer: a render texture was left open; its drawing is dropped");
        spareQueues_.push_back(std::move(queues_.back()));
        queues_.pop_back();
    }
    Queue& q = *queues_.front();
    q.reset();
    // A null target means the renderer's own output: the window or the offscreen surface.
    q.target = nullptr;
    q.width = getOutputWidth();
    q.height = getOutputHeight();
    q.scale = 1;
    q.offsetX = 0;
    // Without a view, one design point is one pixel and y = 0 is the bottom edge of the output.
    q.pixelOriginY = static_cast<float>(q.height);
    q.base = ClipState{};
    if (RenderView* view = Director::getInstance()->getRenderView()) {
        q.scale = view->getScale();
        q.offsetX = view->getViewportOffset().x;
        q.pixelOriginY = static_cast<float>(q.height) - view->getViewportOffset().y;
        // Show-all leaves bars around the design area: nothing is drawn into them.
        const Vec2& offset = view->getViewportOffset();
        if (offset.x >= 0.5f || offset.y >= 0.5f) {
            const Size& design = view->getDesignResolutionSize();
            // Both edges are rounded and then subtracted, so the clip ends on the rounded edge.
            // With an offset of 100.4 and a scaled width of 800.4, the edges are 100 and 901 and w
            // is 801; rounding the width alone would give 800.
            int x = static_cast<int>(std::lround(offset.x));
            int w = static_cast<int>(std::lround(offset.x + design.width * q.scale)) - x;
            int top = static_cast<int>(std::lround(q.pixelOriginY - design.height * q.scale));
            int h = static_cast<int>(std::lround(q.pixelOriginY)) - top;
            q.base = ClipState{x, top, w, h, true, w <= 0 || h <= 0};
        }
    }
}

void SdlRenderer::endFrame() {
    Queue& q = *queues_.front();
    // Counting starts again here, so lastCommandCount_ covers what runs from this point and not
    // what endTarget() ran earlier.
    commandCount_ = 0;
    run(q);
    lastCommandCount_ = commandCount_;
    if (mode_ == Mode::Window) {
        // The read must come before the present, because the back buffer's content is undefined
        // afterwards.
        if (captureFrames_) captureFrame();
        presentStart_ = SDL_GetPerformanceCounter();
        SDL_RenderPresent(renderer_);
        presentEnd_ = SDL_GetPerformanceCounter();
        ++presentCount_;
    } else {
        // There is nothing to present offscreen; the flush makes SDL carry out its batched
        // drawing, so surface_ holds the finished picture.
        SDL_RenderFlush(renderer_);
    }
    // Also lets go of the queued callbacks and whatever they captured.
    q.reset();
}

void SdlRenderer::addCustomCommand(std::function<void()> fn) {
    Queue& q = top();
    // The index is the place the callback is about to take, so it has to be read before the
    // push_back below.
    Command c{Command::Kind::Custom, {}, {}, q.customs.size()};
    q.customs.push_back(std::move(fn));
    q.commands.push_back(c);
}

// The command is copied, but its texture is held by plain pointer: the texture must live until the
// queue has run.
void SdlRenderer::drawSprite(const SpriteCommand& command) {
    if (!command.texture || command.color.a == 0) return;
    top().commands.push_back(Command{Command::Kind::Sprite, command, {}, 0});
}

void SdlRenderer::drawRect(const AffineTransform& transform, const Size& size, const Color4B& color) {
    if (color.a == 0) return;
    // A rectangle travels in the sprite fields, using only transform, size and colour.
    Command c{Command::Kind::Rect, {}, {}, 0};
    c.sprite.transform = transform;
    c.sprite.size = size;
    c.sprite.color = color;
    top().commands.push_back(c);
}

// The rectangle stays in world space here. run() turns it into pixels with the queue's own view
// and cuts it to the enclosing clip.
void SdlRenderer::pushClip(const Rect& worldRect) {
    Command c{Command::Kind::PushClip, {}, worldRect, 0};
    top().commands.push_back(c);
}

void SdlRenderer::popClip() {
    top().commands.push_back(Command{Command::Kind::PopClip, {}, {}, 0});
}

void SdlRenderer::drawTriangles(const TrianglesCommand& command) {
    // Fewer than three indices make no triangle. A missing texture is allowed, and runTriangles()
    // then fills with plain colour.
    if (command.vertices.empty() || command.indices.size() < 3 || command.color.a == 0) return;
    Queue& q = top();
    q.commands.push_back(Command{Command::Kind::Triangles, {}, {}, q.triangles.size()});
    q.triangles.push_back(command);
}

// Unlike the draw calls, a colour with alpha 0 is kept: clearing a texture to transparent does
// change it.
void SdlRenderer::clear(const Color4B& color) {
    Command c{Command::Kind::Clear, {}, {}, 0};
    c.sprite.color = color;
    top().commands.push_back(c);
}

// Opens a queue for a texture, reusing a spare one if there is any. The target is not owned and
// must stay valid until the matching endTarget().
void SdlRenderer::beginTarget(SDL_Texture* target, int width, int height) {
    std::unique_ptr<Queue> q;
    if (!spareQueues_.empty()) {
        q = std::move(spareQueues_.back());
        spareQueues_.pop_back();
    } else {
        q = std::make_unique<Queue>();
    }
    q->reset();
    q->target = target;
    q->width = width;
    q->height = height;
    q->scale = 1;
    q->offsetX = 0;
    // One design point is one pixel, with y up from the lower edge: at height 256, y = 0 maps to
    // 256 and y = 256 to 0.
    q->pixelOriginY = static_cast<float>(height);
    q->base = ClipState{};
    queues_.push_back(std::move(q));
}

void SdlRenderer::endTarget() {
    // The last queue is the frame's own, which beginFrame() and endFrame() expect to find, so a
    // surplus call must not take it.
    if (queues_.size() <= 1) {
        Log::error("renderer: endTarget without beginTarget");
        return;
    }
    std::unique_ptr<Queue> q = std::move(queues_.back());
    queues_.pop_back();
    // Runs now and not at endFrame(), so the texture is already filled when the frame's queue
    // draws it.
    run(*q);
    q->reset();
    spareQueues_.push_back(std::move(q));
}

// --- execution ---

void SdlRenderer::applyClip(const ClipState& clip) {
    // An empty clip also switches SDL's clipping off. Nothing shows through, because run() skips
    // sprites, rectangles and triangles while the clip is empty.
    if (!clip.enabled || clip.empty) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Collects, once each, the textures this queue draws that still need their pixels, so that they
// can be read together before the first command runs.
void SdlRenderer::loadMissingPixels(const Queue& queue) {
    std::vector<const Texture2D*> missing;
    for (const Command& c : queue.commands) {
        const Texture2D* t = c.kind == Command::Kind::Sprite      ? c.sprite.texture
                             : c.kind == Command::Kind::Triangles ? queue.triangles[c.index].texture
                                                                  : nullptr;
        if (t && t->needsPixels(renderer_) && std::find(missing.begin(), missing.end(), t) == missing.end())
            missing.push_back(t);
    }
    // One picture reads on the spot at its upload; several are read side by side first.
    if (missing.size() > 1) Texture2D::loadPixels(missing);
}

// Plays a queue in order. The render target and clip found on entry are put back at the end,
// because a custom command may run another queue through endTarget() while this one is still being
// played.
void SdlRenderer::run(Queue& queue) {
    loadMissingPixels(queue);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_Rect previousClip{};
    bool previousClipOn = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (previousClipOn) SDL_RenderGetClipRect(renderer_, &previousClip);
    bool switchTarget = previousTarget != queue.target;
    if (switchTarget) SDL_SetRenderTarget(renderer_, queue.target);

    // Textures are not cleared here, so a render texture keeps its picture unless a Clear command
    // is queued. The clip is set after the target, since switching targets changes SDL's clip
    // state too.
    if (!queue.target) {
        // The frame starts black; letterbox bars keep that colour.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    applyClip(queue.base);

    // The size is read again on each pass and commands are reached by index: a callback may append
    // commands, which then run in this same loop, and may move the array.
    for (size_t i = 0; i < queue.commands.size(); ++i) {
        ++commandCount_;
        Command::Kind kind = queue.commands[i].kind;
        const ClipState& clip = queue.clips.empty() ? queue.base : queue.clips.back();
        bool clippedAway = clip.enabled && clip.empty;
        switch (kind) {
        case Command::Kind::Sprite:
            if (!clippedAway) runSprite(queue, queue.commands[i].sprite);
            break;
        case Command::Kind::Rect:
            if (!clippedAway) runRect(queue, queue.commands[i].sprite);
            break;
        case Command::Kind::Triangles:
            if (!clippedAway) runTriangles(queue, queue.triangles[queue.commands[i].index]);
            break;
        case Command::Kind::Clear: {
            const Color4B& c = queue.commands[i].sprite.color;
            // A clear covers the whole target whatever the clip; the clip in force is applied
            // again afterwards.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderClear(renderer_);
            applyClip(clip);
            break;
        }
        case Command::Kind::Custom: {
            // Copied out: the callback may queue more commands into this queue.
            std::function<void()> fn = queue.customs[queue.commands[i].index];
            if (fn) fn();
            break;
        }
        case Command::Kind::PushClip: {
            const Rect& r = queue.commands[i].clip;
            float x0 = queue.scale * r.getMinX() + queue.offsetX;
            float x1 = queue.scale * r.getMaxX() + queue.offsetX;
            // y turns over, so the upper pixel edge comes from the rectangle's largest y. With
            // origin 600 and scale 2, y from 50 to 100 becomes the rows 400 to 500.
            float y0 = queue.pixelOriginY - queue.scale * r.getMaxY();
            float y1 = queue.pixelOriginY - queue.scale * r.getMinY();
            int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
            int top = static_cast<int>(std::lround(y0)), bottom = static_cast<int>(std::lround(y1));
            // An inner clip can only shrink the outer one. Edges 100 to 200 inside an outer 300 to
            // 400 give left 300 and right 200, so the width is -100 and the result is marked
            // empty.
            if (clip.enabled) {
                left = std::max(left, clip.x);
                top = std::max(top, clip.y);
                right = std::min(right, clip.x + clip.w);
                bottom = std::min(bottom, clip.y + clip.h);
            }
            ClipState next{left, top, right - left, bottom - top, true, false};
            next.empty = next.w <= 0 || next.h <= 0 || (clip.enabled && clip.empty);
            // clip may refer to the last entry of this array, so next is complete before push_back
            // can move it.
            queue.clips.push_back(next);
            applyClip(queue.clips.back());
            break;
        }
        case Command::Kind::PopClip:
            // A pop without a push falls back to the base clip.
            if (!queue.clips.empty()) queue.clips.pop_back();
            applyClip(queue.clips.empty() ? queue.base : queue.clips.back());
            break;
        }
    }

    // The target goes back before the clip, so that the switch cannot undo the restored clip.
    if (switchTarget) SDL_SetRenderTarget(renderer_, previousTarget);
    if (previousClipOn)
        SDL_RenderSetClipRect(renderer_, &previousClip);
    else
        SDL_RenderSetClipRect(renderer_, nullptr);
}

// Builds one transform from source pixels to output pixels, then picks the route: a direct or
// plain copy when axis-aligned, a rotated copy when the axes are still at right angles, triangles
// otherwise.
void SdlRenderer::runSprite(const Queue& queue, const SpriteCommand& cmd) {
    SDL_Texture* texture = cmd.texture->getSdlTexture(renderer_);
    if (!texture) return;
    const float srcW = cmd.source.size.width, srcH = cmd.source.size.height;
    if (srcW <= 0 || srcH <= 0) return;
    const float w = cmd.size.width, h = cmd.size.height;

    // Texture pixels (relative to the source corner, y down) to node space (y up).
    AffineTransform texToNode = cmd.rotated ? AffineTransform{0, h / srcW, w / srcH, 0, 0, 0}
                                            : AffineTransform{w / srcW, 0, 0, -h / srcH, 0, h};
    // Flips act in node space, after a stored turn has been undone: x becomes w - x, so in a
    // sprite 100 wide, 30 goes to 70.
    if (cmd.flipX) texToNode = AffineTransform{-1, 0, 0, 1, w, 0} * texToNode;
    if (cmd.flipY) texToNode = AffineTransform{1, 0, 0, -1, 0, h} * texToNode;
    // Applies right to left: source pixels to node space, to world, to output pixels. The two y
    // inversions cancel out, so an upright, unflipped sprite has positive p.a and p.d.
    AffineTransform p = viewTransform(queue.scale, queue.offsetX, queue.pixelOriginY) * cmd.transform * texToNode;

    SDL_Rect src{static_cast<int>(cmd.source.origin.x), static_cast<int>(cmd.source.origin.y), static_cast<int>(srcW),
                 static_cast<int>(srcH)};

    // Axis-aligned: a plain copy (flips through the flip flags); an opaque picture at full opacity is copied
    // without blending.
    const bool axisAligned = std::fabs(p.b) < 1e-6f && std::fabs(p.c) < 1e-6f;
    if (axisAligned) {
        float x0 = p.tx, x1 = p.tx + p.a * srcW;
        float y0 = p.ty, y1 = p.ty + p.d * srcH;
        // A flip makes the far edge the smaller one, while SDL wants a positive size. With p.tx
        // 300, p.a -1 and a source width of 100, the edges are 300 and 200, so dst starts at 200,
        // is 100 wide, and flipX keeps the direction.
        SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        const bool flipX = p.a < 0, flipY = p.d < 0;
        // 1:1 and at a place whole pixels can hold (the software renderer cuts a destination to whole pixels).
        const bool oneToOne = std::fabs(dst.w - srcW) < 1e-3f && std::fabs(dst.h - srcH) < 1e-3f &&
                              std::fabs(dst.x) < 1e7f && std::fabs(dst.y) < 1e7f;
        // Not used for a texture target, because directCopy() writes into the output surface. When
        // it returns false, the SDL routes below draw the sprite.
        if (directCopies_ && oneToOne && !queue.target && directCopy(queue, cmd, src, dst, flipX, flipY)) return;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // Drawn 1:1 and only flipped, the mirrored copy of the region gives the same pixels as a flipped copy
        // at the cost of a plain one.
        SDL_Texture* mirror =
            flip != 0 && software_ && oneToOne
                ? cmd.texture->getMirroredSdlTexture(renderer_, src.x, src.y, src.w, src.h, flipX, flipY)
                : nullptr;
        // Scaled flips, and flips for which no mirrored copy is available, leave the mirroring to
        // SDL.
        if (flip != 0 && !mirror) {
            copy(texture, cmd, src, dst, flip);
            return;
        }
        // A plan splits the region into pieces that can be copied with or without blending. An
        // opaque picture needs no split, as copy() already draws it unblended at full opacity. A
        // null plan means one whole copy.
        const std::vector<DrawPiece>* plan =
            software_ && oneToOne && !cmd.opaque ? cmd.texture->getDrawPlan(src.x, src.y, src.w, src.h) : nullptr;
        // The mirrored texture holds just this region, so reading starts at its corner.
        if (mirror) src = SDL_Rect{0, 0, src.w, src.h};
        if (plan)
            copyPieces(mirror ? mirror : texture, cmd, src, dst, *plan, flipX, flipY);
        else
            copy(mirror ? mirror : texture, cmd, src, dst, SDL_FLIP_NONE);
        return;
    }

    // SDL keeps tint, alpha and blend mode on the texture, which other sprites share, so they are
    // set again for each draw.
    SDL_SetTextureColorMod(texture, cmd.color.r, cmd.color.g, cmd.color.b);
    SDL_SetTextureAlphaMod(texture, cmd.color.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // The two vectors show where one step right and one step down in the source go in output
    // pixels; their lengths are the scales along those axes.
    float e1x = p.a, e1y = p.b, e2x = p.c, e2y = p.d;
    float len1 = std::sqrt(e1x * e1x + e1y * e1y), len2 = std::sqrt(e2x * e2x + e2y * e2y);
    float dot = e1x * e2x + e1y * e2y;
    // The axes count as perpendicular when the cosine between them is at most 0.001, about 0.06
    // degrees away from a right angle.
    if (std::fabs(dot) <= 1e-3f * len1 * len2) {
        // Rotation with scale: a rotated copy around the centre, mirrored vertically when the axes turn over.
        float cross = e1x * e2y - e1y * e2x;
        float dw = len1 * srcW, dh = len2 * srcH;
        // SDL turns a copy around the centre of its destination when no centre is passed, so the
        // unrotated rectangle is placed around the middle of the transformed picture.
        float cx = p.tx + (e1x * srcW + e2x * srcH) / 2, cy = p.ty + (e1y * srcW + e2y * srcH) / 2;
        SDL_FRect dst{cx - dw / 2, cy - dh / 2, dw, dh};
        // With y pointing down, a positive angle is clockwise, as SDL expects: a first axis of (0,
        // 1) gives 90 degrees.
        double angle = std::atan2(e1y, e1x) * kRadToDeg;
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                          cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }

    // Skewed: two textured triangles.
    float tw = static_cast<float>(cmd.texture->getPixelsWide()), th = static_cast<float>(cmd.texture->getPixelsHigh());
    SDL_Color color = sdlColor(cmd.color);
    const float corners[4][2] = {{0, 0}, {srcW, 0}, {srcW, srcH}, {0, srcH}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 at = p.apply(Vec2(corners[i][0], corners[i][1]));
        v[i].position = SDL_FPoint{at.x, at.y};
        v[i].color = color;
        // SDL_RenderGeometry takes texture coordinates as fractions of the whole texture: source x
        // 64 plus corner 32 in a texture 256 wide gives 0.375.
        v[i].tex_coord =
            SDL_FPoint{(cmd.source.origin.x + corners[i][0]) / tw, (cmd.source.origin.y + corners[i][1]) / th};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlRenderer::copy(SDL_Texture* texture, const SpriteCommand& cmd, const SDL_Rect& src, const SDL_FRect& dst,
                       int flip) {
    SDL_SetTextureColorMod(texture, cmd.color.r, cmd.color.g, cmd.color.b);
    SDL_SetTextureAlphaMod(texture, cmd.color.a);
    // Even an opaque picture has to blend once the command's alpha is below 255.
    SDL_SetTextureBlendMode(texture, cmd.opaque && cmd.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Writes the sprite's pixels straight into surface_. False means nothing was drawn and the caller
// must use SDL; true also covers a sprite that is entirely out of view.
bool SdlRenderer::directCopy(const Queue& queue, const SpriteCommand& cmd, const SDL_Rect& src, const SDL_FRect& dst,
                             bool flipX, bool flipY) {
    const Color4B& c = cmd.color;
    // The pixels are taken as they are, so a tinted or faded sprite is left to SDL.
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    // The software renderer cuts the destination to whole pixels towards zero, and scales a copy whose cut size
    // is not the source's.
    const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
    // A width of 31.9995 for a 32 pixel source passes the caller's 1:1 test but is cut to 31, so
    // it is refused here.
    if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
    // The region is read by pointer, so it must lie wholly inside the texture. An active render
    // target would mean that surface_ is not where drawing goes.
    if (src.x < 0 || src.y < 0 || src.x + src.w > cmd.texture->getPixelsWide() ||
        src.y + src.h > cmd.texture->getPixelsHigh() || SDL_GetRenderTarget(renderer_))
        return false;
    ptrdiff_t pitch = 0;
    const uint32_t* pixels = cmd.texture->getRendererPixels(renderer_, &pitch);
    if (!pixels) return false;

    // The part of the copy inside the clip, or inside the surface when nothing clips.
    const ClipState& clip = queue.clips.empty() ? queue.base : queue.clips.back();
    int x0 = std::max(left, 0), y0 = std::max(top, 0);
    int x1 = std::min(left + src.w, surface_->w), y1 = std::min(top + src.h, surface_->h);
    if (clip.enabled) {
        x0 = std::max(x0, clip.x);
        y0 = std::max(y0, clip.y);
        x1 = std::min(x1, clip.x + clip.w);
        y1 = std::min(y1, clip.y + clip.h);
    }
    // Nothing is visible, which counts as drawn: false would send the sprite through SDL for no
    // result.
    if (x0 >= x1 || y0 >= y1) return true;
    // The source pixel drawn at (x0, y0), and the way the source is walked from there.
    const int column = flipX ? src.x + src.w - 1 - (x0 - left) : src.x + (x0 - left);
    // With src.y 10, height 8 and top -3, three rows are cut off above the surface. Drawing starts
    // at source row 13, or at row 14 when flipped, walking upwards by the negative pitch.
    const int row = flipY ? src.y + src.h - 1 - (y0 - top) : src.y + (y0 - top);
    const PixelRows rows{pixels + row * pitch + column, flipY ? -pitch : pitch};
    // SDL gives the pitch in bytes, while out steps in pixels of four bytes.
    const ptrdiff_t outPitch = surface_->pitch / 4;
    uint32_t* out = static_cast<uint32_t*>(surface_->pixels) + y0 * outPitch + x0;
    // Whatever SDL still holds goes first: the pixels below must be there.
    SDL_RenderFlush(renderer_);
    if (cmd.opaque)
        SoftwareBlit::copy(rows, flipX, out, outPitch, x1 - x0, y1 - y0);
    else
        SoftwareBlit::blend(rows, flipX, out, outPitch, x1 - x0, y1 - y0);
    return true;
}

// Draws a 1:1 sprite piece by piece, blending only the pieces that need it; places no piece covers
// are not touched. The pieces are given for the unmirrored region.
void SdlRenderer::copyPieces(SDL_Texture* texture, const SpriteCommand& cmd, const SDL_Rect& src, const SDL_FRect& dst,
                             const std::vector<DrawPiece>& pieces, bool mirroredX, bool mirroredY) {
    SDL_SetTextureColorMod(texture, cmd.color.r, cmd.color.g, cmd.color.b);
    SDL_SetTextureAlphaMod(texture, cmd.color.a);
    // Where the whole copy would land: the software renderer cuts a destination to whole pixels this way.
    const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
    // No piece uses this mode, so the first one sets its own; later pieces set it only when it
    // changes.
    SDL_BlendMode current = SDL_BLENDMODE_INVALID;
    for (const DrawPiece& piece : pieces) {
        // A mirrored piece is measured from the other side: in a region 100 wide, a piece at 10
        // that is 20 wide moves to 70.
        const int x = mirroredX ? src.w - piece.x - piece.w : piece.x;
        const int y = mirroredY ? src.h - piece.y - piece.h : piece.y;
        const SDL_BlendMode mode = piece.opaque && cmd.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (mode != current) SDL_SetTextureBlendMode(texture, current = mode);
        const SDL_Rect from{src.x + x, src.y + y, piece.w, piece.h};
        const SDL_Rect to{left + x, top + y, piece.w, piece.h};
        SDL_RenderCopy(renderer_, texture, &from, &to);
    }
}

void SdlRenderer::runRect(const Queue& queue, const SpriteCommand& cmd) {
    AffineTransform p = viewTransform(queue.scale, queue.offsetX, queue.pixelOriginY) * cmd.transform;
    const Color4B& c = cmd.color;
    // Both the fill and the untextured triangles below use the renderer's blend mode, so it is set
    // ahead of either route.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (std::fabs(p.b) < 1e-6f && std::fabs(p.c) < 1e-6f) {
        // Two opposite corners are enough without rotation. The y axis turns over between them,
        // hence the minimum and the absolute size.
        Vec2 a = p.apply(Vec2(0, 0)), b = p.apply(Vec2(cmd.size.width, cmd.size.height));
        SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_Color color = sdlColor(c);
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(cmd.size.width, 0), Vec2(cmd.size.width, cmd.size.height),
                             Vec2(0, cmd.size.height)};
    SDL_Vertex v[4];
    // A turned or skewed rectangle is drawn as two triangles sharing a diagonal; with no texture,
    // the zero texture coordinates have no effect.
    for (int i = 0; i < 4; ++i) {
        Vec2 at = p.apply(corners[i]);
        v[i] = SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{0, 0}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::runTriangles(const Queue& queue, const TrianglesCommand& cmd) {
    SDL_Texture* texture = cmd.texture ? cmd.texture->getSdlTexture(renderer_) : nullptr;
    // A texture that cannot be provided drops the triangles, while a command without a texture
    // draws them in plain colour.
    if (cmd.texture && !texture) return;
    AffineTransform p = viewTransform(queue.scale, queue.offsetX, queue.pixelOriginY) * cmd.transform;
    float tw = cmd.texture ? static_cast<float>(cmd.texture->getPixelsWide()) : 1;
    float th = cmd.texture ? static_cast<float>(cmd.texture->getPixelsHigh()) : 1;
    SDL_Color color = sdlColor(cmd.color);
    std::vector<SDL_Vertex> v(cmd.vertices.size());
    for (size_t i = 0; i < v.size(); ++i) {
        Vec2 at = p.apply(cmd.vertices[i].position);
        v[i] = SDL_Vertex{SDL_FPoint{at.x, at.y}, color,
                          SDL_FPoint{cmd.vertices[i].texCoord.x / tw, cmd.vertices[i].texCoord.y / th}};
    }
    if (texture) {
        // The tint is already in the vertex colours, so the values an earlier sprite left on the
        // texture are set back to neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), cmd.indices.data(),
                       static_cast<int>(cmd.indices.size()));
}

// --- read-back ---

Color4B SdlRenderer::readPixel(int x, int y) const {
    uint8_t px[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, so px[0] is red. A failed
    // read gives transparent black.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return Color4B(0, 0, 0, 0);
    return Color4B(px[0], px[1], px[2], px[3]);
}

// Copies the current output into a new surface that the caller must free; null when the size, the
// allocation or the read fails.
SDL_Surface* SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

void SdlRenderer::captureFrame() {
    SDL_Surface* frame = readPixels();
    // A failed read keeps the previous capture, as the old surface is freed only once a new one
    // exists.
    if (!frame) return;
    if (captured_) SDL_FreeSurface(captured_);
    captured_ = frame;
}

// The renderer keeps ownership. Offscreen this is the live surface, which later drawing changes;
// for a window it is null until a frame has been captured, and the next capture frees it.
const SDL_Surface* SdlRenderer::getLastFrame() const {
    return mode_ == Mode::Offscreen ? surface_ : captured_;
}

} // namespace engine

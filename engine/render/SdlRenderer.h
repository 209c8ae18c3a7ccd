#pragma once
// The Renderer over SDL_Renderer. Commands are queued during visit and run in order at endFrame.
// Window mode draws with an accelerated renderer into a window; offscreen mode draws with the software
// renderer into a surface of the frame size (deterministic, no video driver needed). Design points are
// mapped to pixels through the director's RenderView (scale and letterbox offset; the bars stay black).
// Render textures open a nested queue (beginTarget/endTarget) that runs as soon as it is closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlit.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct DrawPiece;

class SdlRenderer : public Renderer {
public:
    enum class Mode { Window, Offscreen };

    // A software renderer drawing into a `width` x `height` surface. Null with `error` set on failure.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, std::string* error = nullptr);
    // An accelerated renderer on `window` (falls back to any renderer SDL offers).
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync, std::string* error = nullptr);
    // The director's renderer when it is an SdlRenderer, else null.
    static SdlRenderer* current();
    // Whether the renderer with this serial number still exists.
    static bool isAlive(uint64_t serial);
    ~SdlRenderer() override;

    Mode getMode() const { return mode_; }
    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    uint64_t getSerial() const { return serial_; }
    // Size of the drawing target in pixels.
    int getOutputWidth() const;
    int getOutputHeight() const;
    // Offscreen: the surface holding the last frame drawn.
    SDL_Surface* getSurface() const { return surface_; }

    void beginFrame() override;
    void endFrame() override;
    void addCustomCommand(std::function<void()> fn) override;
    void drawSprite(const SpriteCommand& command) override;
    void drawRect(const AffineTransform& transform, const Size& size, const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void drawTriangles(const TrianglesCommand& command) override;
    // Queues a clear of the whole current target (render textures).
    void clear(const Color4B& color);

    // Opens a nested queue drawing into `target` (a target texture of this renderer), mapped 1 point to
    // 1 pixel with y up. Until endTarget every command goes there.
    void beginTarget(SDL_Texture* target, int width, int height);
    // Runs the nested queue into its target now and restores the previous target and clip.
    void endTarget();
    bool isInsideTarget() const { return queues_.size() > 1; }

    // One pixel of the current target (x from the left, y from the top). In window mode the frame is
    // readable only while commands run (custom commands) or from the captured copy (setCaptureFrames).
    Color4B readPixel(int x, int y) const;
    // A copy of the current target in RGBA32 (the caller frees it), or null.
    SDL_Surface* readPixels() const;
    // Window mode: keeps a copy of every frame before it is presented, for screenshots.
    void setCaptureFrames(bool capture) { captureFrames_ = capture; }
    // The last frame drawn: the surface offscreen, the captured copy in window mode (null if none).
    const SDL_Surface* getLastFrame() const;

    // Window mode: how many frames were presented, and SDL's performance counter just before and just after
    // the last present (frame logs).
    uint64_t getPresentCount() const { return presentCount_; }
    uint64_t getPresentStart() const { return presentStart_; }
    uint64_t getPresentEnd() const { return presentEnd_; }

    // Offscreen: whether sprites drawn 1:1 without tint or fade are copied by the engine's own blitter (on
    // when it draws what SDL's does; tests turn it off to compare).
    bool getDirectCopies() const { return directCopies_; }
    void setDirectCopies(bool on) { directCopies_ = on && mode_ == Mode::Offscreen && SoftwareBlit::matchesSdl(); }

    // Commands run in the last frame (all queues), for tests and benchmarks.
    size_t getLastCommandCount() const { return lastCommandCount_; }

private:
    struct Command {
        enum class Kind : uint8_t { Sprite, Rect, Triangles, Custom, PushClip, PopClip, Clear };
        Kind kind;
        SpriteCommand sprite; // Sprite; Rect uses transform, size and color
        Rect clip;            // PushClip
        size_t index = 0;     // Custom, Triangles
    };
    struct ClipState {
        int x = 0, y = 0, w = 0, h = 0;
        bool enabled = false;
        bool empty = false;
    };
    struct Queue {
        std::vector<Command> commands;
        std::vector<std::function<void()>> customs;
        std::vector<TrianglesCommand> triangles;
        SDL_Texture* target = nullptr;
        int width = 0, height = 0;
        // Design point to pixel: px = scale * x + offsetX, py = pixelOriginY - scale * y.
        float scale = 1, offsetX = 0, pixelOriginY = 0;
        ClipState base;
        std::vector<ClipState> clips;
        void reset();
    };

    SdlRenderer() = default;
    Queue& top() { return *queues_.back(); }
    void run(Queue& queue);
    // Reads again, side by side, the files of the pictures the queue draws whose pixels were let go.
    void loadMissingPixels(const Queue& queue);
    void runSprite(const Queue& queue, const SpriteCommand& command);
    // One copy of `src` of `texture` to `dst` (window pixels) with the command's tint, opacity and blending.
    void copy(SDL_Texture* texture, const SpriteCommand& command, const SDL_Rect& src, const SDL_FRect& dst, int flip);
    // The 1:1 copy of `src` to `dst` done by the engine into the offscreen surface, mirrored as asked; false
    // (nothing drawn) when SDL must do it: a tint or fade, a copy SDL would scale, pixels it cannot read.
    bool directCopy(const Queue& queue, const SpriteCommand& command, const SDL_Rect& src, const SDL_FRect& dst,
                    bool flipX, bool flipY);
    // The same 1:1 copy in the pieces of a draw plan of the region; `mirroredX` / `mirroredY` when `texture` is a
    // mirrored copy of the region the plan was made for.
    void copyPieces(SDL_Texture* texture, const SpriteCommand& command, const SDL_Rect& src, const SDL_FRect& dst,
                    const std::vector<DrawPiece>& pieces, bool mirroredX, bool mirroredY);
    void runRect(const Queue& queue, const SpriteCommand& command);
    void runTriangles(const Queue& queue, const TrianglesCommand& command);
    void applyClip(const ClipState& clip);
    void captureFrame();

    Mode mode_ = Mode::Offscreen;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* captured_ = nullptr;
    bool captureFrames_ = false;
    // SDL's software renderer draws: sprites drawn 1:1 and only flipped are drawn as plain copies of mirrored
    // copies of their pictures (it pays several times a plain copy for every flipped pixel), and big ones go
    // in pieces planned from their masks. GPU renderers flip and blend for free and place sprites at
    // fractional positions, which pieces cut to whole pixels would move.
    bool software_ = false;
    bool directCopies_ = false;
    uint64_t serial_ = 0;
    std::vector<std::unique_ptr<Queue>> queues_;
    std::vector<std::unique_ptr<Queue>> spareQueues_;
    size_t lastCommandCount_ = 0;
    size_t commandCount_ = 0;
    uint64_t presentCount_ = 0, presentStart_ = 0, presentEnd_ = 0;
};

} // namespace engine

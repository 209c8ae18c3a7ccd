#pragma once
// Runs the game one frame at a time and keeps the scene stack.
//
// One frame (mainLoop): (1) deliver queued input and posted functions; (2) unless paused: step actions,
// then per-frame updates, then timers; (3) apply a pending scene change; (4) draw; (5) flush the settings
// store if it changed and drain the autorelease pool. Pause stops (2) only. Scene changes asked for during
// a frame take effect at (3) of that frame; the scene left is not stepped again. The dt after a resume or
// a restarted frame loop is 0; larger steps than kMaxDelta are clamped.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/events/Event.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class RenderView;
class Scene;
class Scheduler;
class Touch;
class TransitionScene;

class Director {
public:
    static constexpr float kMaxDelta = 0.1f;

    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    void setRenderView(RenderView* view);
    RenderView* getRenderView() const { return view_.get(); }
    // Null means no drawing at all.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // With drawing on demand, a frame's drawing step only notes that a frame is due; drawPendingFrame
    // draws it later from the same scene state (headless runs draw only the frames they capture).
    void setDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    bool isDrawOnDemand() const { return drawOnDemand_; }
    // Draws the frame the last mainLoop left undrawn, if any.
    void drawPendingFrame();

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_.get(); }
    size_t getSceneStackDepth() const { return stack_.size(); }
    // Whether the scene is on the stack (a scene covered by a pushed one stays there).
    bool isSceneInStack(const Scene* scene) const { return stack_.contains(scene); }
    // Called by a transition when it is over: its incoming scene becomes the running one.
    void finishTransition(TransitionScene* transition);

    // --- clocks ---
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return animating_; }
    // Ends the game: the host leaves its loop after this frame.
    void end();
    bool hasEnded() const { return ended_; }

    // One frame with the host's time step. Does nothing while the frame loop is stopped.
    void mainLoop(float dt);
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    double getElapsedTime() const { return elapsed_; }

    // --- input (queued, delivered at the start of the next frame) ---
    void queueTouchBegan(int id, const Vec2& designPoint);
    void queueTouchMoved(int id, const Vec2& designPoint);
    void queueTouchEnded(int id, const Vec2& designPoint);
    void queueTouchCancelled(int id, const Vec2& designPoint);
    void queueKey(KeyCode code, bool pressed);
    // Runs fn on the engine thread at the start of the next frame; safe from any thread.
    void post(std::function<void()> fn);

    // Called at the end of every frame, before the pool drains (the host flushes the settings store there).
    void setEndOfFrameHook(std::function<void()> fn) { endOfFrame_ = std::move(fn); }

    // Exits and cleans up every scene and resets clocks and managers (tests, shutdown).
    void reset();

private:
    Director();
    void deliverInput();
    void applySceneChange();
    void exitScene(Scene* scene, bool cleanup);
    void drawScene();

    std::function<void()> endOfFrame_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<RenderView> view_;
    Renderer* renderer_ = nullptr;

    RefVector<Scene> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::vector<RefPtr<Scene>> dropped_; // left the stack while not running: cleaned up at the change
    RefPtr<TransitionScene> finishing_;

    bool drawOnDemand_ = false;
    bool frameDue_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool zeroNextDelta_ = true;
    float deltaTime_ = 0;
    double elapsed_ = 0;
    uint64_t totalFrames_ = 0;

    struct InputEvent {
        enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Key } kind;
        int id = 0;
        Vec2 point;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };
    std::vector<InputEvent> input_;
    std::vector<std::pair<int, RefPtr<Touch>>> touches_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine

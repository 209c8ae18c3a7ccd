/*
 * Drives the game: mainLoop feeds queued input to the dispatcher, steps actions and then the
 * scheduler, applies the pending scene change and draws. The scene calls edit stack_ and next_ at
 * once, but running_ and the enter and exit hooks wait for applySceneChange, so within a frame the
 * top of the stack and the running scene can differ. Scenes that leave the stack without being the
 * running one wait in dropped_ for their cleanup. Only posted_ is guarded by a mutex; the other
 * state belongs to the engine thread.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/RenderView.h"
#include "engine/director/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed during static destruction still reach the managers.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

void Director::setRenderView(RenderView* view) {
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(960, 640);
}
Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size(960, 640);
}
Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2(0, 0);
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // With scenes already on the stack this turns into a replace, so the depth stays the same.
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    stack_.pushBack(scene);
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        Log::error("replaceScene: null scene ignored");
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    Scene* old = stack_.back();
    // The running scene gets its exit and cleanup in applySceneChange; any other scene is held
    // here until then. After replaceScene(A) and replaceScene(B) in one frame, A never entered, so
    // it is only cleaned up.
    if (old != running_.get()) dropped_.emplace_back(old);
    stack_.replace(stack_.size() - 1, scene);
    next_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.pushBack(scene);
    next_ = scene;
}

void Director::popScene() {
    if (stack_.size() <= 1) {
        Log::debug("popScene on the last scene: ending");
        end();
        return;
    }
    Scene* top = stack_.back();
    if (top != running_.get()) dropped_.emplace_back(top);
    stack_.erase(stack_.size() - 1);
    // This may be the running scene again, when a push is undone within the same frame.
    next_ = stack_.back();
}

void Director::popToRootScene() {
    while (stack_.size() > 1) {
        Scene* top = stack_.back();
        // With A, B, C on the stack and C running, B lands in dropped_, C does not, and next_
        // becomes A.
        if (top != running_.get()) dropped_.emplace_back(top);
        stack_.erase(stack_.size() - 1);
    }
    if (!stack_.empty()) next_ = stack_.back();
}

void Director::finishTransition(TransitionScene* transition) {
    // Only noted here: the swap waits for applySceneChange, so the transition is not torn down
    // inside its own finish() call.
    finishing_ = transition;
}

void Director::exitScene(Scene* scene, bool cleanup) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (cleanup) scene->cleanup();
}

void Director::applySceneChange() {
    // A transition that is no longer the running scene has been exited already, so its report is
    // ignored.
    if (finishing_ && running_.get() == finishing_.get()) {
        // Keeps the transition alive after the stack and running_ let go of it; its exit hooks
        // still run below.
        RefPtr<TransitionScene> transition = finishing_;
        finishing_.reset();
        RefPtr<Scene> in = transition->getInScene();
        // The incoming scene takes over the transition's slot. The index is negative when a later
        // replace or pop in this frame already took the transition off the stack.
        long index = stack_.getIndex(transition.get());
        if (index >= 0) stack_.replace(static_cast<size_t>(index), in.get());
        running_ = in;
        transition->onExit();
        transition->cleanup();
        eventDispatcher_->setEnabled(true);
        if (in) in->onEnterTransitionDidFinish();
    }
    finishing_.reset();
    if (!next_) return;
    RefPtr<Scene> next = next_;
    RefPtr<Scene> old = running_;
    // Cleared before any hook of this change runs, so a scene change requested by onEnter or
    // onExit is kept for the next frame.
    next_.reset();
    auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());
    if (next != old.get()) {
        // A transition that holds the old scene as its outgoing one still draws it, and exits it
        // later in its own onExit.
        bool handledByTransition = nextTransition && nextTransition->getOutScene() == old.get();
        // Pushing B over A leaves A on the stack, so A exits without cleanup and can come back.
        // Replacing A with B takes A off, so it is cleaned up too.
        if (old && !handledByTransition) exitScene(old.get(), !stack_.contains(old.get()));
    }
    for (auto& scene : dropped_) {
        // A dropped scene may have been put back since, or be the outgoing scene of the new
        // transition; neither may be cleaned up now.
        bool kept = scene == next.get() || stack_.contains(scene.get()) ||
                    (nextTransition && nextTransition->getOutScene() == scene.get());
        if (!kept && scene != old.get()) scene->cleanup();
    }
    dropped_.clear();
    // A push and pop of B within one frame ends here: B has been cleaned up above and the running
    // scene gets no hooks.
    if (next == old.get()) return;
    running_ = next;
    next->onEnter();
    // For a transition this hook goes to its incoming scene instead, in the finishing branch
    // above.
    if (!nextTransition) next->onEnterTransitionDidFinish();
}

// --- clocks ---

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    // The first step after a pause is 0, so the paused time does not arrive as one jump. Calling
    // resume() while not paused costs no step.
    if (paused_) zeroNextDelta_ = true;
    paused_ = false;
}

void Director::startAnimation() {
    if (!animating_) zeroNextDelta_ = true;
    animating_ = true;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::end() {
    ended_ = true;
}

void Director::mainLoop(float dt) {
    // Input queued while the loop is stopped stays queued until it runs again.
    if (!animating_ || ended_) return;
    if (zeroNextDelta_) {
        dt = 0;
        zeroNextDelta_ = false;
    }
    // A step of 0.25 becomes 0.1 and a negative one becomes 0.
    dt = std::clamp(dt, 0.0f, kMaxDelta);
    deltaTime_ = dt;
    totalFrames_++;
    scheduler_->beginFrame();
    actionManager_->beginFrame();
    deliverInput();
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
        // Counts clamped, unpaused time only, while totalFrames_ also counts paused frames.
        elapsed_ += dt;
    }
    applySceneChange();
    drawScene();
    eventDispatcher_->purgeRemoved();
    if (endOfFrame_) endOfFrame_();
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    if (!renderer_ || !running_) return;
    if (drawOnDemand_) {
        frameDue_ = true;
        return;
    }
    frameDue_ = false;
    renderer_->beginFrame();
    running_->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::drawPendingFrame() {
    if (!frameDue_) return;
    // Drawing on demand is switched off for one call so that drawScene really draws, then
    // restored. A second call before the next frame does nothing.
    const bool onDemand = drawOnDemand_;
    drawOnDemand_ = false;
    drawScene();
    drawOnDemand_ = onDemand;
    frameDue_ = false;
}

// --- input ---

void Director::queueTouchBegan(int id, const Vec2& p) {
    input_.push_back({InputEvent::Kind::TouchBegan, id, p, KeyCode::None, false});
}
void Director::queueTouchMoved(int id, const Vec2& p) {
    input_.push_back({InputEvent::Kind::TouchMoved, id, p, KeyCode::None, false});
}
void Director::queueTouchEnded(int id, const Vec2& p) {
    input_.push_back({InputEvent::Kind::TouchEnded, id, p, KeyCode::None, false});
}
void Director::queueTouchCancelled(int id, const Vec2& p) {
    input_.push_back({InputEvent::Kind::TouchCancelled, id, p, KeyCode::None, false});
}

void Director::queueKey(KeyCode code, bool pressed) {
    InputEvent e{InputEvent::Kind::Key, 0, Vec2(), code, pressed};
    input_.push_back(e);
}

void Director::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Director::deliverInput() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // The functions run after the lock is released, so one of them may call post() without
        // deadlock; what it posts runs next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted)
        fn();

    std::vector<InputEvent> events;
    // Events queued by a handler go into the emptied input_ and wait for the next frame, leaving
    // this loop's list untouched.
    events.swap(input_);
    auto findTouch = [&](int id) {
        return std::find_if(touches_.begin(), touches_.end(), [&](const auto& t) { return t.first == id; });
    };
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::Key) {
            EventKeyboard event(e.key, e.pressed);
            eventDispatcher_->dispatchEvent(&event);
            continue;
        }
        auto it = findTouch(e.id);
        if (e.kind == InputEvent::Kind::TouchBegan) {
            // A second start for an id that is still down first cancels the old touch, so
            // listeners holding it can let go.
            if (it != touches_.end()) {
                RefPtr<Touch> stale = it->second;
                touches_.erase(it);
                eventDispatcher_->dispatchTouch(EventTouch::Phase::Cancelled, stale.get());
            }
            RefPtr<Touch> touch(Touch::create(e.id, e.point));
            touches_.emplace_back(e.id, touch);
            eventDispatcher_->dispatchTouch(EventTouch::Phase::Began, touch.get());
            continue;
        }
        if (it == touches_.end()) continue; // a move or end without a start
        RefPtr<Touch> touch = it->second;
        touch->moveTo(e.point);
        if (e.kind == InputEvent::Kind::TouchMoved) {
            eventDispatcher_->dispatchTouch(EventTouch::Phase::Moved, touch.get());
        } else {
            // Erased before the handlers run, while the iterator is still valid; the local
            // reference keeps the touch alive.
            touches_.erase(it);
            eventDispatcher_->dispatchTouch(e.kind == InputEvent::Kind::TouchEnded ? EventTouch::Phase::Ended
                                                                                   : EventTouch::Phase::Cancelled,
                                            touch.get());
        }
    }
}

void Director::reset() {
    if (running_) {
        RefPtr<Scene> old = running_;
        // Cleared first, so exit hooks that ask for the running scene get null.
        running_.reset();
        exitScene(old.get(), true);
    }
    // A copy: exit hooks may push or pop scenes.
    RefVector<Scene> stack = stack_;
    for (Scene* scene : stack)
        if (scene->isRunning())
            exitScene(scene, true);
        else
            scene->cleanup();
    // Emptied after the exit hooks, which discards any scene change they asked for. The managers
    // below are cleared late for the same reason.
    stack_.clear();
    next_.reset();
    dropped_.clear();
    finishing_.reset();
    drawOnDemand_ = false;
    frameDue_ = false;
    paused_ = false;
    animating_ = true;
    ended_ = false;
    zeroNextDelta_ = true;
    deltaTime_ = 0;
    elapsed_ = 0;
    totalFrames_ = 0;
    input_.clear();
    touches_.clear();
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.clear();
    }
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    AutoreleasePool::getInstance().drain();
}

} // namespace engine

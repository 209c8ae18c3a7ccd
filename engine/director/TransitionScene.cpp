/*
 * Keeps two scenes on stage during a change: onEnter freezes the outgoing scene and enters the
 * incoming one, visit draws both, and finish() reports to the Director, which then calls onExit
 * and cleanup. The class does not time itself, so a subclass or caller has to call finish().
 */
#include "engine/director/TransitionScene.h"

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* t = new TransitionScene();
    return autoreleaseIfInit(t, t->initWithDuration(duration, incoming));
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) {
        Log::error("transition without an incoming scene");
        return false;
    }
    duration_ = duration;
    in_ = incoming;
    // Taken at creation, not at onEnter. If another scene is running by the time the transition
    // starts, the Director exits that one itself.
    out_ = Director::getInstance()->getRunningScene();
    // A scene cannot be both sides of the transition, or it would be entered and exited by the
    // same change.
    if (out_.get() == incoming) out_.reset();
    return true;
}

void TransitionScene::pauseTree(Node* node) {
    node->pause();
    for (Node* child : node->getChildren())
        pauseTree(child);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (out_) {
        out_->onExitTransitionDidStart();
        pauseTree(out_.get());
    }
    in_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (out_) {
        out_->onExit();
        // A scene the transition was pushed over stays on the stack and comes back when popped to.
        if (!Director::getInstance()->isSceneInStack(out_.get())) out_->cleanup();
    }
    if (!finished_) {
        // Replaced before it finished: the incoming scene never became the running one.
        in_->onExitTransitionDidStart();
        in_->onExit();
        in_->cleanup();
    }
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    out_.reset();
}

void TransitionScene::finish() {
    if (finished_) return;
    // Makes later calls do nothing, and tells onExit to leave the incoming scene on stage.
    finished_ = true;
    in_->setVisible(true);
    Director::getInstance()->finishTransition(this);
}

void TransitionScene::hideOutShowIn() {
    in_->setVisible(true);
    if (out_) out_->setVisible(false);
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* first = inSceneOnTop_ ? out_.get() : in_.get();
    Scene* second = inSceneOnTop_ ? in_.get() : out_.get();
    if (first) first->visit(renderer, parentToWorld);
    if (second) second->visit(renderer, parentToWorld);
    // The transition's own children are drawn last, above both scenes.
    Scene::visit(renderer, parentToWorld);
}

void TransitionScene::addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const {
    fields.emplace_back("duration", std::to_string(duration_));
}

} // namespace engine

/*
 * Holds a tree of reference-counted nodes and turns it into world transforms, tints and draw
 * calls. Transform setters store a value and mark the cached local matrix stale; the next read
 * rebuilds it. Opacity and colour work the other way: a change is pushed down to the children at
 * once, so drawing reads finished values. Entering, exiting and cleanup walk the children
 * recursively, over a copy of the list because hooks may edit it. Actions, timers and listeners
 * live in the Director's managers, keyed by node pointer, so a node has to withdraw them before it
 * dies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// One counter for all nodes. It starts at 1, so an arrival of 0, the field's default, marks a node
// that was never inserted or re-ordered.
uint64_t gNextArrival = 1;
uint64_t gTreeVersion = 1;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
} // namespace

Node* Node::create() {
    Node* node = new Node();
    return autoreleaseIfInit(node, node->init());
}

Node::Node() = default;

// A child retained elsewhere outlives this node, so its parent pointer is cleared before the
// tree's reference is given back. No exit hook or cleanup() runs on the children here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director* director = Director::getInstance();
    // Scheduled updates capture a raw pointer to this node, so nothing registered under it may
    // remain after this point.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) on 200 x 100 gives (100, 50).
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    setScale(sx, scaleY_);
}
void Node::setScaleY(float sy) {
    setScale(scaleX_, sy);
}

void Node::setRotation(float degrees) {
    rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

bool Node::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // 255 is the neutral factor, used when there is no parent or the parent does not cascade.
    uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

// The product is computed as int, so it cannot overflow a byte, and the division truncates: 128
// under a parent at 128 gives 16384 / 255 = 64. The walk stops at a node that does not cascade,
// since its children do not depend on it.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    uint8_t own = displayedOpacity_;
    // Switching off recomputes the children against 255, which gives them back their own opacity.
    for (Node* child : children_)
        child->updateDisplayedOpacity(enabled ? own : 255);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    // White is the neutral factor for colour, as 255 is for opacity.
    updateDisplayedColor((parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ =
        Color3B(static_cast<uint8_t>(color_.r * parent.r / 255), static_cast<uint8_t>(color_.g * parent.g / 255),
                static_cast<uint8_t>(color_.b * parent.b / 255));
    if (cascadeColor_)
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (Node* child : children_)
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

// --- tree ---

void Node::addChild(Node* child) {
    // Keeps the z the child already has. Null is passed on so that the overload below logs it.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // The tag is set before attaching, so an onEnter run by the attachment can already read it.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        Log::error("addChild: null child");
        return;
    }
    // A node has at most one parent; to move it, remove it from the old one first.
    if (child->parent_) {
        Log::error("addChild: node already has a parent");
        return;
    }
    insertChild(child, localZOrder);
    // The displayed values may stem from an earlier parent. They are refreshed before onEnter, so
    // the hook sees the final ones.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // If this node is not running yet, the child is entered later by this node's own onEnter.
    if (running_) {
        child->onEnter();
        // While a transition is still going on, the child gets this call later, through this
        // node's onEnterTransitionDidFinish.
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    // This is the tree's own reference, given back by detachChild or by the destructor.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = z;
    child->orderOfArrival_ = gNextArrival++;
    // Appended regardless of z; the dirty flag makes sortAllChildren put it in place before the
    // next drawing.
    children_.push_back(child);
    childrenDirty_ = true;
    ++gTreeVersion;
}

uint64_t Node::getTreeVersion() {
    return gTreeVersion;
}

// Looks at direct children only and returns the first match. With duplicate tags the result
// depends on the current list order, which sorting can change.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // The pointer is only compared, not followed, so null or a node that is not a child is
    // ignored.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, cleanup);
}

// The exit hooks and cleanup run while the child is still linked, so getParent() and getScene()
// work inside them.
void Node::detachChild(Node* child, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The hooks may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A hook that removed the child has already given back the tree's reference; going on would
    // release it twice.
    if (it == children_.end()) return;
    // Erasing keeps the order of the rest, so no new sort is needed.
    children_.erase(it);
    child->parent_ = nullptr;
    ++gTreeVersion;
    // Deferred release: the child may be running the callback that removed it.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild erases from children_, so the loop needs a copy. Children that a hook has
    // already removed are skipped by the search in removeChild.
    std::vector<Node*> old = children_;
    for (Node* child : old)
        removeChild(child, cleanup);
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    // A new arrival number is taken even if z is unchanged: with A and B both at 0,
    // A->setLocalZOrder(0) moves A after B.
    orderOfArrival_ = gNextArrival++;
    if (parent_) parent_->childrenDirty_ = true;
    ++gTreeVersion;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->parent_ == this) child->setLocalZOrder(localZOrder);
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    // For example z 0 with arrivals 5 and 9 and z -1 with arrival 12 sort to 12, 5, 9.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    // Null when the root is some other kind of node, as in a tree not attached to a scene.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the children enter: a child added by one of their hooks is then entered by
    // addChild, and being absent from the copy below it is not entered twice.
    running_ = true;
    std::vector<Node*> kids = children_;
    for (Node* child : kids)
        if (child->parent_ == this) child->onEnter();
    // Starts what was added while the node was not running and undoes the pause made by onExit.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    std::vector<Node*> kids = children_;
    for (Node* child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> kids = children_;
    for (Node* child : kids)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

// Pauses but does not unregister: a node removed without cleanup and added again goes on with its
// actions and timers.
void Node::onExit() {
    pause();
    running_ = false;
    transitionFinished_ = false;
    std::vector<Node*> kids = children_;
    for (Node* child : kids)
        if (child->parent_ == this) child->onExit();
}

// Unlike onExit this drops the registrations for good, so a node added again has to set them up
// anew. It does not depend on running_.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> kids = children_;
    for (Node* child : kids)
        if (child->parent_ == this) child->cleanup();
}

void Node::pause() {
    paused_ = true;
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
    d->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    paused_ = false;
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
    d->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- geometry ---

AffineTransform Node::getNodeToParentTransform() const {
    // The cache fields are mutable so that this const getter can fill them. Code that writes a
    // transform field directly has to call markTransformDirty(), or the old matrix stays in use.
    if (!transformDirty_) return transform_;
    Vec2 anchor = getAnchorPointInPoints();
    // Normally the anchor point lands on the position. When ignored, adding the anchor here
    // offsets the final shift by -anchor: content 100 x 100 with a centre anchor at (10, 10) gets
    // origin (60, 60), so unscaled its corner lies at (10, 10). Scale and rotation still pivot on
    // the anchor.
    Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    // Equal angles give a plain rotation, different ones shear the content. At 90 degrees and
    // scale 1 the x axis (1, 0) becomes (0, -1).
    float rx = rotationX_ * kDegToRad, ry = rotationY_ * kDegToRad;
    // Clockwise rotation with y up: x axis turns towards -y.
    AffineTransform rotScale{
        std::cos(ry) * scaleX_, -std::sin(ry) * scaleX_, std::sin(rx) * scaleY_, std::cos(rx) * scaleY_, 0, 0};
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform skew{1, std::tan(skewY_ * kDegToRad), std::tan(skewX_ * kDegToRad), 1, 0, 0};
        rotScale = skew * rotScale;
    }
    // Products apply right to left: the anchor moves to zero, then scale and rotation, then skew,
    // then the move to the origin.
    transform_ = AffineTransform::translation(origin.x, origin.y) * rotScale *
                 AffineTransform::translation(-anchor.x, -anchor.y);
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    // World matrices are not cached; each call multiplies its way up to the root, with the outer
    // transform on the left.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The result is measured from the anchor point, not the lower-left corner: the centre of a
    // node with a centre anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // Only this node's own content counts; children reaching beyond it do not enlarge the box.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action object already running elsewhere is run as a copy, so each node gets its own.
    if (action->getTarget()) action = action->clone();
    // On a node that is not running the action starts paused and waits for the resume in onEnter.
    Director::getInstance()->getActionManager()->addAction(action, this, isPaused());
    // This may be the copy, so use the returned pointer, not the argument, for a later stopAction.
    return action;
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float dt) { update(dt); }, isPaused());
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SchedulerFunc fn, const std::string& key) {
    schedule(std::move(fn), 0.0f, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(fn), this, key, interval, repeat, delay, isPaused());
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    // A repeat count of 0 asks for a single run; the wait goes into delay, not interval.
    schedule(std::move(fn), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    // Has to come before the loops, which rely on negative z standing first in the list.
    sortAllChildren();
    // One index serves both loops. With children at z -1, 0 and 2 the first loop stops at index 1,
    // this node draws itself, and the other two are drawn over it.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::addDumpFields(std::vector<std::pair<std::string, std::string>>&) const {}

} // namespace engine

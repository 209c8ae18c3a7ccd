#pragma once
// The scene-graph node: transform, children ordered by local z (ties by order of addition), life-cycle
// hooks, and access to the node's actions, schedules and listeners.
//
// Coordinates are y up in design points; a child's position is relative to its parent's lower-left
// content corner. Rotation is in degrees, clockwise positive. Children with negative z draw before the
// parent's own picture. A node re-ordered with setLocalZOrder goes after the siblings already at its new z.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class Touch;
class Scene;

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    virtual bool init();

    // --- transform ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Scenes and layers place their lower-left corner at their position, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    void setScale(float scale);
    void setScale(float sx, float sy);
    float getScale() const { return scaleX_; }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotationX_; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- appearance ---
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible too (what is drawn; widgets take touches only then).
    bool isShownWithAncestors() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // When on, children show this node's displayed opacity multiplied into their own.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- identity ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    static constexpr int kInvalidTag = -1;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    // Grows whenever any node anywhere gains or loses a child or changes its z order: what was worked out
    // from the drawing order of a tree stays good while this stays the same.
    static uint64_t getTreeVersion();
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Removes the node from its parent; with cleanup its actions, schedules and listeners end.
    // Destruction is deferred to the end of the frame, so this is safe inside the node's own callbacks.
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void reorderChild(Node* child, int localZOrder);
    // Children in drawing order (z, then order of addition).
    void sortAllChildren();
    // The scene this node is in (the root of its tree when that is a scene), or null.
    Scene* getScene() const;

    // --- life cycle (cascade to children) ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- geometry ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle transformed into the parent's space.
    Rect getBoundingBox() const;

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling ---
    // Per-frame update(dt), from the next frame on.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SchedulerFunc fn, const std::string& key);
    void schedule(SchedulerFunc fn, float interval, const std::string& key);
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Removes every timer and the per-frame update.
    void unscheduleAllCallbacks();

    // Member-function forms: the member pointer itself is the key.
    template <typename T> void schedule(void (T::*fn)(float), float interval = 0) {
        schedule(fn, interval, Scheduler::kRepeatForever, 0.0f);
    }
    template <typename T> void schedule(void (T::*fn)(float), float interval, unsigned repeat, float delay) {
        T* self = static_cast<T*>(this);
        schedule([self, fn](float dt) { (self->*fn)(dt); }, interval, repeat, delay, memberKey(fn));
    }
    template <typename T> void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, fn](float dt) { (self->*fn)(dt); }, delay, memberKey(fn));
    }
    template <typename T> void unschedule(void (T::*fn)(float)) { unschedule(memberKey(fn)); }
    template <typename T> bool isScheduled(void (T::*fn)(float)) const { return isScheduled(memberKey(fn)); }
    template <typename F> static std::string memberKey(F fn) {
        static_assert(sizeof(F) <= 32, "member pointer too large");
        std::string key = "@m:";
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&fn);
        static const char* hex = "0123456789abcdef";
        for (size_t i = 0; i < sizeof(F); ++i) {
            key += hex[bytes[i] >> 4];
            key += hex[bytes[i] & 15];
        }
        return key;
    }

    // Pauses or resumes this node's actions, schedules and listeners (not its children's). Actions,
    // schedules and listeners added while the node is paused or not running start paused.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_ || !running_; }

    // --- drawing ---
    // Queues this node and its visible subtree into the renderer.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Queues this node's own picture; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Extra key/value pairs (values already JSON-encoded) for the scene dump.
    virtual void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const;

    // Order of addition among siblings (ties of z).
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

protected:
    Node();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_, displayedColor_;
    bool cascadeColor_ = false;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool transitionFinished_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
};

} // namespace engine

#pragma once
// Runs the actions of every node, in the order they were started.
// An action started during frame N first steps in frame N+1. Actions may start and stop actions
// (their own included) and remove their node from inside their callbacks.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void beginFrame() { ++frame_; }

private:
    struct Running {
        RefPtr<Action> action;
        uint64_t startFrame = 0;
        bool removed = false;
    };
    struct Target {
        Node* node = nullptr;
        std::vector<Running> actions;
        bool paused = false;
        bool retired = false;
        // Has entries marked removed, and is in dirty_.
        bool dirty = false;
    };

    Target* find(const Node* target) const;
    void markRemoved(Target& t, size_t index);
    void sweepTarget(Target& t);
    void sweep();

    std::unordered_map<const Node*, std::unique_ptr<Target>> targets_;
    std::vector<Target*> order_;
    // Targets that left targets_ but may still be in order_; they go in bulk (see sweep).
    std::vector<std::unique_ptr<Target>> retired_;
    // The targets with entries to erase: a sweep visits only these, not every target.
    std::vector<Target*> dirty_;
    uint64_t frame_ = 0;
    int updating_ = 0;
    bool needsSweep_ = false;
};

} // namespace engine

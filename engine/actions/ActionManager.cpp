/*
 * Runs the actions of many nodes, keeping one entry per node that is owned by targets_ and walked
 * through order_ as plain pointers. addAction() files and starts an action, update() steps it, and
 * markRemoved() ends it through stop(). Removal has two phases: an action is first only marked,
 * then a sweep erases it, at once outside an update or when the outermost update ends. A node's
 * entry left without actions moves to retired_, which keeps it alive until order_ drops its
 * pointer.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Target* ActionManager::find(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Target* t = find(target);
    if (!t) {
        auto entry = std::make_unique<Target>();
        entry->node = target;
        // The argument counts only for a node that has no entry yet; an existing entry keeps its
        // own pause state.
        entry->paused = paused;
        t = entry.get();
        targets_.emplace(target, std::move(entry));
        order_.push_back(t);
    }
    // The list takes its reference before the action starts, and the stored frame makes update()
    // skip the action while frame_ still has this value.
    t->actions.push_back(Running{RefPtr<Action>(action), frame_, false});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Target& t, size_t index) {
    Running& r = t.actions[index];
    if (r.removed) return;
    r.removed = true;
    needsSweep_ = true;
    if (!t.dirty) {
        t.dirty = true;
        dirty_.push_back(&t);
    }
    // Stop through a local reference: stop() may run code that touches this list.
    RefPtr<Action> keep = r.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Target* t = find(action->getOriginalTarget());
    if (!t) return;
    for (size_t i = 0; i < t->actions.size(); ++i)
        if (t->actions[i].action.get() == action && !t->actions[i].removed) {
            markRemoved(*t, i);
            // Inside an update the marked action must stay, because update() is walking this list
            // by index; its closing sweep erases it.
            if (updating_ == 0) sweepTarget(*t);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (size_t i = 0; i < t->actions.size(); ++i)
        markRemoved(*t, i);
    if (updating_ == 0) sweepTarget(*t);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (size_t i = 0; i < t->actions.size(); ++i)
        if (!t->actions[i].removed && t->actions[i].action->getTag() == tag) {
            markRemoved(*t, i);
            break;
        }
    if (updating_ == 0) sweepTarget(*t);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (size_t i = 0; i < t->actions.size(); ++i)
        if (!t->actions[i].removed && t->actions[i].action->getTag() == tag) markRemoved(*t, i);
    if (updating_ == 0) sweepTarget(*t);
}

void ActionManager::removeAllActions() {
    for (Target* t : order_)
        for (size_t i = 0; i < t->actions.size(); ++i)
            markRemoved(*t, i);
    if (updating_ == 0) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Target* t = find(target);
    if (!t) return nullptr;
    for (const Running& r : t->actions)
        if (!r.removed && r.action->getTag() == tag) return r.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Target* t = find(target);
    if (!t) return 0;
    return static_cast<size_t>(
        std::count_if(t->actions.begin(), t->actions.end(), [](const Running& r) { return !r.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& kv : targets_)
        n += getNumberOfRunningActionsInTarget(kv.first);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Target* t = find(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* t = find(target)) t->paused = false;
}

void ActionManager::update(float dt) {
    updating_++;
    // This count and the one per node are taken up front, so nodes and actions added by a step
    // wait for a later update.
    size_t targetCount = order_.size();
    for (size_t ti = 0; ti < targetCount; ++ti) {
        Target* t = order_[ti];
        if (t->retired || t->paused) continue;
        size_t count = t->actions.size();
        for (size_t i = 0; i < count; ++i) {
            // Checked again before each action, since a step may pause its own node.
            if (t->retired || t->paused) break;
            if (t->actions[i].removed || t->actions[i].startFrame == frame_) continue;
            // The list keeps holding the action while it steps: during an update nothing leaves the lists (a
            // removal only marks the entry; the sweep after the update erases it), and a target's list that
            // grows moves its entries without releasing them.
            Action* action = t->actions[i].action.get();
            action->step(dt);
            if (!t->actions[i].removed && action->isDone()) markRemoved(*t, i);
        }
    }
    updating_--;
    if (needsSweep_ && updating_ == 0) sweep();
}

void ActionManager::sweepTarget(Target& t) {
    t.dirty = false;
    t.actions.erase(std::remove_if(t.actions.begin(), t.actions.end(), [](const Running& r) { return r.removed; }),
                    t.actions.end());
    // An entry whose actions were all removed during an update survives if a new action was added
    // to the same node before the sweep.
    if (!t.actions.empty() || t.retired) return;
    auto found = targets_.find(t.node);
    if (found != targets_.end() && found->second.get() == &t) {
        // Retired entries stay allocated, because order_ and perhaps dirty_ still point to them;
        // an action added to the node from now on gets a fresh entry.
        t.retired = true;
        retired_.push_back(std::move(found->second));
        targets_.erase(found);
    }
    needsSweep_ = true;
}

void ActionManager::sweep() {
    needsSweep_ = false;
    // Only targets with removed entries can have changed; the others are not touched.
    for (size_t i = 0; i < dirty_.size(); ++i)
        sweepTarget(*dirty_[i]);
    dirty_.clear();
    // Retired targets leave the running order in bulk once they are an eighth of it, so a frame in which a
    // few nodes finish their actions does not walk every target.
    if (retired_.size() * 8 >= order_.size()) {
        // With 80 entries in order_, 10 retired ones trigger this and 9 do not. The pointers must
        // go before retired_.clear() frees what they point to.
        order_.erase(std::remove_if(order_.begin(), order_.end(), [](Target* t) { return t->retired; }), order_.end());
        retired_.clear();
    }
    // sweepTarget() sets the flag again when it retires an entry, which would cause a needless
    // sweep after the next update.
    needsSweep_ = false;
}

} // namespace engine

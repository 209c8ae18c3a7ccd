/*
 * Reaches a build spot's battle by a checked cast of its parent.
 */
#include "towers/TowerHost.h"

#include "engine/scene/Node.h"

TowerHost* TowerHost::of(const engine::Node* spot) {
    return spot ? dynamic_cast<TowerHost*>(spot->getParent()) : nullptr;
}

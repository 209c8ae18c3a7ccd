/*
 * Builds the skeleton from one fixed row through the shared undead set-up, and takes it off its
 * parent after its fade.
 */
#include "units/Skeleton.h"

#include <new>

#include "engine/base/Autorelease.h"

// The closing null means no birth sound.
const UndeadRow Skeleton::kRow = {
    50, 5, "skeleton_0001.png", "skeleton_birth", "skeleton_run", "skeleton_attack", "skeleton_death", nullptr};

Skeleton* Skeleton::createSkeleton(engine::Vec2 p) {
    return engine::autoreleased(new (std::nothrow) Skeleton(), &Skeleton::initUndead, kRow, p);
}

void Skeleton::onFadedOut() {
    removeFromParentAndCleanup(true);
}

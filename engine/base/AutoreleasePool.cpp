/*
 * Queues raw pointers and pays each one release per addObject call, in insertion order, when
 * drained.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    if (draining_) return;
    draining_ = true;
    std::vector<Ref*> batch;
    // Emptying objects_ first lets a release pool more objects without invalidating the loop.
    batch.swap(objects_);
    for (Ref* object : batch)
        object->release();
    draining_ = false;
}

// Already false for objects in a batch being drained.
bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine

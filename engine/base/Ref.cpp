/*
 * Ties an object's lifetime to the autorelease pool and to its liveness token.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

const std::shared_ptr<bool>& Ref::aliveToken() {
    // Made on first request, so objects without weak observers need no extra allocation.
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

} // namespace engine

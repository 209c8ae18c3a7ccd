#pragma once
// The tail of every factory: a made object whose set-up succeeded goes to the autorelease pool, one whose
// set-up failed is released and the factory gives null.
#include <utility>

namespace engine {

template <typename T> T* autoreleaseIfInit(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The whole body of a factory: runs the set-up `init` with `args` on the freshly made `object` (null when it
// could not be made). Returns the object autoreleased, or null (the object released) when the set-up failed.
//     return engine::autoreleased(new (std::nothrow) Circle(), &Circle::init);
template <typename T, typename C, typename... P, typename... A>
T* autoreleased(T* object, bool (C::*init)(P...), A&&... args) {
    if (!object) return nullptr;
    if (!(object->*init)(std::forward<A>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine

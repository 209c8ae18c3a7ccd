#pragma once
// The tail of every factory: a made object whose set-up succeeded goes to the autorelease pool, one whose
// set-up failed is deleted and the factory gives null.

namespace engine {

template <typename T> T* autoreleaseIfInit(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine

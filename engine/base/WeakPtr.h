#pragma once
// Non-owning pointer to a Ref that reads as null once the object is destroyed.
#include <memory>

#include "engine/base/Ref.h"

namespace engine {

template <typename T> class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { *this = p; }
    WeakPtr& operator=(T* p) {
        p_ = p;
        alive_ = p ? static_cast<Ref*>(p)->aliveToken() : nullptr;
        return *this;
    }
    T* get() const { return (alive_ && *alive_) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine

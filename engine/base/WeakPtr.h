#pragma once
// Non-owning pointer to a Ref that reads as null once the object is destroyed. T may also be an interface
// that a Ref implements (a host interface, say): the pointer then follows the object that implements it, and
// reads as null when that object is not a Ref at all.
#include <memory>
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

template <typename T> class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { *this = p; }
    WeakPtr& operator=(T* p) {
        p_ = p;
        Ref* object = refOf(p);
        alive_ = object ? object->aliveToken() : nullptr;
        return *this;
    }
    T* get() const { return (alive_ && *alive_) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    static Ref* refOf(T* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Ref, T>)
            return static_cast<Ref*>(p);
        else
            return dynamic_cast<Ref*>(p);
    }

    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace engine

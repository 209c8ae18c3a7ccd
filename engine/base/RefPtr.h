/*
 * Keeps a Ref object alive by holding one reference for as long as the pointer is set.
 */
#pragma once
// Owning smart pointer over Ref: retains on copy, releases on reset.
#include <utility>

namespace engine {

template <typename T> class RefPtr {
public:
    RefPtr() = default;
    // Adds its own reference to the one a new object starts with, so the creator must still
    // release or autorelease that first one.
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& o) { return *this = o.p_; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        // Retaining first keeps the count above zero when the same pointer is assigned again.
        if (p) p->retain();
        reset();
        p_ = p;
        return *this;
    }
    void reset() {
        // The member is emptied before release(), because the destructor this may run could reach
        // this pointer again.
        if (p_) std::exchange(p_, nullptr)->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* p) const { return p_ == p; }
    bool operator!=(const T* p) const { return p_ != p; }

private:
    T* p_ = nullptr;
};

} // namespace engine

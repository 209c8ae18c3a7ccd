#pragma once
// Intrusive reference counting: retain, release, autorelease; the base of every engine object.
#include <memory>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the autorelease pool, released when the frame ends.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    // Liveness token shared with WeakPtr; reset when the object dies.
    const std::shared_ptr<bool>& aliveToken();

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
    std::shared_ptr<bool> alive_;
};

} // namespace engine

#pragma once
// Intrusive reference counting: retain, release, autorelease; the base of every engine object.
#include <cassert>
#include <memory>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: copies of owning pointers are on every hot path.
    void retain() {
        assert(refCount_ > 0);
        ++refCount_;
    }
    // Drops one reference; the object is deleted when none is left.
    void release() {
        assert(refCount_ > 0);
        if (--refCount_ == 0) delete this;
    }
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

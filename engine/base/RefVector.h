/*
 * Stores raw pointers and pairs each stored entry with one reference, so an object pushed twice is
 * retained twice. Copying adds references, while moving and swapping hand them over without
 * touching the counts. Removal takes the entry out of the vector before releasing it, so a
 * destructor that looks back at the container finds it consistent.
 */
#pragma once
// A vector of Ref objects that retains its members: push retains, erase and clear release,
// copies retain every member (game code scans copies while the original changes).
#include <algorithm>
#include <vector>

namespace engine {

template <typename T> class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) { retainAll(); }
    RefVector(RefVector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
    ~RefVector() { clear(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            // The copy takes the new references first; the old members are released when it goes
            // out of scope after the swap.
            RefVector copy(o);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& o) noexcept {
        if (this != &o) {
            // Once this side is empty, the swap leaves the source empty too.
            clear();
            items_.swap(o.items_);
        }
        return *this;
    }

    void pushBack(T* item) {
        // Null is ignored, so stored entries can be used without a null check.
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    // Removes the first occurrence and releases it; returns whether it was found.
    bool eraseObject(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        item->release();
        return true;
    }
    void erase(size_t index) {
        // at() throws std::out_of_range for a bad index before anything changes.
        T* item = items_.at(index);
        items_.erase(items_.begin() + static_cast<long>(index));
        item->release();
    }
    void replace(size_t index, T* item) {
        if (!item) return;
        // Retaining before the release makes it harmless to replace an item with itself. After the
        // swap, item holds the old entry.
        item->retain();
        std::swap(items_.at(index), item);
        item->release();
    }
    void clear() {
        // The entries move to a local vector first, so a destructor that changes this container
        // cannot disturb the loop.
        std::vector<T*> old;
        old.swap(items_);
        for (T* item : old)
            item->release();
    }
    bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    long getIndex(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    T* at(size_t index) const { return items_.at(index); }
    // front() and back() need a non-empty vector; unlike at(), they do not check.
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void swap(RefVector& o) noexcept { items_.swap(o.items_); }

    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }

private:
    void retainAll() {
        for (T* item : items_)
            item->retain();
    }
    std::vector<T*> items_;
};

} // namespace engine

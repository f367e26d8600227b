#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace platform::sdl {

// Values by key with their size in bytes, the least recently used going first once the total
// passes the cap. What was used in the current frame always stays (the frame is drawing with it),
// so a single frame may go over the cap; the next frame's first insertion brings it back under.
template <typename Key, typename Value>
class ByteCappedCache {
  public:
    ByteCappedCache(size_t capBytes, std::function<void(Value&)> release)
        : cap_(capBytes), release_(std::move(release)) {}
    ~ByteCappedCache() { Clear(); }
    ByteCappedCache(const ByteCappedCache&) = delete;
    ByteCappedCache& operator=(const ByteCappedCache&) = delete;

    void BeginFrame() { ++frame_; }
    // The value, marked as used now; null when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        it->second->lastFrame = frame_;
        return &it->second->value;
    }
    // Adds a value not present yet, then trims to the cap.
    Value& Insert(const Key& key, Value value, size_t bytes) {
        order_.push_front({key, std::move(value), bytes, frame_});
        index_[key] = order_.begin();
        bytes_ += bytes;
        Trim();
        return order_.front().value;
    }
    // When adding `bytes` would pass the cap, takes out the least recently used value not used in
    // this frame, unreleased, for the caller to reuse what it holds; false when none goes.
    bool TakeOldest(size_t bytes, Value& out) {
        if (bytes_ + bytes <= cap_ || order_.empty() || order_.back().lastFrame == frame_)
            return false;
        Entry& old = order_.back();
        out = std::move(old.value);
        bytes_ -= old.bytes;
        index_.erase(old.key);
        order_.pop_back();
        return true;
    }
    void Clear() {
        for (Entry& e : order_) release_(e.value);
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }
    size_t Bytes() const { return bytes_; }
    size_t Cap() const { return cap_; }
    size_t Size() const { return order_.size(); }

  private:
    struct Entry {
        Key key;
        Value value;
        size_t bytes;
        unsigned lastFrame;
    };
    void Trim() {
        while (bytes_ > cap_ && !order_.empty() && order_.back().lastFrame != frame_) {
            Entry& old = order_.back();
            release_(old.value);
            bytes_ -= old.bytes;
            index_.erase(old.key);
            order_.pop_back();
        }
    }

    size_t cap_;
    std::function<void(Value&)> release_;
    unsigned frame_ = 0;
    size_t bytes_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl

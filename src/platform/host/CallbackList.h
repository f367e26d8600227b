#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// One notification type for every event in the game. Handlers run in the order they were added;
// the list is copied before it is raised, so a handler may add or remove handlers (itself
// included) and every handler present at the moment of the raise still runs once.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = unsigned;

    Handle Add(Handler handler, const void* owner = nullptr) {
        Handle handle = ++lastHandle_;
        entries_.push_back({handle, owner, std::move(handler)});
        return handle;
    }
    void Remove(Handle handle) {
        std::erase_if(entries_, [&](const Entry& e) { return e.handle == handle; });
    }
    // Removes every handler added with this owner.
    void RemoveOwner(const void* owner) {
        if (owner == nullptr) return;
        std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { entries_.clear(); }
    bool HasHandlers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        Handle handle;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace platform

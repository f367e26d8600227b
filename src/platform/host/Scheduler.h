#pragma once
#include <functional>
#include <vector>

namespace platform {

// Delayed calls, repeated calls and one-second routines, all run on the frame loop between
// frames. Every call has an owner so that an object can cancel all of its pending calls.
class Scheduler {
public:
    using Id = unsigned;

    // Runs fn once, `seconds` from now (0 = at the next pass).
    Id Delay(const void* owner, float seconds, std::function<void()> fn);
    // Runs fn after `first` seconds and then every `interval` seconds until cancelled.
    Id Repeat(const void* owner, float first, float interval, std::function<void()> fn);
    // A routine that waits between steps: runs step at once; while it returns true, runs it again
    // `wait` seconds later.
    Id StartRoutine(const void* owner, std::function<bool()> step, float wait = 1.f);

    void Cancel(Id id);
    void CancelOwner(const void* owner);
    void CancelAll() { calls_.clear(); }
    bool HasPending(const void* owner) const;

    // Moves time forward and runs what fell due, in due order.
    void Advance(float seconds);
    double Now() const { return now_; }

private:
    struct Call {
        Id id;
        const void* owner;
        double due;
        float interval;  // > 0: repeats
        std::function<bool()> fn;  // false ends a repeat or a routine
    };
    Id Schedule(const void* owner, double due, float interval, std::function<bool()> fn);
    std::vector<Call> calls_;
    double now_ = 0;
    Id lastId_ = 0;
};

}  // namespace platform

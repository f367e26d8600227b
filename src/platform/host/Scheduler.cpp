/*
 * Runs timed callbacks from one list, calls_, with due times in absolute seconds on the
 * scheduler's own clock, now_. Delay, Repeat and StartRoutine each add an entry whose function
 * says whether to go on. Advance runs the earliest due entry, then moves its due time on or drops
 * it.
 */
#include "platform/host/Scheduler.h"

#include <algorithm>

namespace platform {

Scheduler::Id Scheduler::Schedule(const void* owner, double due, float interval,
                                  std::function<bool()> fn) {
    Id id = ++lastId_;
    calls_.push_back({id, owner, due, interval, std::move(fn)});
    return id;
}

Scheduler::Id Scheduler::Delay(const void* owner, float seconds, std::function<void()> fn) {
    return Schedule(owner, now_ + seconds, 0, [f = std::move(fn)] {
        f();
        return false;
    });
}

Scheduler::Id Scheduler::Repeat(const void* owner, float first, float interval,
                                std::function<void()> fn) {
    // An interval of 0 would end the repeat after one run, since Advance keeps only entries with
    // an interval above 0.
    return Schedule(owner, now_ + first, interval > 0 ? interval : 0.0001f, [f = std::move(fn)] {
        f();
        return true;
    });
}

Scheduler::Id Scheduler::StartRoutine(const void* owner, std::function<bool()> step, float wait) {
    // Reserve the id first so that the first step can cancel its own routine.
    const Id id = ++lastId_;
    calls_.push_back({id, owner, now_ + wait, wait, step});
    if (!step()) Cancel(id);
    return id;
}

void Scheduler::Cancel(Id id) {
    std::erase_if(calls_, [&](const Call& c) { return c.id == id; });
}

void Scheduler::CancelOwner(const void* owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner; });
}

bool Scheduler::HasPending(const void* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.owner == owner; });
}

void Scheduler::Advance(float seconds) {
    const double end = now_ + seconds;
    // Run due calls one at a time, earliest first; a call may schedule or cancel others.
    for (;;) {
        auto it = std::min_element(calls_.begin(), calls_.end(),
                                   [](const Call& a, const Call& b) {
                                       return a.due < b.due || (a.due == b.due && a.id < b.id);
                                   });
        if (it == calls_.end() || it->due > end + 1e-9) break;
        const Id id = it->id;
        // While fn runs, now_ is its due time, so a Delay made inside it counts from there and not
        // from the end of the pass.
        now_ = std::max(now_, it->due);
        // Copied because fn may cancel itself or schedule more, which could destroy or move the
        // stored function while it runs.
        auto fn = it->fn;
        const bool again = fn();
        auto self = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id == id; });
        if (self == calls_.end()) continue;  // cancelled itself
        // Counting from the old due time avoids drift: from time 0, a repeat due at 1 with
        // interval 1, advanced by 3.5, runs at 1, 2 and 3 and next waits for 4.
        if (again && self->interval > 0)
            self->due += self->interval;
        else
            calls_.erase(self);
    }
    now_ = end;
}

}  // namespace platform

#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace game {

// Hands work from an ad SDK's own thread to the game's thread: any thread may Post, and the
// game drains the queue once per frame. This mutex is the only lock in the game; everything
// else runs on the frame loop.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs, on the calling thread, everything posted before this call, oldest first. Work posted
    // while it runs waits for the next drain.
    void Drain();
    bool Empty() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace game

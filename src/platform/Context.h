#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/Current.h"

namespace platform {

// Everything the game keeps process-wide: the current instance of each class the design reaches
// through `ins`, and shared values (dictionaries, listener lists, the services) made on first
// use. Whoever runs a game owns one context (Game does; a test standing on bare controllers makes
// its own). While it lives it is the current one; destroying it ends everything it holds, so the
// next context starts as a fresh process does. Contexts nest: the newest one is current.
class Context {
  public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context* Current() { return current_; }
    // The current context; without one the program stops with a message naming `what`.
    static Context& Require(const std::type_info& what);

    // The context's value of type T, default-made on first use and destroyed with the context
    // (values in the reverse order of their making). Give each value a type of its own.
    template <class T>
    T& Value() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= values_.size()) values_.resize(slot + 1, nullptr);
        if (!values_[slot]) {
            T* made = new T();
            values_[slot] = made;
            made_.push_back({slot, [](void* p) { delete static_cast<T*>(p); }});
        }
        return *static_cast<T*>(values_[slot]);
    }

    void* Instance(std::size_t slot) const {
        return slot < instances_.size() ? instances_[slot] : nullptr;
    }
    void SetInstance(std::size_t slot, void* instance) {
        if (slot >= instances_.size()) instances_.resize(slot + 1, nullptr);
        instances_[slot] = instance;
    }

    // One index per type, the same in every context.
    template <class T>
    static std::size_t SlotOf() {
        return ContextSlotOf<T>();
    }

    // Stops the program: something the game needs was asked for and is not there.
    [[noreturn]] static void Missing(const std::type_info& what, const char* why);

  private:
    struct Made {
        std::size_t slot;
        void (*destroy)(void*);
    };
    static inline Context* current_ = nullptr;
    Context* previous_ = nullptr;
    std::vector<void*> instances_;
    std::vector<void*> values_;
    std::vector<Made> made_;
};

}  // namespace platform

#pragma once
#include <atomic>
#include <cstddef>
#include <typeinfo>
#include <vector>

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
        static const std::size_t slot = nextSlot_++;
        return slot;
    }

    // Stops the program: something the game needs was asked for and is not there.
    [[noreturn]] static void Missing(const std::type_info& what, const char* why);

private:
    struct Made {
        std::size_t slot;
        void (*destroy)(void*);
    };
    static inline Context* current_ = nullptr;
    static inline std::atomic<std::size_t> nextSlot_{0};
    Context* previous_ = nullptr;
    std::vector<void*> instances_;
    std::vector<void*> values_;
    std::vector<Made> made_;
};

template <class T>
class CurrentInstance;

// The handle the design calls `ins`: the current context's registered instance of T. It holds
// nothing itself. Use it with -> where the instance must exist (a missing one stops the program
// with a message); test it as a bool where being absent is part of the game.
template <class T>
class Current {
public:
    constexpr Current() = default;

    T* get() const {
        const Context* context = Context::Current();
        return context ? FromSlot(context->Instance(Context::SlotOf<T>())) : nullptr;
    }
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Current& current, const T* other) { return current.get() == other; }

private:
    // A slot holds the CurrentInstance<T> part of the object, stored while T was still being
    // made; the cast down to T is only valid now that it is whole.
    static T* FromSlot(void* slot) {
        return slot ? static_cast<T*>(static_cast<CurrentInstance<T>*>(slot)) : nullptr;
    }
    T& Require() const {
        T* instance = FromSlot(Context::Require(typeid(T)).Instance(Context::SlotOf<T>()));
        if (!instance) Context::Missing(typeid(T), "no instance is registered");
        return *instance;
    }
};

// Base of a class reached through `ins`: an object registers itself in the current context when
// made and is cleared when destroyed. The newest object of the class is the current one.
template <class T>
class CurrentInstance {
public:
    static constexpr Current<T> ins{};

protected:
    CurrentInstance() {
        if (Context* context = Context::Current())
            context->SetInstance(Context::SlotOf<T>(), this);
    }
    ~CurrentInstance() {
        Context* context = Context::Current();
        const std::size_t slot = Context::SlotOf<T>();
        if (context && context->Instance(slot) == this)
            context->SetInstance(slot, nullptr);
    }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;
};

}  // namespace platform

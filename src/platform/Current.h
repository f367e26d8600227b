#pragma once
#include <cstddef>
#include <typeinfo>

// The `ins` handles of the classes the design reaches process-wide, without the context that
// holds them (platform/Context.h): a class with an `ins` needs only this.
namespace platform {

// One index per type, the same in every context.
std::size_t NextContextSlot();
template <class T>
std::size_t ContextSlotOf() {
    static const std::size_t slot = NextContextSlot();
    return slot;
}

// The current context's instance in a slot; none without a context.
void* InstanceInCurrentContext(std::size_t slot);
// The same, but a missing context or instance stops the program with a message naming `what`.
void* RequireInstance(const std::type_info& what, std::size_t slot);
// Registers an object in the current context (if any) as the instance of its slot, and clears it
// again while it is still the one registered.
void RegisterInstance(std::size_t slot, void* instance);
void UnregisterInstance(std::size_t slot, const void* instance);

template <class T>
class CurrentInstance;

// The handle the design calls `ins`: the current context's registered instance of T. It holds
// nothing itself. Use it with -> where the instance must exist (a missing one stops the program
// with a message); test it as a bool where being absent is part of the game.
template <class T>
class Current {
  public:
    constexpr Current() = default;

    T* get() const { return FromSlot(InstanceInCurrentContext(ContextSlotOf<T>())); }
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Current& current, const T* other) {
        return current.get() == other;
    }

  private:
    // A slot holds the CurrentInstance<T> part of the object, stored while T was still being
    // made; the cast down to T is only valid now that it is whole.
    static T* FromSlot(void* slot) {
        return slot ? static_cast<T*>(static_cast<CurrentInstance<T>*>(slot)) : nullptr;
    }
    T& Require() const { return *FromSlot(RequireInstance(typeid(T), ContextSlotOf<T>())); }
};

// Base of a class reached through `ins`: an object registers itself in the current context when
// made and is cleared when destroyed. The newest object of the class is the current one.
template <class T>
class CurrentInstance {
  public:
    static constexpr Current<T> ins{};

  protected:
    CurrentInstance() { RegisterInstance(ContextSlotOf<T>(), this); }
    ~CurrentInstance() { UnregisterInstance(ContextSlotOf<T>(), this); }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;
};

}  // namespace platform

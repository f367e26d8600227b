/*
 * Keeps a stack of contexts linked through previous_ and finds the newest one's registered objects
 * by slot number. Without a context, registering does nothing and plain lookup gives null, while
 * the Require functions end in Missing, which aborts.
 */
#include "platform/Context.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

Context::Context() : previous_(current_) { current_ = this; }

Context::~Context() {
    // Still current while its values end: their destructors may reach other values or instances.
    while (!made_.empty()) {
        // Copied, popped and cleared before destroying, so a destructor that asks for this type
        // again gets a new value, which the loop then destroys too.
        const Made last = made_.back();
        made_.pop_back();
        void* object = values_[last.slot];
        values_[last.slot] = nullptr;
        last.destroy(object);
    }
    if (current_ != this) Missing(typeid(Context), "contexts must end newest first");
    current_ = previous_;
}

Context& Context::Require(const std::type_info& what) {
    if (!current_) Missing(what, "no game context exists");
    return *current_;
}

std::size_t NextContextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void* InstanceInCurrentContext(std::size_t slot) {
    const Context* context = Context::Current();
    return context ? context->Instance(slot) : nullptr;
}

void* RequireInstance(const std::type_info& what, std::size_t slot) {
    void* instance = Context::Require(what).Instance(slot);
    if (!instance) Context::Missing(what, "no instance is registered");
    return instance;
}

void RegisterInstance(std::size_t slot, void* instance) {
    if (Context* context = Context::Current()) context->SetInstance(slot, instance);
}

void UnregisterInstance(std::size_t slot, const void* instance) {
    Context* context = Context::Current();
    // If B replaced A, destroying A leaves B registered; destroying B empties the slot and A does
    // not return.
    if (context && context->Instance(slot) == instance) context->SetInstance(slot, nullptr);
}

void Context::Missing(const std::type_info& what, const char* why) {
    int status = 0;
    // The demangled name is malloc'ed, hence free; on failure status is nonzero and the raw name
    // is printed.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(what.name(), nullptr, nullptr, &status), std::free);
    std::fprintf(stderr, "charades: %s needed but %s\n", status == 0 ? name.get() : what.name(),
                 why);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

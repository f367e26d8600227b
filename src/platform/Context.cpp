/*
 * Links contexts into a stack through previous_ and, when one ends, destroys its values newest
 * first before handing current_ back. A lookup that finds nothing ends in Missing, which reports
 * to stderr and aborts.
 */
#include "platform/Context.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

Context::Context() : previous_(current_) { current_ = this; }

Context::~Context() {
    // Still current while its values end: their destructors may reach other values or instances.
    while (!made_.empty()) {
        // The entry and its slot are cleared before destroy runs. A destructor that asks for this
        // type again gets a new value, which this loop then destroys too.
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

void Context::Missing(const std::type_info& what, const char* why) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(what.name(), nullptr, nullptr, &status), std::free);
    std::fprintf(stderr, "charades: %s needed but %s\n", status == 0 ? name.get() : what.name(),
                 why);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

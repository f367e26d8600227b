/*
 * Keeps the service set as a context value, so both calls need a live context.
 */
#include "platform/Services.h"

#include "platform/Context.h"

namespace platform {

Services& Services::Get() { return Context::Require(typeid(Services)).Value<Services>(); }

void Services::Install(const Services& services) { Get() = services; }

}  // namespace platform

#include "platform/Services.h"

namespace platform {

Services& Services::Get() {
    static Services services;
    return services;
}

void Services::Install(const Services& services) { Get() = services; }

}  // namespace platform

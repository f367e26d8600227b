/*
 * Records the log switch on the device and passes it to the process-wide log.
 */
#include "platform/device/Device.h"

#include "platform/device/Log.h"

namespace platform {

void HeadlessDevice::SetLogEnabled(bool enabled) {
    logEnabled = enabled;
    platform::SetLogEnabled(enabled);
}

}  // namespace platform

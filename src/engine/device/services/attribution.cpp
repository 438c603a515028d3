/*
 * The empty job only puts the answer off: the identifier is read when the answer is given, not
 * when asked for.
 */
#include "engine/device/services/attribution.h"

#include "engine/core/jobs.h"
#include "engine/device/device.h"

namespace drevan {

Attribution& Attribution::Get() {
    return GetService<LocalAttribution>();
}

void LocalAttribution::RequestAdvertisingId(Callback<void(const std::string&)> answer) {
    RunJob([] {})->Then([answer] { answer(Device::AdvertisingId()); });
}

} // namespace drevan

#include "shell/util/www_extention.h"

#include "api/time/time_manager.h"
#include "engine/core/clock.h"
#include "engine/net/http.h"

namespace drevan::WWWExtention {

int64_t LocalTicks() {
    constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
    constexpr int64_t kTicksPerSecond = 10'000'000;
    return (kSecondsBefore1970 + TimeManager::GetTimeDifference()) * kTicksPerSecond +
           static_cast<int64_t>(Clock::unixTime() * kTicksPerSecond);
}

std::shared_ptr<HttpTransfer> DownloadNoCache(const std::string& url) {
    return Http::Get(fmt::format("{}?r={}", url, LocalTicks()));
}

} // namespace drevan::WWWExtention

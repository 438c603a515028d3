/*
 * Stamps download addresses with the current time and reads the status code from the headers of a
 * finished transfer.
 */
#include "shell/util/www_extention.h"

#include "api/time/time_manager.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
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

bool TryGetHttpStatusCode(const HttpTransfer& w, int& statusCode) {
    constexpr size_t INDEX_OF_STATUSCODE = 1, kFewestWords = 3;
    statusCode = 400;
    const auto line = w.headers().find("STATUS");
    if (!w.done() || w.failed() || line == w.headers().end()) {
        return false;
    }
    // A line such as "HTTP/1.1 200 OK" gives three words and the code 200. With only two words the
    // result is false and the code stays 400.
    const std::vector<std::string> words = Split(line->second, ' ');
    if (words.size() < kFewestWords) {
        return false;
    }
    const std::optional<int> code = ParseInt(words[INDEX_OF_STATUSCODE]);
    // A second word that is no number gives false with 0, not 400.
    statusCode = code.value_or(0);
    return code.has_value();
}

} // namespace drevan::WWWExtention

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace drevan {

class HttpTransfer;

namespace WWWExtention {

/// The local time in units of 100 nanoseconds since the start of the year 1.
int64_t LocalTicks();

/// A GET with "?r=" and the time appended, so that no cache on the way answers it.
std::shared_ptr<HttpTransfer> DownloadNoCache(const std::string& url);

/// Reads the code from the status line. It is 400 for a transfer that has failed or not ended.
bool TryGetHttpStatusCode(const HttpTransfer& w, int& statusCode);

} // namespace WWWExtention

} // namespace drevan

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

} // namespace WWWExtention

} // namespace drevan

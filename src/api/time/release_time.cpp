#include "api/time/release_time.h"

namespace drevan {

SCHEMA(ReleaseTime, FIELDS(releaseUtcTime, expireUtcTime));

} // namespace drevan

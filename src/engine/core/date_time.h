#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace drevan {

/// What a calendar and a wall clock show. It carries no zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// That moment on a clock `utcOffset` seconds east of UTC, held within the years 1 to 9999.
    static DateTime FromUnixTime(int64_t seconds, int utcOffset = 0);
    int64_t ToUnixTime(int utcOffset = 0) const;

    /// Sunday is 0.
    int dayOfWeek() const;

    /// Runs of y, M, d, H, h (12-hour), m and s are fields padded to the run's length ("yy" is the short year) and "tt"
    /// is AM or PM. Anything else, and what is quoted or follows a backslash, stands for itself.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace drevan

/*
 * Turns a count of seconds since 1970 into calendar fields and back, and prints those fields by a
 * pattern. The offset is added on the way in and subtracted on the way out, so a round trip needs
 * the same one both times. ToString eats its pattern from the front: Field gets the first say on
 * each run of equal letters, and what it declines is AM/PM, an escape, a quotation or plain text.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <optional>

namespace drevan {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kFirstSecond = -62135596800; // 0001/01/01 00:00:00
constexpr int64_t kLastSecond = 253402300799;  // 9999/12/31 23:59:59

// The month must be 1 to 12. A day past the month's end runs on into the next, so April 31 counts
// as May 1.
chrono::sys_days DayOf(const DateTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

std::optional<int> Field(const DateTime& time, char letter, size_t run) {
    switch (letter) {
    case 'y': return run <= 2 ? time.year % 100 : time.year;
    case 'M': return time.month;
    case 'd': return time.day;
    case 'H': return time.hour;
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return (time.hour + 11) % 12 + 1;
    case 'm': return time.minute;
    case 's': return time.second;
    default: return std::nullopt;
    }
}

} // namespace

DateTime DateTime::FromUnixTime(int64_t seconds, int utcOffset) {
    // Clamping comes before the addition, against bounds shifted by the offset, so an extreme
    // count cannot overflow the sum.
    const int64_t local = std::clamp(seconds, kFirstSecond - utcOffset, kLastSecond - utcOffset) + utcOffset;
    const chrono::sys_seconds moment{chrono::seconds(local)};
    // Rounds down before 1970 too: second -1 falls on 1969/12/31 and leaves 86399, which is
    // 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto time = static_cast<int>((moment - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = time / 3600,
            .minute = time / 60 % 60,
            .second = time % 60};
}

int64_t DateTime::ToUnixTime(int utcOffset) const {
    const auto moment = DayOf(*this) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return moment.time_since_epoch().count() - utcOffset;
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t used = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (const auto field = Field(*this, letter, used)) {
            text += fmt::format("{:0{}}", *field, used);
        } else if (letter == 't' && used == 2) {
            text += hour < 12 ? "AM" : "PM";
        } else if (letter == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (letter == '\'' || letter == '"') {
            // Without a closing quote, the rest of the pattern is literal.
            const size_t close = std::min(pattern.find(letter, 1), pattern.size());
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else {
            text += pattern.substr(0, used);
        }
        // An unclosed quote or a final backslash sets `used` one past the end, hence the limit.
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

} // namespace drevan

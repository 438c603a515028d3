/*
 * Keeps the latest 200 error lines in memory, oldest first.
 */
#include "engine/device/services/crash_reports.h"

#include "engine/core/log.h"

namespace drevan {

CrashReports& CrashReports::Get() {
    return GetService<LocalCrashReports>();
}

void LocalCrashReports::LogError(std::string line) {
    constexpr size_t kLinesKept = 200;
    Log::Warning("{}", line);
    lines.push_back(std::move(line));
    // One drop is enough, as each call adds one line.
    if (lines.size() > kLinesKept) {
        lines.pop_front();
    }
}

} // namespace drevan

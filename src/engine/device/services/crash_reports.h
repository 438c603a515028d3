#pragma once

#include "engine/core/service.h"

#include <deque>
#include <string>

namespace drevan {

/// The crash-report service.
class CrashReports : public Service {
public:
    /// The one this platform has.
    static CrashReports& Get();

    virtual void SetUserId(std::string id) = 0;
    /// An error-level line to go with a later report.
    virtual void LogError(std::string line) = 0;
};

/// Sends nothing anywhere: lines go to the log as warnings, and `GetService<LocalCrashReports>()` shows the latest.
class LocalCrashReports final : public CrashReports {
public:
    void SetUserId(std::string id) override { userId = std::move(id); }
    void LogError(std::string line) override;

    std::string userId;
    std::deque<std::string> lines;
};

} // namespace drevan

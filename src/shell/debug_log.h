#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/format.h"

/// The game's log facade, and a store of captured lines for an on-screen viewer.
namespace drevan::DebugLog {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The longest piece of one message, in UTF-16 units.
inline constexpr int MAX_LENGTH = 10922;
inline constexpr int lineCountPerPage = 200;

/// From here on, what the facade is given shows only in a verbose run.
void Initialize();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);
/// A message formatted as `Format` does, written whole and without the pieces' prefix.
void LogFormatted(std::string_view message);
template <class... Arguments>
void LogFormat(std::string_view format, const Arguments&... args) {
    LogFormatted(Format(format, args...));
}
/// Hands the message to `logger` in prefixed pieces.
void LogSpliter(std::string_view message, const Callback<void(const std::string&)>& logger);

struct Line {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;

    std::string ToString() const;
};

/// The captured lines, and the positions among them of each type but plain messages.
struct Captured {
    std::vector<Line> lines;
    std::vector<int> linesError;
    std::vector<int> linesWarning;
    std::vector<int> linesException;
    std::vector<int> linesAssert;
};

const Captured& captured();
/// Captures a line; without a stack trace it takes the present one.
void LogCallBackHandler(std::string condition, std::string stackTrace, LogType type);
void LogInternal(std::string message, std::string stackTrace, LogType type);
void Clear();

std::string_view GetLogTypeColor(LogType type);
/// A line as the viewer shows it.
std::string GetLog(const std::vector<Line>& lines, int i);
std::string GetLog(const std::vector<int>& lineIndices, int i);

} // namespace drevan::DebugLog

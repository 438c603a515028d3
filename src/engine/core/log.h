#pragma once

#include "engine/core/callback.h"

#include <fmt/core.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace drevan {

namespace Log {

/// `Error` is for defects of the program or its content, and fails a test. Trouble that the game is built to handle
/// (a refused request, a damaged download) is a `Warning`.
enum class Level { Debug, Info, Warning, Error, Exception };

using Sink = Callback<void(Level level, std::string_view message)>;

/// Sends every message, from any thread, to `sink` in place of the console. Returns the sink it replaces.
Sink SetSink(Sink sink);
/// The console shows warnings and worse, unless verbose.
void SetVerbose(bool verbose);
void WriteToConsole(Level level, std::string_view message);
void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// An exception that remembers the calls that led to it, for the report.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message);

    /// One line for each function, innermost first.
    std::string DescribeCalls() const;

private:
    std::vector<void*> _calls;
};

/// Logs the exception being handled; `context` says what it ended.
void ReportCurrentException(std::string_view context);

/// Runs `function`. An exception ends just that: it is reported, and the answer is false.
template <class F>
bool Guarded(std::string_view context, F&& function) {
    try {
        function();
        return true;
    } catch (...) {
        ReportCurrentException(context);
        return false;
    }
}

/// A type's name as written in the code, for messages.
std::string TypeName(const std::type_info& type);

} // namespace drevan

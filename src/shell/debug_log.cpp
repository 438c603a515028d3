/*
 * Messages and captured lines take separate paths. The facade's functions cut a message into
 * prefixed pieces and write them to the engine's log, while `LogInternal` stores lines for a
 * viewer, with lists of positions by type. The quiet switch and the captured lines share one
 * service, but the switch affects only what is written.
 */
#include "shell/debug_log.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/utf8.h"

namespace drevan::DebugLog {

namespace {

using Level = drevan::Log::Level;

struct State : Service {
    bool quiet = false;
    Captured captured;
};

void WritePieces(Level level, std::string_view message) {
    // Quiet lowers every level to Debug, errors and exceptions included.
    LogSpliter(message, [level = GetService<State>().quiet ? Level::Debug : level](const std::string& piece) {
        drevan::Log::Write(level, piece);
    });
}

} // namespace

void Initialize() {
    GetService<State>().quiet = true;
}

void Log(std::string_view message) {
    WritePieces(Level::Info, message);
}

void LogWarning(std::string_view message) {
    WritePieces(Level::Warning, message);
}

void LogError(std::string_view message) {
    WritePieces(Level::Error, message);
}

void LogException(const std::exception& exception) {
    WritePieces(Level::Exception, exception.what());
}

void LogFormatted(std::string_view message) {
    drevan::Log::Write(GetService<State>().quiet ? Level::Debug : Level::Info, message);
}

void LogSpliter(std::string_view message, const Callback<void(const std::string&)>& logger) {
    // The body runs before the test, so an empty message still writes one piece, the bare prefix.
    do {
        size_t end = 0;
        for (size_t next = 0, units = 0; next < message.size(); end = next) {
            // A code point above 0xFFFF takes two UTF-16 units. `end` moves only after a code
            // point has fitted, so a cut never splits one: after 10921 ASCII letters, such a
            // character would make 10923 units and starts the next piece instead. The prefix is
            // not counted.
            units += NextCodePoint(message, next) > 0xFFFF ? 2 : 1;
            if (units > MAX_LENGTH) {
                break;
            }
        }
        logger("DebugLog:" + std::string(message.substr(0, end)));
        message.remove_prefix(end);
    } while (!message.empty());
}

std::string Line::ToString() const {
    return fmt::format("<color={}>{}\n{}</color>", GetLogTypeColor(type), message, stackTrace);
}

const Captured& captured() {
    return GetService<State>().captured;
}

void LogCallBackHandler(std::string condition, std::string stackTrace, LogType type) {
    LogInternal(std::move(condition), stackTrace.empty() ? Fault("").DescribeCalls() : std::move(stackTrace), type);
}

void LogInternal(std::string message, std::string stackTrace, LogType type) {
    Captured& store = GetService<State>().captured;
    const std::pair<LogType, std::vector<int>&> indexes[] = {{LogType::Error, store.linesError},
                                                             {LogType::Assert, store.linesAssert},
                                                             {LogType::Warning, store.linesWarning},
                                                             {LogType::Exception, store.linesException}};
    for (const auto& [indexed, positions] : indexes) {
        if (indexed == type) {
            // The size before the append is the position the new line is about to take, so this
            // must come before the push below. A plain `Log` line matches no entry and is stored
            // without an index.
            positions.push_back(int(store.lines.size()));
        }
    }
    store.lines.push_back({std::move(message), std::move(stackTrace), type});
}

void Clear() {
    // Lines and positions go together, since a position left behind would point at no line or a
    // wrong one.
    GetService<State>().captured = {};
}

std::string_view GetLogTypeColor(LogType type) {
    static constexpr std::array colorNames{"red", "magenta", "yellow", "white", "orange"};
    // The names follow the order of `LogType`; a value outside it makes `at` throw.
    return colorNames.at(size_t(type));
}

std::string GetLog(const std::vector<Line>& lines, int i) {
    const Line& line = lines.at(i);
    return fmt::format("<color={}>[line:{}] {}</color>", GetLogTypeColor(line.type), i, line.message);
}

std::string GetLog(const std::vector<int>& lineIndices, int i) {
    return GetLog(captured().lines, lineIndices.at(i));
}

} // namespace drevan::DebugLog

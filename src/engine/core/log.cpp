/*
 * Passes log messages to a replaceable sink, or to stderr when none is set, and turns the
 * exception being handled into such a message. A `Fault` stores bare call addresses when
 * constructed and looks up their names only when described. The mutex is recursive, so a sink may
 * itself log on the same thread.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>

namespace drevan {

namespace {

constexpr int kCallsKept = 12;

std::atomic<bool> verboseConsole = false;
std::recursive_mutex sinkMutex;

Log::Sink& CurrentSink() {
    static auto* sink = new Log::Sink(); // Never destroyed: destructors of statics may still log.
    return *sink;
}

std::string Demangle(const char* symbol) {
    // The demangled text is allocated with malloc, hence `free`; on failure it is null and the
    // symbol is returned as given.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), free);
    return text ? text.get() : symbol;
}

} // namespace

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetVerbose(bool verbose) {
    verboseConsole = verbose;
}

void Log::WriteToConsole(Level level, std::string_view message) {
    // Indexed by level, so the order must match `Level`.
    static constexpr const char* kLabels[] = {"debug", "info", "warning", "error", "exception"};
    if (level >= Level::Warning || verboseConsole) {
        std::fprintf(stderr, "%s: %.*s\n", kLabels[int(level)], int(message.size()), message.data());
    }
}

void Log::Write(Level level, std::string_view message) {
    const std::lock_guard lock(sinkMutex);
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else {
        WriteToConsole(level, message);
    }
}

Fault::Fault(const std::string& message) : std::runtime_error(message), _calls(kCallsKept) {
    _calls.resize(size_t(backtrace(_calls.data(), kCallsKept)));
}

std::string Fault::DescribeCalls() const {
    std::string text;
    // Entry 0 is the constructor of `Fault` itself.
    for (size_t i = 1; i < _calls.size(); ++i) {
        Dl_info place{};
        if (dladdr(_calls[i], &place) != 0) {
            // A return address lies just after its call; one less falls inside it. Base 0x1000 and
            // address 0x1250 give 0x24f.
            const auto offset = static_cast<char*>(_calls[i]) - static_cast<char*>(place.dli_fbase) - 1;
            const std::string function = place.dli_sname ? Demangle(place.dli_sname) : "?";
            text += fmt::format("\n    {:#x} {}", offset, function.substr(0, function.find('(')));
        }
    }
    return text;
}

void ReportCurrentException(std::string_view context) {
    std::string description;
    try {
        // Rethrows the exception in flight, so this must run inside a handler; with none, the
        // program terminates.
        throw;
    } catch (const Fault& fault) {
        description = fault.what() + fault.DescribeCalls();
    } catch (const std::exception& exception) {
        description = exception.what();
    } catch (...) {
        description = "unknown exception";
    }
    Log::Write(Log::Level::Exception, fmt::format("in {}: {}", context, description));
}

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "drevan::";
    std::string name = Demangle(type.name());
    // After an erase the search resumes at the same place, where the following text now stands.
    for (size_t at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace, at)) {
        name.erase(at, kNamespace.size());
    }
    return name;
}

} // namespace drevan

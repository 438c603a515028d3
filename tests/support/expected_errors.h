#pragma once

#include "engine/core/log.h"

namespace drevan {

/// A logged error or reported exception fails a test, unless one of these is there to collect it.
class ExpectedErrors {
public:
    ExpectedErrors() {
        _outer = Log::SetSink([this](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                messages.emplace_back(message);
            }
        });
    }
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors() { Log::SetSink(_outer); }

    std::vector<std::string> messages;

private:
    Log::Sink _outer;
};

} // namespace drevan

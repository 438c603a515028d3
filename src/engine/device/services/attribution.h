#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drevan {

struct AttributionConfig {
    enum class Environment { Sandbox = 0, Production = 1 };
    // Counts on from 1, so `Info` is 3 and `Suppress` is 7.
    enum class LogLevel { Verbose = 1, Debug, Info, Warning, Error, Assert, Suppress };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressedLog = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool bufferEvents = false;
    bool launchDeferredLinks = true;
};

struct AttributionEvent {
    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    std::string token;
    // None is an event without revenue, which differs from a revenue of 0.
    std::optional<Revenue> revenue;
    std::string transactionId;
    // A list rather than a map, so order and repeated names are kept.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// The install-attribution service.
class Attribution : public Service {
public:
    /// The one this platform has.
    static Attribution& Get();

    virtual void Start(AttributionConfig config) = 0;
    virtual void Track(AttributionEvent event) = 0;
    virtual void AddSessionParameter(const std::string& name, const std::string& value) = 0;
    virtual void RemoveSessionParameter(const std::string& name) = 0;
    /// Answers in a later frame.
    virtual void RequestAdvertisingId(Callback<void(const std::string&)> answer) = 0;
};

/// Sends nothing anywhere, and keeps what it was told for `GetService<LocalAttribution>()` to show.
class LocalAttribution final : public Attribution {
public:
    // A second start replaces the configuration but leaves events and parameters as they were.
    void Start(AttributionConfig started) override { config = std::move(started); }
    void Track(AttributionEvent event) override { events.push_back(std::move(event)); }
    void AddSessionParameter(const std::string& name, const std::string& value) override {
        sessionParameters[name] = value;
    }
    // Removing a name that was never added does nothing.
    void RemoveSessionParameter(const std::string& name) override { sessionParameters.erase(name); }
    void RequestAdvertisingId(Callback<void(const std::string&)> answer) override;

    // None until `Start`, though events and parameters are recorded before it too.
    std::optional<AttributionConfig> config;
    std::vector<AttributionEvent> events;
    std::map<std::string, std::string> sessionParameters;
};

} // namespace drevan

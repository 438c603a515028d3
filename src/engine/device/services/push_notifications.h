/*
 * Defines the push service's configuration and interface, and a local version that turns each call
 * into a change of its own fields. A device token comes either from a request or from outside
 * through the setter, and both write the same field, so the later one wins.
 */
#pragma once

#include "engine/core/service.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace drevan {

struct PushConfig {
    enum class Environment { Unknown = 0, Development = 1, Production = 2 };

    std::string applicationId;
    std::string credentialId;
    Environment environment = Environment::Unknown;
    bool collectAdvertisingInfo = false;
    // None is kept apart from a channel with an empty name.
    std::optional<std::string> channelId;
};

/// The push-notification service.
class PushNotifications : public Service {
public:
    /// The one this platform has.
    static PushNotifications& Get();

    virtual void Start(PushConfig config) = 0;
    // Returns nothing; the token is to be read from `deviceToken` afterwards.
    virtual void RequestDeviceToken() = 0;
    /// Empty until one has arrived.
    virtual std::string deviceToken() const = 0;
    virtual void SetDeviceToken(std::string token) = 0;
    virtual void ClearBadge() = 0;
    virtual void SetTag(const std::string& name, const std::string& value = {}) = 0;
    virtual void TrackEvent(const std::string& name, const std::string& value = {}) = 0;
};

/// Sends nothing anywhere, and keeps what it was told for `GetService<LocalPushNotifications>()` to show.
class LocalPushNotifications final : public PushNotifications {
public:
    void Start(PushConfig started) override { config = std::move(started); }
    void RequestDeviceToken() override;
    std::string deviceToken() const override { return _deviceToken; }
    void SetDeviceToken(std::string token) override { _deviceToken = std::move(token); }
    void ClearBadge() override { ++badgeClears; }
    // Without a value the tag is kept with an empty text, not removed. The default is repeated
    // because C++ takes default arguments from the static type of the call.
    void SetTag(const std::string& name, const std::string& value = {}) override { tags[name] = value; }
    void TrackEvent(const std::string& name, const std::string& value = {}) override {
        // Repeated names are kept, in the order of the calls.
        events.emplace_back(name, value);
    }

    // None until `Start`; a later start replaces it.
    std::optional<PushConfig> config;
    std::map<std::string, std::string> tags;
    std::vector<std::pair<std::string, std::string>> events;
    int badgeClears = 0;

private:
    std::string _deviceToken;
};

} // namespace drevan

#pragma once

#include "engine/device/services/attribution.h"
#include "engine/scene/single_component.h"

namespace drevan {

/// Starts the install-attribution service and sends its events. It lasts for the run. Its tokens are settings.
class AdjustManager : public SingleComponent<AdjustManager> {
public:
    /// Makes one, unless the launch scene has.
    static void Initialize();

    static void TutorialEvent();
    /// Fractions of a unit are dropped.
    static void PurchaseEvent(const std::string& transactionIdentifier, int64_t amountMicro,
                              const std::string& currency);

    static void TrackEventSimple(const std::string& eventToken);
    static void TrackEventRevenue(const std::string& eventToken, const std::string& transactionIdentifier,
                                  double amount, const std::string& currency);
    static void TrackEventCallback(const std::string& eventToken, const std::string& key, const std::string& value);
    static constexpr auto& TrackEventPartner = TrackEventCallback;

    static void GetAdId(Callback<void(const std::string&)> onGetId);
    AttributionConfig::Environment GetEnvironment() const { return _config.environment; }

private:
    COMPONENT(AdjustManager, SingleComponent<AdjustManager>);
    void OnAwake() override;

    AttributionConfig _config;
};

} // namespace drevan

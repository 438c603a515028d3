/*
 * Connects the game to the attribution service. Initialize makes the component if there is none,
 * its OnAwake starts the service, and the static methods then send events straight to that service
 * without touching the component. The tutorial and purchase events take their tokens from the
 * settings and go through the general tracking methods.
 */
#include "shell/services/adjust_manager.h"

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/objects.h"
#include "engine/storage/settings.h"

namespace drevan {

SCHEMA(AdjustManager);

void AdjustManager::Initialize() {
    // Keeps a second call from making another object and so starting the service twice.
    if (!IsExist()) {
        const auto made = Resources::Load<ObjectTemplate>("shell/services/attribution")->Instantiate();
        made->SetName("AdjustManager");
        CustomFormat::Identity(*made);
    }
}

void AdjustManager::OnAwake() {
    // The object has to outlast the scene it was made in, since its existence is what callers test
    // before they send events.
    Scenes::KeepAcrossScenes(object());
    // The configuration is kept in the member as well as passed on, because GetEnvironment reads
    // it later.
    _config = {.appToken = Settings::Get("attribution.appToken"),
               .environment = AttributionConfig::Environment::Production,
               .logLevel = AttributionConfig::LogLevel::Verbose};
    Attribution::Get().Start(_config);
}

void AdjustManager::TutorialEvent() {
    TrackEventSimple(Settings::Get("attribution.tutorialEvent"));
}

void AdjustManager::PurchaseEvent(const std::string& transactionIdentifier, int64_t amountMicro,
                                  const std::string& currency) {
    // Integer division comes before the conversion to double: 1,990,000 micro-units become 1, sent
    // as 1.0, and 999,999 become 0.
    const int64_t wholeUnits = amountMicro / 1'000'000;
    TrackEventRevenue(Settings::Get("attribution.purchaseEvent"), transactionIdentifier, double(wholeUnits), currency);
}

void AdjustManager::TrackEventSimple(const std::string& eventToken) {
    Attribution::Get().Track({.token = eventToken});
}

void AdjustManager::TrackEventRevenue(const std::string& eventToken, const std::string& transactionIdentifier,
                                      double amount, const std::string& currency) {
    // The transaction identifier travels with the amount and currency in one event.
    Attribution::Get().Track(
        {.token = eventToken, .revenue = {{amount, currency}}, .transactionId = transactionIdentifier});
}

void AdjustManager::TrackEventCallback(const std::string& eventToken, const std::string& key,
                                       const std::string& value) {
    Attribution::Get().Track({.token = eventToken, .callbackParameters = {{key, value}}});
}

void AdjustManager::GetAdId(Callback<void(const std::string&)> onGetId) {
    Attribution::Get().RequestAdvertisingId(std::move(onGetId));
}

} // namespace drevan

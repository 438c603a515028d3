/*
 * Logs each missing asset, then tells the current listener; there is one at a time, and a new one
 * replaces it.
 */
#include "engine/archives/missing_assets.h"

#include "engine/core/log.h"

namespace drevan {
namespace {

Callback<void(std::string_view)> currentListener;

} // namespace

void ReportMissingAsset(std::string_view name) {
    Log::Warning("missing asset: {}", name);
    currentListener(name);
}

void ListenForMissingAssets(Callback<void(std::string_view)> listener) {
    currentListener = std::move(listener);
}

} // namespace drevan

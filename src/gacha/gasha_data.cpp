/*
 * Ties the gacha records to their field names, finds the terms behind a draw mode, and tells
 * whether time has opened or closed a gacha since the lists were made.
 */
#include "gacha/gasha_data.h"

#include "api/time/time_manager.h"

namespace drevan {

#define BUTTON_FIELD(n, name) FIELD_AS(button##n.name, #name #n)
#define BUTTON_FIELDS(n)                                                                                               \
    BUTTON_FIELD(n, gachaButtonCategory), BUTTON_FIELD(n, totalDrawLimit), BUTTON_FIELD(n, gachaDrawId),               \
        BUTTON_FIELD(n, drawNum), BUTTON_FIELD(n, lastDrawLimit), BUTTON_FIELD(n, spendItemCategory),                  \
        BUTTON_FIELD(n, spendItemId), BUTTON_FIELD(n, spendItemCount)

SCHEMA(GashaPickup, FIELDS(displayOrder, itemCategory, itemId));
SCHEMA(GashaData,
       FIELDS(no, type, category, name, isNowEvent, isDone, marqueeText, eventText, eventTarget, bannerURL,
              promotionBannerURL),
       BUTTON_FIELDS(1), BUTTON_FIELDS(2), BUTTON_FIELDS(3), FIELDS(releaseUtcTime, expireUtcTime, pickups));
SCHEMA(GachaItem, FIELDS(itemCategory, itemId, itemLevel, isNew, itemIndex));
SCHEMA(GachaBonus, FIELDS(subject, body));

// The pointer leads into this object, so it must not outlive the gacha.
const GashaButtonData* GashaData::button(GashaMode mode) const {
    switch (mode) {
    case GashaMode::Single: return &button1;
    case GashaMode::Multiple: return &button2;
    case GashaMode::Exhaust: return &button3;
    default: return nullptr;
    }
}

bool GashaData::CheckOpenGashaTime(const GashaDataList& openGashaDatas, const GashaDataList& baseGashaDatas,
                                   Callback<void()> reloadCallback) {
    const int now = TimeManager::GetNowUtcTime();
    const auto hasOpened = [now](const auto& gasha) { return gasha->releaseUtcTime <= now; };
    const auto hasClosed = [now](const auto& gasha) {
        // A gacha with the permanent expiry time is never taken as closed, whatever its release
        // time.
        return gasha->expireUtcTime != TimeManager::PermanentTime &&
               !TimeManager::IsOpen(now, gasha->releaseUtcTime, gasha->expireUtcTime);
    };
    // Two empty lists change nothing and give false. However many gachas have changed, the
    // callback runs once.
    if (std::ranges::none_of(openGashaDatas, hasOpened) && std::ranges::none_of(baseGashaDatas, hasClosed)) {
        return false;
    }
    reloadCallback();
    return true;
}

bool GashaData::CheckOpenGashaTime(const GashaDataList& gashaDatas, Callback<void()> reloadCallback) {
    // With the first list empty only closings are looked for.
    return CheckOpenGashaTime({}, gashaDatas, std::move(reloadCallback));
}

} // namespace drevan

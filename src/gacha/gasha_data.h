#pragma once

#include "engine/core/callback.h"
#include "engine/core/schema.h"

namespace drevan {

ENUM(GashaType, Friend = 1, Premium, Event, TicketNormal, TicketSpecial, Tutorial, Attachment, Special, Order, Fes,
     Beginner, Comeback, Max);
/// The three draw buttons; `Exhaust` is the one in the centre.
ENUM(GashaMode, Single = 1, Multiple, Exhaust, Max);
/// What a draw is paid with. The numbers are those of `ItemKind`.
ENUM(GashaCategory, None, Friend = 3, Credit, Jewel, Item = 7, PurchaseJewel = 12, Max);
/// How a draw button is labelled.
ENUM(GashaButtonCategory, Single = 1, Multi, OneDay);
ENUM(GashaItemType, Unit = 1, Attachment, Max);

/// Something that a gacha features.
struct GashaPickup {
    int displayOrder = 0;
    GashaItemType itemCategory = {};
    int itemId = 0;
    RECORD(GashaPickup);
};

/// The terms of one draw button.
struct GashaButtonData {
    GashaButtonCategory gachaButtonCategory = {};
    int totalDrawLimit = 0;
    int gachaDrawId = 0;
    /// 0 hides the button; -1 is as many as can be paid for, up to ten.
    int drawNum = 0;
    /// Draws left; -1 for no limit.
    int lastDrawLimit = -1;
    GashaCategory spendItemCategory = GashaCategory::None;
    int spendItemId = 0;
    int spendItemCount = 0;
};

struct GashaData;
using GashaDataList = std::vector<std::shared_ptr<GashaData>>;

/// One gacha on offer.
struct GashaData {
    /// Null for what is no button.
    const GashaButtonData* button(GashaMode mode) const;

    /// Reloads, and says so, when one of the gachas that were not open yet has opened or one of the others has closed.
    static bool CheckOpenGashaTime(const GashaDataList& openGashaDatas, const GashaDataList& baseGashaDatas,
                                   Callback<void()> reloadCallback);
    static bool CheckOpenGashaTime(const GashaDataList& gashaDatas, Callback<void()> reloadCallback);

    int no = 0;
    int type = 0;
    GashaType category = {};
    std::string name;
    int isNowEvent = 0;
    int isDone = 0;
    std::string marqueeText;
    std::string eventText;
    /// "1" mirrors the information picture.
    std::string eventTarget;
    std::string bannerURL;
    std::string promotionBannerURL;
    /// On the wire each member carries its button's number: "drawNum1".
    GashaButtonData button1;
    GashaButtonData button2;
    GashaButtonData button3;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    std::vector<GashaPickup> pickups;
    RECORD(GashaData);
};

/// One result of a draw.
struct GachaItem {
    GashaItemType itemCategory = {};
    int itemId = 0;
    int itemLevel = 0;
    // The client works these out. The index is into the answer's units, and -1 for none.
    bool isNew = false;
    int itemIndex = 0;
    RECORD(GachaItem);
};

/// A message that follows a draw.
struct GachaBonus {
    std::string subject;
    /// A backslash and an n stand for a line break.
    std::string body;
    RECORD(GachaBonus);
};

/// What the gacha pages hand to the draw scene.
struct GashaInfo {
    std::vector<GachaItem> gashaResultDataList;
    GashaType gashaCategory = {};
    /// The server asks for a store review after the draw.
    bool isTransitReview = false;
};

} // namespace drevan

/*
 * Fills one banner of the catalog from a gacha and reports a tap with that gacha's number. The
 * catalog hands the same item different gachas over time, so SetData shows or hides the optional
 * parts on every call instead of relying on their earlier state.
 */
#include "gacha/catalog/gasha_catalog_item.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/loaders/banner_utill.h"
#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

SCHEMA(GashaCatalogItem, FIELDS(_bannerImage, _periodObj, _periodText, _frameAnim, _typeImage, _typeText, _pickupImage),
       HANDLERS(OnClick));

namespace {

// `sprite` is the number put into TypeTextureBaseName, padded to two digits: 7 gives
// "badge_gasha_07". 0 stands for no badge.
struct TypeBadge {
    const char* key;
    int sprite;
};

// Tutorial and Attachment fall to the default and get neither badge nor text. `key` is never null,
// so SetData can test its first character.
TypeBadge TypeOf(GashaType category) {
    switch (category) {
    case GashaType::Friend: return {"HO_TEA_FRD_01", 11};
    case GashaType::Premium: return {"HO_GSA_39", 8};
    case GashaType::Event: return {"HO_EVE_01", 10};
    case GashaType::TicketNormal:
    case GashaType::TicketSpecial: return {"HO_GSA_40", 7};
    case GashaType::Special: return {"HO_SHP_SPC_01", 9};
    case GashaType::Order: return {"HO_TEA_CLS_TAB_02", 12};
    case GashaType::Fes: return {"HO_SHP_SPC_09", 9};
    case GashaType::Beginner: return {"HO_GSA_43", 14};
    case GashaType::Comeback: return {"HO_GSA_44", 14};
    default: return {"", 0};
    }
}

// A kind not named here gets the frame, whereas TypeOf gives such a kind no badge.
bool HasFrame(GashaType category) {
    switch (category) {
    case GashaType::Friend:
    case GashaType::Premium:
    case GashaType::TicketNormal:
    case GashaType::TicketSpecial:
    case GashaType::Tutorial:
    case GashaType::Attachment:
    case GashaType::Order: return false;
    default: return true;
    }
}

} // namespace

void GashaCatalogItem::SetData(std::shared_ptr<GashaData> data, std::shared_ptr<Texture> pickupTexture,
                               Callback<void(int)> selectCallback) {
    _data = std::move(data);
    _pickupTexture = std::move(pickupTexture);
    // Read through `_data`, as the parameter has been moved from. The gacha must not be null.
    const GashaData& gasha = *_data;
    if (ManagerHub().bannerUtill->IsLoaded(gasha.bannerURL)) {
        _bannerImage->SetTexture(ManagerHub().bannerUtill->TryGetValue(gasha.bannerURL));
    } else {
        LoaderHub().PutImageFromUrl(gasha.bannerURL, _bannerImage, [] {});
    }
    const bool permanent = gasha.expireUtcTime == TimeManager::PermanentTime;
    _periodObj->SetActive(!permanent);
    // The remaining time is worked out once per call; this class does not count it down
    // afterwards.
    if (!permanent) {
        _periodText->SetText(TimeUtil::GetUntilTimeString(TimeManager::CalcTimeDifference(gasha.expireUtcTime)));
    }
    const TypeBadge type = TypeOf(gasha.category);
    _typeImage->object().SetActive(type.sprite != 0);
    if (type.sprite != 0) {
        LoadGashaSprite(Format(TypeTextureBaseName, type.sprite), _typeImage);
    }
    _typeText->SetText(type.key[0] ? Localize(type.key) : std::string());
    _frameAnim->SetActive(HasFrame(gasha.category));
    // Without a picture the image is hidden, so a reused item does not show the one of its
    // previous gacha.
    _pickupImage->object().SetActive(bool(_pickupTexture));
    if (_pickupTexture) {
        _pickupImage->SetTexture(_pickupTexture);
    }
    _selectCallback = std::move(selectCallback);
}

void GashaCatalogItem::OnClick() {
    Sound().PlaySeOk();
    // Called through a copy, because the callback may lead to SetData on this item, which replaces
    // the member while it runs.
    const auto select = _selectCallback;
    select(_data ? _data->no : 0);
}

} // namespace drevan

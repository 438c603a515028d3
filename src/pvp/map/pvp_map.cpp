/*
 * Drives the PvP map screen: campaign icons shown one after another, the area map with its texts,
 * and the end of the build-up production. The icon rotation keeps itself going, since each
 * finished animation hides its icon and starts the next. Area ids count from 1, while the map
 * objects are indexed from 0.
 */
#include "pvp/map/pvp_map.h"

#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_pvp.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/color_animations.h"

namespace drevan {

SCHEMA(PvPCampaignIconManager, FIELDS(_icons, _iconIds, _anim, _bg));
SCHEMA(PvPMapManager::SelectObj, FIELDS(objs));
SCHEMA(PvPMapManager, FIELDS(_mapObjs, _playerObjs, _selectObjs),
       OPTIONAL_FIELDS(_currentAreaKu, _currentAreaNum, _currentAreaMessage, _currentAreaText, _currentEffectText));
SCHEMA(PvPBuildupAnimController);

// Campaign icons.

void PvPCampaignIconManager::SetData(const PvpData* currentPvP) {
    // Everything is cleared and hidden first, so a season without running campaigns ends with
    // neither icons nor background.
    _dispIconIndexList.clear();
    for (const Ref<SceneObject>& icon : _icons) {
        icon->SetActive(false);
    }
    _bg->SetActive(false);
    if (!currentPvP || currentPvP->campaigns.empty()) {
        return;
    }
    for (const PvpData::Campaigns& campaign : currentPvP->campaigns) {
        if (PvPDataInfo::IsCurrentCampaign(campaign)) {
            RegisterCampaignIndex(campaign.pvpCampaignIdList);
        }
    }
    if (!_dispIconIndexList.empty()) {
        _bg->SetActive(true);
        _currentListIndex = 0;
        DispIcon();
    }
}

void PvPCampaignIconManager::RegisterCampaignIndex(const std::vector<int>& campaignIds) {
    for (const int id : campaignIds) {
        // Icons and ids are paired by index, and the shorter list sets the limit. With `_iconIds`
        // 4, 7, 9 a campaign id 7 adds index 1, once only, even if several campaigns name it.
        for (int j = 0; j < int(_icons.size()) && j < int(_iconIds.size()); ++j) {
            if (_iconIds[size_t(j)] == id && std::ranges::find(_dispIconIndexList, j) == _dispIconIndexList.end()) {
                _dispIconIndexList.push_back(j);
            }
        }
    }
}

void PvPCampaignIconManager::DispIcon() {
    if (_dispIconIndexList.empty()) {
        return;
    }
    _dispIndex = _dispIconIndexList[size_t(_currentListIndex)];
    _icons[size_t(_dispIndex)]->SetActive(true);
    // `HideIcon` is the end callback and calls `DispIcon` again, which makes the rotation endless.
    // The callback is set before each play.
    _anim->SetData(Bind(&PvPCampaignIconManager::HideIcon));
    _anim->Play(false);
}

void PvPCampaignIconManager::HideIcon() {
    _icons[size_t(_dispIndex)]->SetActive(false);
    // Wraps to the start: with three entries position 2 is followed by 0. A single entry goes from
    // 0 to 0, so the same icon plays again.
    _currentListIndex = (_currentListIndex + 1) % int(_dispIconIndexList.size());
    DispIcon();
}

// The map.

void PvPMapManager::SelectObj::Enable(bool enable) const {
    for (const Ref<SceneObject>& obj : objs) {
        if (obj) {
            obj->SetActive(enable);
        }
    }
}

void PvPMapManager::SetData(const Response_pvp_getdata*, int playerAreaId) {
    for (const Ref<SceneObject>& area : _mapObjs) {
        area->SetActive(false);
    }
    for (const Ref<SceneObject>& marker : _playerObjs) {
        marker->SetActive(false);
    }
    for (const SelectObj& group : _selectObjs) {
        group.Enable(false);
    }
    // Area 3 uses `_mapObjs[2]`. An id of 0 gives -1 and fails the range check, as does an id
    // beyond the list, so no blink is started.
    const int index = playerAreaId - 1;
    if (index >= 0 && index < int(_mapObjs.size())) {
        if (const Ref<ColorAnimaiton> blink = _mapObjs[size_t(index)]->GetComponent<ColorAnimaiton>()) {
            blink->SetEnabled(true);
        }
    }
    if (_currentAreaText) {
        _currentAreaText->SetText(std::to_string(playerAreaId));
    }
    if (_currentEffectText) {
        const auto season = PvP().CurrentPvP();
        // The effect text needs a current season, the tables and a row for the area; if one is
        // missing the text is emptied, so no earlier area's text remains.
        const auto area = season && PvPHub().pvpMasterHolder
                              ? PvPHub().pvpMasterHolder->GetAreaInfo(season->pvpId, playerAreaId)
                              : nullptr;
        _currentEffectText->SetText(area ? Localize(area->textTag) : "");
    }
}

void PvPMapManager::SetClosePvP() {
    for (const Ref<SceneObject>& marker : _playerObjs) {
        marker->SetActive(false);
    }
    for (const Ref<SceneObject>& area : _mapObjs) {
        area->SetActive(false);
    }
    // These labels are optional fields of the schema, so each one is tested before it is emptied.
    for (const Ref<Text>& text : {_currentAreaKu, _currentAreaNum, _currentAreaMessage}) {
        if (text) {
            text->SetText("");
        }
    }
}

void PvPMapManager::RefereshAllMapColor() {
    for (const Ref<SceneObject>& area : _mapObjs) {
        if (const Ref<Image> image = area->GetComponent<Image>()) {
            // Opaque white is the neutral tint: the image shows its own colours again, at full
            // alpha.
            image->SetColor(Color(1, 1, 1, 1));
        }
    }
}

// The build-up production.

void PvPBuildupAnimController::Stop() {
    // The end callback runs before the base class stops. It is called through a copy, so it may
    // replace `_endCallBack` while running, and it is not cleared here, so another `Stop` calls it
    // again.
    if (_endCallBack) {
        const auto action = _endCallBack;
        action();
    }
    Super::Stop();
}

} // namespace drevan

/*
 * Builds the strip's text lines from effect ids and loads its banner. Each Set...ResultData method
 * first switches the banner, then stores the ward and the id lists, then calls Init, which
 * rebuilds _bonusTextList from those fields and hands it to the text changer through Restart. The
 * fields must therefore be filled before Init runs. Lines that depend on the invasion are added
 * only while InvasionResultLink says it is held.
 */
#include "results/header/result_invasion_header.h"

#include "data/text/localize.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "results/invasion_result_link.h"
#include "shell/shared_objects_loaders.h"
#include "shell/shared_objects_master_data.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(ResultInvasionHeader, FIELDS(_image, _circleLoading, _pvpImage, _pvpCircleLoading, _invasionBonusTextChanger),
       OPTIONAL_FIELDS(_invasionAreaText));

namespace {

/// A line for each effect of `ids` that acts outside battle.
void AddEffectLines(std::vector<std::string>& lines, const std::vector<int>& ids, std::string_view key) {
    // An id without master data, or whose ability has no outgame info, adds nothing, so a list
    // that is not empty can still yield no lines. The ability's name is localized first and then
    // put into the text of `key`.
    for (const int id : ids) {
        const auto ability = MasterDataHub().masterDataHolder->GetAbilityInfo(id);
        if (ability && ability->parameters.outgameInfo()) {
            lines.push_back(Localize(key, Localize(ability->nameTag)));
        }
    }
}

} // namespace

void ResultInvasionHeader::Init() {
    // The ward text is an optional field of the schema, so a layout may leave it out.
    if (_invasionAreaText) {
        _invasionAreaText->SetText(Localize("HO_INV_COM_07", _wardNum));
    }
    _bonusTextList.clear();
    AddEffectLines(_bonusTextList, _itemEffectIdArray, "HO_INV_HED_07");
    // Item effects are listed either way; the rest needs a held invasion. With one outgame item
    // effect and both other lists empty, a held invasion gives HO_INV_HED_07, HO_INV_HED_04 and
    // HO_INV_HED_05 in that order, and otherwise just the first.
    if (InvasionResultLink::IsHeld()) {
        if (_invasionBonusIdArray.empty()) {
            _bonusTextList.push_back(Localize("HO_INV_HED_04"));
        } else {
            AddEffectLines(_bonusTextList, _invasionBonusIdArray, "HO_INV_HED_01");
        }
        if (!isAreaEffectView) {
            if (_areaEffectIdArray.empty()) {
                _bonusTextList.push_back(Localize("HO_INV_HED_05"));
            } else {
                AddEffectLines(_bonusTextList, _areaEffectIdArray, "HO_INV_HED_02");
            }
        }
    }
    Restart(_bonusTextList);
}

void ResultInvasionHeader::Restart(std::vector<std::string> lines) {
    _invasionBonusTextChanger->SetDate(std::move(lines));
    _invasionBonusTextChanger->UpdateText();
}

void ResultInvasionHeader::ChangeBanner(QuestType questType, const std::string& url) {
    // Set before the load starts, because BannerErrorCallback reads it to find the spinner that
    // belongs to this banner.
    _loadingPvP = questType == QuestType::PvP;
    (_loadingPvP ? _image : _pvpImage)->object().SetActive(false);
    const Ref<RawImage>& image = _loadingPvP ? _pvpImage : _image;
    image->object().SetActive(true);
    LoaderHub().PutImageFromUrl(url, image, Bind(&ResultInvasionHeader::BannerErrorCallback),
                                _loadingPvP ? _pvpCircleLoading : _circleLoading);
}

void ResultInvasionHeader::SetEventResultData(const std::string& bannerUrl, const std::string&, int wardNum,
                                              Ids itemEffectIdArray, Ids invasionBonusIdArray, Ids areaEffectIdArray) {
    ChangeBanner(QuestType::Event, bannerUrl);
    _wardNum = wardNum;
    _itemEffectIdArray = std::move(itemEffectIdArray);
    _invasionBonusIdArray = std::move(invasionBonusIdArray);
    _areaEffectIdArray = std::move(areaEffectIdArray);
    Init();
}

void ResultInvasionHeader::SetPvPResultData(const std::string& bannerUrl, const std::optional<std::string>& areaName,
                                            int wardNum, Ids itemEffectIdArray, Ids invasionBonusIdArray,
                                            Ids areaEffectIdArray) {
    ChangeBanner(QuestType::PvP, bannerUrl);
    _wardNum = wardNum;
    _itemEffectIdArray = std::move(itemEffectIdArray);
    _invasionBonusIdArray = std::move(invasionBonusIdArray);
    _areaEffectIdArray = std::move(areaEffectIdArray);
    // Must precede Init, which then leaves out the area effect lines; the area's name is added
    // below instead.
    isAreaEffectView = true;
    Init();
    if (areaName) {
        _bonusTextList.push_back(Localize("HO_INV_HED_06", *areaName));
    }
    // Init has already started the changer without the area's line, so it is started again with
    // the full list.
    Restart(_bonusTextList);
}

void ResultInvasionHeader::SetRaidResultData(int wardNum, Ids itemEffectIdArray, Ids invasionBonusIdArray,
                                             Ids areaEffectIdArray) {
    DisableBanner();
    _wardNum = wardNum;
    _itemEffectIdArray = std::move(itemEffectIdArray);
    _invasionBonusIdArray = std::move(invasionBonusIdArray);
    _areaEffectIdArray = std::move(areaEffectIdArray);
    Init();
}

void ResultInvasionHeader::SetAreaFightResultData(int wardNum, Ids itemEffectIdArray, Ids invasionBonusIdArray) {
    DisableBanner();
    _wardNum = wardNum;
    _itemEffectIdArray = std::move(itemEffectIdArray);
    _invasionBonusIdArray = std::move(invasionBonusIdArray);
    // This result is given no area effects, so the flag keeps Init from adding a line about them.
    isAreaEffectView = true;
    Init();
}

// Call it after the result data is set, since Init restarts the changer without these lines. They
// go into a copy, not into _bonusTextList, so a second call replaces the first call's lines
// instead of adding to them.
void ResultInvasionHeader::SetPvPWinCountBonusData(const std::vector<std::string>& textList) {
    std::vector<std::string> lines = textList;
    lines.insert(lines.end(), _bonusTextList.begin(), _bonusTextList.end());
    Restart(std::move(lines));
}

void ResultInvasionHeader::DisableBanner() {
    _image->object().SetActive(false);
    _pvpImage->object().SetActive(false);
}

void ResultInvasionHeader::BannerErrorCallback() {
    const Ref<CircleLoading>& spinner = _loadingPvP ? _pvpCircleLoading : _circleLoading;
    if (spinner) {
        spinner->LoadingEnd();
    }
}

} // namespace drevan

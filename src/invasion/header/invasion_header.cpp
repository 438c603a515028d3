/*
 * Builds the header bar of the invasion pages: banner, countdown, status figures, a list of bonus
 * lines and the actions behind its buttons. Each kind of page has its own Set method, which
 * switches the quest type first, then stores what the page needs and has SetData fill in the texts
 * from the shared model. Init clears what the previous type left, but only when the type changes,
 * so the order of these steps counts. From then on OnFrame rewrites the boosts' remaining times
 * and the event's countdown.
 */
#include "invasion/header/invasion_header.h"
#include "invasion/model/event_mode_links.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/boosts/boost_data.h"
#include "invasion/header/inv_header_info.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/server/pvp_data.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/shared_objects_loaders.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_utill.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/abilities/ability_info.h"

namespace drevan {

SCHEMA(InvasionHeader,
       FIELDS(_image, _circleLoading, _pvpImage, _pvpCircleLoading, invasionAreaObj, _invasionBonusTextChanger,
              _eventTopObj, _prologueButton, _epilogueButton, _periodText),
       OPTIONAL_FIELDS(_headerInfo, _invasionAreaText, _worldText, _totalPointObj, _totalPointTitleText,
                       _totalPointText, _totalPointCheckButtonText, _totalPointCheckButton, _invasionAreaButton,
                       _invasionPreparationObj, _invasionPreparationText),
       HANDLERS(OnClickReward, OnClickArea, OnClickPrologue, OnClickEpilogue));

namespace {

void Run(const Callback<void()>& action) {
    if (action) {
        // The callback runs from a copy because it may lead back to a Set method of this header,
        // whose Init empties the member; calling the member directly would then destroy the
        // function while it runs.
        const auto copy = action;
        copy();
    }
}

} // namespace

BoostCategory InvasionHeader::CategoryOf(QuestType questType) {
    switch (questType) {
    case QuestType::PvP: return BoostCategory::Pvp;
    case QuestType::Raid: return BoostCategory::Raid;
    case QuestType::AreaFight: return BoostCategory::AreaFight;
    default: return BoostCategory::EventQuest;
    }
}

void InvasionHeader::SetTeamSelect() {
    ChangeQuestType(QuestType::None);
    SetData();
}

void InvasionHeader::SetEventCatalogData() {
    ChangeQuestType(QuestType::None);
    SetData();
}

void InvasionHeader::SetInvasionData(Callback<void()> rewardCallback) {
    ChangeQuestType(QuestType::None);
    // Stored before SetData, which reads it to decide whether the reward button can be pressed.
    // Init does not reset this callback, so it outlives a change of quest type.
    onClickRewardCallback = std::move(rewardCallback);
    SetData();
    const bool isPreparation = SharedInvasion() && Invasion().IsPreparation();
    if (_invasionPreparationObj) {
        _invasionPreparationObj->SetActive(isPreparation);
    }
    if (_totalPointObj) {
        _totalPointObj->SetActive(!isPreparation);
    }
}

void InvasionHeader::SetEventData(std::shared_ptr<QuestGroupData> groupData, Callback<void()> proCallback,
                                  Callback<void()> epiCallback, Callback<void()> errorCallback) {
    // The type has to change first: Init clears the group, the countdown flag and both story
    // callbacks, so any of them set earlier would be lost.
    ChangeQuestType(QuestType::Event);
    _eventGroup = std::move(groupData);
    _isCountdown = _eventGroup && _eventGroup->IsOpenSuddenEvent();
    if (_isCountdown) {
        UpdateRemainTime();
    } else {
        // Init clears this text only if the type changed, so going from one event to another needs
        // it done here.
        _periodText->SetText("");
    }
    ChangeBanner(QuestType::Event, _eventGroup ? _eventGroup->bannerURL : "", std::move(errorCallback));
    SetData();
    onCallbackPrologue = std::move(proCallback);
    onCallbackEpilogue = std::move(epiCallback);
}

void InvasionHeader::SetNotPvPData(Callback<void()> buttonCallback) {
    ChangeQuestType(QuestType::PvP);
    if (_circleLoading) {
        _circleLoading->LoadingEnd();
    }
    // SetData shows the area button only if this callback is there, so it is assigned before that
    // call, and after ChangeQuestType, whose Init would clear it.
    _buttonCallback = std::move(buttonCallback);
    SetData();
}

void InvasionHeader::SetEnablePvPData(const PvpData& pvpData, Callback<void()> buttonCallback,
                                      Callback<void()> errorCallback) {
    ChangeQuestType(QuestType::PvP);
    ChangeBanner(QuestType::PvP, pvpData.bannerURL, std::move(errorCallback));
    _buttonCallback = std::move(buttonCallback);
    SetData();
    // The area name is added after SetData, which rebuilds the bonus list, and the changer is then
    // given the longer list. Without a link, or a tag for this id and ward, no line is added.
    const auto& info = SharedInvasion();
    const int ward = info ? info->GetSelectedWardNumber() : 0;
    const InvasionPvPLink* pvp = InvasionPvPLink::Get();
    if (const auto area = pvp ? pvp->AreaNameTag(pvpData.pvpId, ward) : std::nullopt) {
        _bonusTextList.push_back(Localize("HO_INV_HED_06", Localize(*area)));
        _invasionBonusTextChanger->SetDate(_bonusTextList);
        _invasionBonusTextChanger->UpdateText();
    }
}

// The raid boss's page shows the raid's banner large in its own body, so the bar shows none.
void InvasionHeader::SetRaidData(const RaidData*, Callback<void()> buttonCallback, Callback<void()>) {
    ChangeQuestType(QuestType::Raid);
    _buttonCallback = std::move(buttonCallback);
    SetData();
}

void InvasionHeader::SetAreaFightData(const AreaFightData*, Callback<void()> buttonCallback) {
    ChangeQuestType(QuestType::AreaFight);
    _buttonCallback = std::move(buttonCallback);
    SetData();
}

void InvasionHeader::ChangeQuestType(QuestType questType) {
    if (questType != _questType) {
        _questType = questType;
        Init();
    }
}

void InvasionHeader::Init() {
    _eventGroup = nullptr;
    _isCountdown = false;
    _effectItemData.clear();
    _effectTextList.clear();
    _effectTextIndex.clear();
    _bonusTextList.clear();
    // The range relies on the order of QuestType: types from Event to AreaFight show this object,
    // and SetData rebuilds the bonus lines only while it is active.
    invasionAreaObj->SetActive(_questType >= QuestType::Event && _questType <= QuestType::AreaFight);
    _image->object().SetActive(false);
    _pvpImage->object().SetActive(false);
    _eventTopObj->SetActive(_questType == QuestType::Event);
    _buttonCallback = nullptr;
    onCallbackPrologue = nullptr;
    onCallbackEpilogue = nullptr;
    _periodText->SetText("");
}

void InvasionHeader::ChangeBanner(QuestType questType, const std::string& url, Callback<void()> errorCallback) {
    const bool isPvP = questType == QuestType::PvP;
    // Init hides both images, so this has to follow it. Exactly one is then shown, and the load is
    // given the loading circle that belongs to it.
    _image->object().SetActive(!isPvP);
    _pvpImage->object().SetActive(isPvP);
    LoaderHub().PutImageFromUrl(url, isPvP ? _pvpImage : _image, std::move(errorCallback),
                                isPvP ? _pvpCircleLoading : _circleLoading);
}

void InvasionHeader::SetData() {
    const auto& info = SharedInvasion();
    if (!info) {
        return;
    }
    const auto ward = info->GetSelectedWardData();
    if (_headerInfo) {
        _headerInfo->SetImageState(info->GetAffiliation());
        _headerInfo->SetNotPreparationImage(info->IsPreparation());
        _headerInfo->SetPeriod(info->GetNowInvShcedule());
        _headerInfo->SetCount(info->GetAdvantageCount());
        _headerInfo->SetBonus(info->GetBonusLevel());
    }
    if (_invasionAreaText) {
        _invasionAreaText->SetText(Localize("HO_INV_COM_07", ward ? ward->wardNumber : 0));
    }
    if (_worldText) {
        _worldText->SetText(std::to_string(info->invasionData.world));
    }
    if (_totalPointTitleText) {
        // The point value and the check label are filled only if the title exists, since their
        // tests sit inside its own.
        _totalPointTitleText->SetText(Localize("HO_DIS_66"));
        if (_totalPointText) {
            _totalPointText->SetText(Localize("HO_RNK_21", info->invasionPoint));
        }
        if (_totalPointCheckButtonText) {
            _totalPointCheckButtonText->SetText(Localize("HO_INV_COM_32"));
        }
    }
    if (_totalPointCheckButton) {
        // These are the two conditions on which OnClickReward acts, so the two places should
        // change together.
        _totalPointCheckButton->SetInteractable(bool(onClickRewardCallback) || info->IsValidTargetRankingInvasionId());
    }
    if (invasionAreaObj->activeInHierarchy()) {
        _bonusTextList.clear();
        _effectItemData.clear();
        _effectTextList.clear();
        _effectTextIndex.clear();
        AddBoostTexts();
        AddEffectTexts();
    }
    // The list handed over here starts with the bonus lines themselves, so an offset set by
    // SetPvPWinCountBonusData no longer applies.
    _effectTextOffset = 0;
    _invasionBonusTextChanger->SetDate(_bonusTextList);
    _invasionBonusTextChanger->UpdateText();
    if (_invasionPreparationText) {
        _invasionPreparationText->SetText(
            Format("{0}{1}", Localize("HO_INV_JOI_10"), info->GetNextInvSchedule().GetReleaseRemainingDate()));
    }
    if (_invasionAreaButton) {
        _invasionAreaButton->SetActive(bool(_buttonCallback));
    }
}

void InvasionHeader::AddBoostTexts() {
    if (_questType == QuestType::None) {
        return;
    }
    category = CategoryOf(_questType);
    for (const auto& boost : Invasion().GetUsedBoostDatas(category)) {
        if (!boost || !boost->IsEnable()) {
            continue;
        }
        const std::string name = boost->abilityInfo ? Localize(boost->abilityInfo->nameTag) : "";
        // Passing "{0}" as the last argument puts a placeholder back into the localized text, so
        // UpdateEffectItem can fill in a new time each frame without localizing again.
        std::string text = Localize("HO_INV_HED_09", name, "{0}");
        _effectItemData.push_back(boost);
        // The index is taken before the line is pushed, so it names that line: two boosts on an
        // empty list get 0 and 1. The three effect lists grow together and share one position per
        // boost.
        _effectTextIndex.push_back(int(_bonusTextList.size()));
        _bonusTextList.push_back(Format(text, InvasionInfo::GetConvertedRemainingTime(boost->expireTime, true, false)));
        _effectTextList.push_back(std::move(text));
    }
}

void InvasionHeader::AddEffectTexts() {
    const InvasionInfo& info = Invasion();
    if (info.IsPreparation()) {
        return;
    }
    for (const auto& effect : info.GetInvasionBonus()) {
        _bonusTextList.push_back(Localize("HO_INV_HED_01", effect ? Localize(effect->nameTag) : ""));
    }
    // With no bonus in force one fixed line takes their place; an open area effect without a text
    // gets a fixed line likewise.
    if (info.GetInvasionBonus().empty()) {
        _bonusTextList.push_back(Localize("HO_INV_HED_04"));
    }
    if (IsOpenAreaEffect()) {
        const auto ward = info.GetSelectedWardData();
        const std::string areaEffect = ward ? ward->GetAreaEffectText() : "";
        _bonusTextList.push_back(areaEffect.empty() ? Localize("HO_INV_HED_05")
                                                    : Localize("HO_INV_HED_02", areaEffect));
    }
}

void InvasionHeader::SetEventButtonActive(bool prologue, bool epilogue) {
    _prologueButton->object().SetActive(prologue);
    _epilogueButton->object().SetActive(epilogue);
}

void InvasionHeader::SetPvPWinCountBonusData(const std::vector<std::string>& textList) {
    std::vector<std::string> lines = textList;
    lines.insert(lines.end(), _bonusTextList.begin(), _bonusTextList.end());
    // The boosts' indices count from the start of _bonusTextList, so they must be shifted by the
    // lines put in front: with 2 lines in textList, the boost at index 0 is at 2 in the changer.
    // Call this after SetData, which resets the offset to 0 and hands over the list without these
    // lines.
    _effectTextOffset = int(textList.size());
    _invasionBonusTextChanger->SetDate(std::move(lines));
    _invasionBonusTextChanger->UpdateText();
}

void InvasionHeader::OnClickReward() {
    Sound().PlaySeOk();
    if (onClickRewardCallback) {
        Run(onClickRewardCallback);
        return;
    }
    // Beside the points stand the rewards that they reach, of the event whose rankings are open.
    if (InvasionNavigator::IsExist() && SharedInvasion() && Invasion().IsValidTargetRankingInvasionId()) {
        if (const Ref<InvasionScene> scene = InvasionNavigator::Instance().GetInvasionScene()) {
            scene->GetInvasionContents()->OpenReachedRewardWindow();
        }
    }
}

void InvasionHeader::OnClickArea() {
    Run(_buttonCallback);
}

void InvasionHeader::OnClickPrologue() {
    Run(onCallbackPrologue);
}

void InvasionHeader::OnClickEpilogue() {
    Run(onCallbackEpilogue);
}

void InvasionHeader::OnFrame() {
    UpdateEffectItem();
    if (_isCountdown) {
        UpdateRemainTime();
    }
}

void InvasionHeader::UpdateEffectItem() {
    for (size_t i = 0; i < _effectItemData.size(); ++i) {
        const auto& boost = _effectItemData[i];
        if (!boost->IsEnable()) {
            // SetData may clear and refill the lists this loop indexes, so the pass ends here.
            // AddBoostTexts leaves a boost that is no longer enabled out of the new ones.
            SetData();
            return;
        }
        _invasionBonusTextChanger->UpdateData(
            _effectTextOffset + _effectTextIndex[i],
            Format(_effectTextList[i], InvasionInfo::GetConvertedRemainingTime(boost->expireTime, true, false)));
    }
}

void InvasionHeader::UpdateRemainTime() {
    if (!_eventGroup || _eventGroup->questDetails.empty()) {
        _periodText->SetText("");
        return;
    }
    const DateTime end = QuestUtill::GetEventExpireTime(*_eventGroup->questDetails.front(), TimeManager::GetNowTime());
    // The end is a local time and has to be converted before the current time is subtracted: an
    // end of 1000 after conversion, with 400 as now, leaves 600. The text is blank once the
    // difference reaches 0, and for a permanent event.
    const int64_t left = int64_t{TimeManager::LocalToUtc(end)} - TimeManager::GetNowTime();
    if (left <= 0 || QuestUtill::IsPermanentDateTime(end)) {
        _periodText->SetText("");
        return;
    }
    _periodText->SetText(
        Localize("HO_INV_HED_08", TimeUtil::GetRemainTimeString(int(left), TimeUtil::TimeStringFlag::All, true)));
}

} // namespace drevan

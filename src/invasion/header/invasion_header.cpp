#include "invasion/header/invasion_header.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/loaders/circle_loading.h"
#include "battle/conditions/ability_info.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_utill.h"
#include "ui/widgets/text_fade_changer.h"

namespace drevan {

SCHEMA(InvasionHeader,
       FIELDS(_image, _circleLoading, invasionAreaObj, _invasionBonusTextChanger, _eventTopObj, _prologueButton,
              _epilogueButton, _periodText),
       OPTIONAL_FIELDS(_invasionAreaText, _totalPointTitleText, _totalPointText),
       HANDLERS(OnClickPrologue, OnClickEpilogue));

void InvasionHeader::SetEventCatalogData() {
    ChangeQuestType(QuestType::None);
    SetData();
}

void InvasionHeader::SetEventData(std::shared_ptr<QuestGroupData> groupData, Callback<void()> proCallback,
                                  Callback<void()> epiCallback, Callback<void()> errorCallback) {
    ChangeQuestType(QuestType::Event);
    _eventGroup = std::move(groupData);
    _isCountdown = _eventGroup && _eventGroup->IsOpenSuddenEvent();
    if (_isCountdown) {
        UpdateRemainTime();
    } else {
        _periodText->SetText("");
    }
    _image->object().SetActive(true);
    Hub().PutImageFromUrl(_eventGroup ? _eventGroup->bannerURL : "", _image, std::move(errorCallback), _circleLoading);
    SetData();
    onCallbackPrologue = std::move(proCallback);
    onCallbackEpilogue = std::move(epiCallback);
}

void InvasionHeader::SetEventButtonActive(bool prologue, bool epilogue) {
    _prologueButton->object().SetActive(prologue);
    _epilogueButton->object().SetActive(epilogue);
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
    invasionAreaObj->SetActive(_questType >= QuestType::Event && _questType <= QuestType::AreaFight);
    _image->object().SetActive(false);
    _eventTopObj->SetActive(_questType == QuestType::Event);
    onCallbackPrologue = nullptr;
    onCallbackEpilogue = nullptr;
    _periodText->SetText("");
}

void InvasionHeader::SetData() {
    const auto& info = Hub().invasionInfo;
    if (!info) {
        return;
    }
    const auto ward = info->GetSelectedWardData();
    if (_invasionAreaText) {
        _invasionAreaText->SetText(Localize("HO_INV_COM_07", ward ? ward->wardNumber : 0));
    }
    if (_totalPointTitleText && _totalPointText) {
        _totalPointTitleText->SetText(Localize("HO_DIS_66"));
        _totalPointText->SetText(Localize("HO_RNK_21", info->invasionPoint));
    }
    if (invasionAreaObj->activeInHierarchy()) {
        _bonusTextList.clear();
        // TODO(invasion): the boosts in use, each with its countdown, ahead of the event's effects.
        if (!info->IsPreparation()) {
            for (const auto& effect : info->GetInvasionBonus()) {
                _bonusTextList.push_back(Localize("HO_INV_HED_01", Localize(effect->nameTag)));
            }
            if (info->GetInvasionBonus().empty()) {
                _bonusTextList.push_back(Localize("HO_INV_HED_04"));
            }
            const std::string areaEffect = ward ? ward->GetAreaEffectText() : "";
            _bonusTextList.push_back(areaEffect.empty() ? Localize("HO_INV_HED_05")
                                                        : Localize("HO_INV_HED_02", areaEffect));
        }
    }
    _invasionBonusTextChanger->SetDate(_bonusTextList);
    _invasionBonusTextChanger->UpdateText();
}

void InvasionHeader::OnClickPrologue() {
    if (onCallbackPrologue) {
        const auto callback = onCallbackPrologue;
        callback();
    }
}

void InvasionHeader::OnClickEpilogue() {
    if (onCallbackEpilogue) {
        const auto callback = onCallbackEpilogue;
        callback();
    }
}

void InvasionHeader::OnFrame() {
    if (_isCountdown) {
        UpdateRemainTime();
    }
}

void InvasionHeader::UpdateRemainTime() {
    if (!_eventGroup || _eventGroup->questDetails.empty()) {
        _periodText->SetText("");
        return;
    }
    const DateTime end = QuestUtill::GetEventExpireTime(*_eventGroup->questDetails.front(), TimeManager::GetNowTime());
    const int64_t left = end.ToUnixTime() - TimeManager::CalcTimeDifference(TimeManager::GetNowTime()).ToUnixTime();
    if (left <= 0 || QuestUtill::IsPermanentDateTime(end)) {
        _periodText->SetText("");
        return;
    }
    _periodText->SetText(
        Localize("HO_INV_HED_08", TimeUtil::GetRemainTimeString(int(left), TimeUtil::TimeStringFlag::All, true)));
}

} // namespace drevan

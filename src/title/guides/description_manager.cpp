/*
 * Chooses the guide pop-up or tutorial a page should show, shows it and records that it was seen.
 * A page asks through PlayDescriptionDisplayEvent, which prefers a due sequence record to a single
 * one and then goes to Show, directly or after a question through Ask. Singles are marked in the
 * save data, while sequence records are reported to the server, whose list is mirrored in
 * _serverViewedDescriptionData. While _playingDescriptionData or _tutorialConfirmDialog is set,
 * further page requests are declined.
 */
#include "title/guides/description_manager.h"

#include <set>

#include "api/user_auth_info.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "battle/flow/battle_info.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/collections.h"
#include "engine/core/strings.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_calls.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_guides.h"
#include "title/tutorial/tutorial_confirm_dialog.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/guides/help_dialog.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "ui/widgets/set_canvas_bounds.h"

namespace drevan {

SCHEMA(DescriptionManager);

namespace {

using Data = DescriptionDisplayData;
using CollectionsExtensions::IndexOf;

/// None unless the selected ward's open event is a PvP one.
std::optional<bool> SelectedWardHasPvP() {
    const InvasionInfo& invasion = Invasion();
    const auto ward = invasion.GetSelectedWardData();
    if (!ward || ward->openEventType != EventCategory::PvPEvent) {
        return std::nullopt;
    }
    // Only the first event id is looked at, and a ward without one counts as having no PvP.
    return !ward->eventId.empty() && invasion.GetPVP(ward->eventId.front());
}

bool IsCheckTrigger(const DescriptionDisplayPageData::DescriptionTriggerData& data) {
    using enum DescriptionDisplayPageData::DescriptionTrigger;
    // The value to match is text, so the game's state is turned into text and compared exactly:
    // quest 120 matches "120" but not "0120".
    switch (data.trigger) {
    case None: return true;
    case AppVer: return QvApi::APP_Ver() == data.value;
    case QuestId: return std::to_string(CurrentBattle().questId) == data.value;
    case InvasionStatus: return EnumName(Invasion().GetInvasionStatus()) == data.value;
    // A ward whose open event is not a PvP one matches neither true nor false, because
    // SelectedWardHasPvP then returns none.
    case PvPStatus: return ParseBool(data.value) && ParseBool(data.value) == SelectedWardHasPvP();
    }
    return false;
}

bool IsCheckDiscriptionData(TransitMode transitMode, const Data& data, bool isSequence) {
    return data.enabled && data.IsSequence() == isSequence && data.isTransitMode(transitMode) &&
           !SaveData::Get().GetDescriptionPopup(data.id) && IsCheckTrigger(data.pageData.desctiptionTrigger);
}

bool IsEventOpen(Data::OpenCheckType event) {
    switch (event) {
    case Data::OpenCheckType::Raid: return Invasion().IsOpenRaid();
    case Data::OpenCheckType::Pvp: return Invasion().IsOpenPVP();
    case Data::OpenCheckType::AreaFight: return Invasion().IsOpenAreaFight();
    // A record tied to none of these events is not held back.
    default: return true;
    }
}

void OpenDescriptionDialog(const Data& data, bool isCloseImmediate, Callback<void()> onClosed) {
    const auto dialog = FeatureDialogs::CreateDescriptionDialog<HelpDialog>(data);
    dialog->SetEnableCloseImmediate(isCloseImmediate);
    dialog->SetHelpCloseCallback(std::move(onClosed));
}

void RecallHomePopups() {
    if (PageNavigator::IsExist()) {
        GuideHub().RecallDescriptionPopups(PageNavigator::Instance().transitMode());
    }
}

} // namespace

Routine DescriptionManager::LoadDescriptionDataList() {
    co_await AssetBundleLoadManager::LoadAsset<DescriptionDisplayAsset>(
        "descriptiondata", "DescriptionDisplay", Bind([this](std::shared_ptr<DescriptionDisplayAsset> asset) {
            // A failed load leaves the list unset, and IsPlayable then stays false, so page
            // requests are declined.
            if (asset) {
                SetDescriptionDataList(asset->list);
            }
        }));
}

void DescriptionManager::SetDescriptionDataList(std::vector<Data> list) {
    // Filtered once here, so the searches below need not ask about the distribution again.
    std::erase_if(list, [](const Data& data) { return !data.IsDistribution(LocalizedDefine::GetDistributionID()); });
    _datalist = std::move(list);
}

// A view into _datalist: it and the pointers the searches return hold only until
// SetDescriptionDataList replaces the list. An unset list reads as empty.
std::span<const Data> DescriptionManager::records() const {
    return _datalist ? std::span(*_datalist) : std::span<const Data>();
}

bool DescriptionManager::IsPlayable() const {
    return _datalist && !IsTutorialUser() && GameManager::Instance().IsPlayableGameStatus();
}

bool DescriptionManager::CheckDescriptionId() const {
    // The first test has to stay in front, since the others read through _playingDescriptionData.
    return IsTutorialFromDescription() && _playingDescriptionData->enabled &&
           _playingDescriptionData->functionId == Data::FunctionId::Tutorial;
}

// The first match in list order wins; singles have no ranking by sequenceId.
const Data* DescriptionManager::FindSingle(TransitMode transitMode) const {
    for (const Data& data : records()) {
        if (IsCheckDiscriptionData(transitMode, data, false)) {
            return &data;
        }
    }
    return nullptr;
}

const Data* DescriptionManager::GetPlayableSequenceDescriptionData(TransitMode transitMode) const {
    const Data* first = nullptr;
    for (const Data& data : records()) {
        const bool isDue = IsCheckDiscriptionData(transitMode, data, true) &&
                           IndexOf(_serverViewedDescriptionData, data.id) < 0 && IsEventOpen(data.openCheckType);
        // The lowest sequenceId wins, and the strict comparison keeps the earlier record on a tie:
        // of 30, 10, 10 the second is chosen.
        if (isDue && (!first || data.sequenceId < first->sequenceId)) {
            first = &data;
        }
    }
    return first;
}

std::vector<const Data*> DescriptionManager::GetSameSequenceDataList(const Data& data) const {
    std::vector<const Data*> members;
    for (const Data& other : records()) {
        // Records form a sequence when their lists of transit modes are equal. Those already seen
        // are kept, so that numbering and grouping do not shift as the player advances.
        if (other.enabled && other.IsSequence() && other.pageData.transitModeList == data.pageData.transitModeList) {
            members.push_back(&other);
        }
    }
    return members;
}

std::vector<const Data*> DescriptionManager::GetSamePlayGroupData(const Data& data) const {
    auto members = GetSameSequenceDataList(data);
    std::erase_if(members, [&](const Data* other) { return other->playGroupId != data.playGroupId; });
    return members;
}

// A play group is asked about once, at its lowest member: with sequence ids 10, 20 and 30 in one
// group only 10 asks, and the others play without a question.
bool DescriptionManager::NeedsAsking(const Data& data) const {
    const auto comesEarlier = [&](const Data* other) { return other->sequenceId < data.sequenceId; };
    return data.IsSkip() && !(data.IsPlayGroup() && std::ranges::any_of(GetSamePlayGroupData(data), comesEarlier));
}

DescriptionManager::PageNumber DescriptionManager::GetPageNumber(const Data& data) const {
    if (!data.IsSequence()) {
        return {};
    }
    // A question is about a play group, or about one record outside any.
    std::set<std::pair<int, const Data*>> questions;
    std::set<std::pair<int, const Data*>> earlier;
    for (const Data* member : GetSameSequenceDataList(data)) {
        if (member->IsSkip()) {
            // The null pointer makes all members of a play group one entry, while a record outside
            // any group is told apart by its own address.
            const std::pair question(member->playGroupId, member->IsPlayGroup() ? nullptr : member);
            questions.insert(question);
            if (member->sequenceId < data.sequenceId) {
                earlier.insert(question);
            }
        }
    }
    // With skippable records 10 and 20 in one group and 30 outside any, there are two questions;
    // for 30 the group came earlier, which gives 2 of 2.
    return {1 + int(earlier.size()), int(questions.size())};
}

// The finish callback is called when nothing is due. The declined one is called when the request
// cannot be served now, or when a tutorial, a question or a sequence pop-up takes over.
void DescriptionManager::PlayDescriptionDisplayEvent(TransitMode transitMode, Callback<void()> onFinishDescription,
                                                     Callback<void()> onDeclined) {
    if (_playingDescriptionData || _tutorialConfirmDialog || !IsPlayable()) {
        onDeclined();
        return;
    }
    const Data* due = GetPlayableSequenceDescriptionData(transitMode);
    due = due ? due : FindSingle(transitMode);
    if (!due) {
        onFinishDescription();
    } else if (!NeedsAsking(*due)) {
        Show(*due, transitMode, onFinishDescription, onDeclined);
    } else {
        if (GuideHub().tutorialManager->IsExistTutorialData(due->tutorialId + 1)) {
            // The record is copied into the callbacks because the answer comes after this call has
            // returned, when the pointer may no longer hold.
            const auto play = Bind([this, data = *due, transitMode] { Show(data, transitMode, nullptr, nullptr); });
            // Saying no to playing leads to a second question. Yes there reports the record, with
            // its whole play group, as seen; no reports nothing, so the record stays due.
            const auto offerSkip = Bind([this, data = *due] {
                Ask(data, "TUTORIAL_9999_INV02", Bind([this, data] { RequestInvasionTutorialFinish(data, true); }),
                    RecallHomePopups);
            });
            Ask(*due, "TUTORIAL_9999_INV01", play, offerSkip);
        }
        // Whatever the answer, nothing comes back to the page.
        onDeclined();
    }
}

// Opens a record by id whatever its page, trigger or seen mark, and marks nothing itself. An
// unknown or disabled id opens nothing.
void DescriptionManager::PlayDescriptionDisplayEvent(int id, bool isCloseImmediate) {
    const auto all = records();
    const auto found = std::ranges::find_if(all, [id](const Data& data) { return data.id == id && data.enabled; });
    if (found != all.end()) {
        OpenDescriptionDialog(*found, isCloseImmediate, nullptr);
    }
}

void DescriptionManager::Ask(const Data& data, std::string_view questionKey, Callback<void()> onYes,
                             Callback<void()> onNo) {
    const auto closeThen = [this](Callback<void()> action) {
        return Bind([this, action] {
            // The member is emptied before the action runs, because the action may itself call Ask
            // and store the next dialog there.
            std::exchange(_tutorialConfirmDialog, nullptr)->ReleaseDialog();
            action();
        });
    };
    const auto [position, count] = GetPageNumber(data);
    _tutorialConfirmDialog = DialogManager::CreateTutorialConfirmDialog(SetCanvasBounds::RenderMode::StretchSafeArea);
    _tutorialConfirmDialog->CreateDialog(Localize("TUTORIAL_9999_INV03", position, count),
                                         Localize(questionKey, Localize(data.categoryLangId)), closeThen(onYes),
                                         closeThen(onNo));
}

void DescriptionManager::Show(const Data& data, TransitMode transitMode, Callback<void()> callback,
                              Callback<void()> onDeclined) {
    _playingDescriptionData = data;
    // A record's tutorial number is one below the manager's: 4 in the record is tutorial 5.
    GuideHub().tutorialManager->SetTutorialID(data.tutorialId + 1);
    if (!data.IsSequence()) {
        // Marked on showing rather than on closing, so FindSingle does not choose it again.
        SaveData::Get().SetDescriptionPopup(data.id);
    }
    // A negative number means a plain help dialog instead of a tutorial.
    if (data.tutorialId >= 0) {
        StartRoutine(StartTutorial(data));
        onDeclined();
        return;
    }
    OpenDescriptionDialog(data, false, Bind([this, data, transitMode, callback, onDeclined] {
                              // Only the server remembers a sequence's pop-ups: unreported, this one would be chosen
                              // again for ever.
                              if (data.IsSequence()) {
                                  RequestInvasionTutorialFinish(data, false);
                                  onDeclined();
                              } else {
                                  PlayDescriptionDisplayEvent(transitMode, callback, onDeclined);
                              }
                          }));
}

// The record is taken by value, since the routine goes on after its caller has returned and a
// reference might not last.
Routine DescriptionManager::StartTutorial(Data data) {
    // Input is off while the data loads and comes back before the tutorial starts.
    GameManager::Instance().SetEventSystem(false);
    co_await GuideHub().tutorialManager->LoadInvasionData(data.tutorialId + 1);
    GameManager::Instance().SetEventSystem(true);
    GuideHub().tutorialManager->PlayTutorialEventFromDescription(data.tutorialId + 1, data.IsSequence());
}

void DescriptionManager::UpdateServerDescriptionData(int id) {
    // Ids of zero or below, and ones already listed, are ignored.
    if (id > 0 && IndexOf(_serverViewedDescriptionData, id) < 0) {
        _serverViewedDescriptionData.push_back(id);
    }
}

void DescriptionManager::RequestInvasionTutorialGetFinish(Callback<void()> onSuccess, Callback<void()> onError) {
    QvApi::Call_invasion_tutorial_getFinish(
        {}, Bind([=, this](bool success, std::shared_ptr<Response_invasion_tutorial_getfinish> response) {
            // The response is read only on success; after a failure the known list stays as it
            // was.
            if (success) {
                UpdateServerDescriptionDataList(response->descriptionIds);
            }
            (success ? onSuccess : onError)();
        }));
}

void DescriptionManager::RequestInvasionTutorialFinish(const Data& data, bool isSkip) {
    // The request carries all seen ids, not just the new one: with 3 and 5 seen, finishing 8 sends
    // 3, 5, 8, and skipping it with 9 in its group sends 3, 5, 8, 9. Working on a copy leaves the
    // member untouched if the call fails, so the record stays due.
    std::vector<int> ids = _serverViewedDescriptionData;
    ids.push_back(data.id);
    if (isSkip && data.IsPlayGroup()) {
        for (const Data* member : GetSamePlayGroupData(data)) {
            if (IndexOf(ids, member->id) < 0) {
                ids.push_back(member->id);
            }
        }
    }
    QvApi::Call_invasion_tutorial_finish(QvApi::Create_invasion_tutorial_finish(ids),
                                         Bind([this, ids](bool success, std::shared_ptr<QvApiResponseBase>) {
                                             if (success) {
                                                 // The list is updated before the pop-ups are
                                                 // recalled, or the next search could find the same
                                                 // record again.
                                                 UpdateServerDescriptionDataList(ids);
                                                 ClearDescriptionDisplayData();
                                                 RecallHomePopups();
                                             }
                                         }));
}

} // namespace drevan

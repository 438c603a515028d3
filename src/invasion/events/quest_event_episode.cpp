/*
 * Lists the open quests of one event, keeps one of them chosen, and passes it on to a battle, a
 * story or the battle plan. SetData hides the old rows, lets CreateEpisoce fill them from the
 * listed quests, and has SelectRow find the starting row. ChangeQuest makes that quest the chosen
 * one, and it is also the callback that each row holds. The start, story and battle plan handlers
 * work from what ChangeQuest stored last. A row's place in _items, its quest's place in the listed
 * quests and the index passed to ChangeQuest are the same number.
 */
#include "invasion/events/quest_event_episode.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "invasion/events/quest_episode_create.h"
#include "invasion/events/quest_episode_item.h"
#include "invasion/events/quest_event_chapter.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/header/marquee.h"
#include "story/player/story_data_manager.h"
#include "story/player/story_stage.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/trophies/quest_achievement.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {

SCHEMA(QuestEventEpisode,
       FIELDS(_toggleGroup, _episodeCreate, _createAchivement, _affiliationGauge, _battlePlanBadge, _battlePlanText,
              _weakPointUI, _battleButton),
       HANDLERS(OnClickButton, OnClickBattlePlan, OnClickBack));

namespace {

Ref<InvasionHeader> Header() {
    return InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr;
}

/// A release kind that this client does not know is listed only while one of its windows is open, as the event list
/// counts it: listed regardless, a closed quest could be chosen and would only be refused at the start.
bool IsListed(const QuestData& quest) {
    if (!quest.IsQuestOpen()) {
        return false;
    }
    switch (quest.releaseSetting.releaseGroup) {
    case QuestEventType::Weekly: return quest.releaseSetting.IsOpen(true);
    case QuestEventType::Guerilla: return quest.releaseSetting.IsOpen(false);
    default: return true;
    }
}

} // namespace

void QuestEventEpisode::Open() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(true);
    }
    Super::Open();
}

void QuestEventEpisode::Close() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Super::Close();
}

void QuestEventEpisode::SetData(const QuestDataList& datas, int openEpisode,
                                std::shared_ptr<QuestGroupData> chapterData, OnQuest onSelect, Callback<void()> onBack,
                                Callback<void()> onBannerError) {
    // With no quests or no group the call changes nothing: the rows, callbacks and chosen quest of
    // an earlier call stay.
    if (datas.empty() || !chapterData) {
        return;
    }
    _groupData = std::move(chapterData);
    _onSelect = std::move(onSelect);
    _onBack = std::move(onBack);
    if (const Ref<InvasionHeader> header = Header()) {
        header->SetEventData(_groupData, Bind(&QuestEventEpisode::OnClickPrologue),
                             Bind(&QuestEventEpisode::OnClickEpilogue), std::move(onBannerError));
    }
    SetBattlePlanBadge();
    QuestEventChapter::SetGauge(*_affiliationGauge, _isGaugeInitialized);
    // _items outlives one event, so the rows of a longer one before must be hidden here;
    // CreateEpisoce turns on again just those it reuses.
    for (const Ref<QuestEpisodeItem>& item : _items) {
        item->object().SetActive(false);
    }
    const QuestDataList listed = CreateEpisoce(datas);
    _battleButton->SetInteractable(!listed.empty() && !listed.front()->IsSatisfiedCondition());
    const int row = SelectRow(listed, openEpisode);
    Marquee::Set(Localize("HO_DIS_TIT_22"));
    if (row < 0) {
        // Nothing of the event can be played: say so instead of choosing a quest that is not there.
        _selectQuest = nullptr;
        _battleButton->SetInteractable(false);
        OpenErrorDialog();
        return;
    }
    ChangeQuest(listed[size_t(row)], row);
}

QuestDataList QuestEventEpisode::CreateEpisoce(const QuestDataList& datas) {
    _episodeCreate->LayoutEnabled();
    QuestDataList listed;
    for (const auto& quest : datas) {
        if (!IsListed(*quest)) {
            continue;
        }
        // The position counts listed quests, not entries of datas. If the second of three quests
        // is not listed, the third gets position 1, so _items[i] shows listed[i], as SelectRow and
        // ChangeQuest need.
        const int position = int(listed.size());
        if (position < std::ssize(_items)) {
            const Ref<QuestEpisodeItem>& item = _items[size_t(position)];
            item->object().SetActive(true);
            item->SetData(quest, _toggleGroup, DifficaltyType::None, position, Bind(&QuestEventEpisode::ChangeQuest));
        } else {
            _items.push_back(_episodeCreate->AddEpisode(quest, _toggleGroup, DifficaltyType::None, position,
                                                        Bind(&QuestEventEpisode::ChangeQuest)));
        }
        listed.push_back(quest);
    }
    // _items never shrinks, so this count marks where the rows in use end: an event of three
    // quests after one of eight leaves _items at 8 and _shownCount at 3.
    _shownCount = int(listed.size());
    _episodeCreate->LayoutDisabled();
    return listed;
}

// Goes through the list once, with selection as the best row so far. In a group played once it
// moves past cleared quests: for cleared, cleared, open it goes 0, 1, 2 and ends on 2. For
// cleared, open, cleared it goes to 1 and stays, because listed[1] is not cleared. A matching
// openEpisode takes over where it is met, unless it is cleared in a group played once.
int QuestEventEpisode::SelectionOf(const QuestDataList& listed, bool playOnce, int openEpisode) {
    if (listed.empty()) {
        return -1;
    }
    size_t selection = 0;
    for (size_t i = 0; i < listed.size(); ++i) {
        const QuestData& quest = *listed[i];
        // listed[selection] stays in range: selection can reach the size only on the last quest,
        // and the method returns there.
        if (playOnce && quest.IsCleared() && listed[selection]->IsCleared()) {
            selection = i + 1;
            if (selection == listed.size()) {
                // Every quest of a group played once is behind the player.
                return -1;
            }
        } else if (quest.id == openEpisode && !(playOnce && quest.IsCleared())) {
            selection = i;
        }
    }
    return int(selection);
}

int QuestEventEpisode::SelectRow(const QuestDataList& listed, int openEpisode) {
    const bool playOnce = _groupData->playOnceOnly;
    for (size_t i = 0; i < listed.size(); ++i) {
        _items[i]->toggle()->SetIsOnQuietly(false);
        _items[i]->toggle()->SetInteractable(!(playOnce && listed[i]->IsCleared()) && !_items[i]->IsLocked());
    }
    return SelectionOf(listed, playOnce, openEpisode);
}

std::vector<Ref<QuestEpisodeItem>> QuestEventEpisode::shownItems() const {
    return {_items.begin(), _items.begin() + _shownCount};
}

void QuestEventEpisode::ChangeQuest(std::shared_ptr<QuestData> data, int index) {
    // A cleared quest of a group played once is refused here too, which leaves the earlier choice
    // standing.
    if (!data || !_groupData || (_groupData->playOnceOnly && data->IsCleared())) {
        return;
    }
    _selectQuest = data;
    _selectQuestInfo = QuestMasters().GetQuestInfo(data->id);
    if (const Ref<InvasionHeader> header = Header()) {
        // The quest info can be null; both story buttons are then off, and the story handlers
        // check it again before they build a story.
        header->SetEventButtonActive(_selectQuestInfo && _selectQuestInfo->HasPrologue(),
                                     _selectQuestInfo && _selectQuestInfo->HasEpilogue());
    }
    _createAchivement->SetData(data, true);
    for (int row = 0; row < _shownCount; ++row) {
        const bool active = row == index;
        if (active) {
            _items[size_t(row)]->toggle()->SetIsOn(true);
        }
        _items[size_t(row)]->ChangeToggle(active);
    }
    _weakPointUI->SetActive(QuestMasters().HasWeakpointQuestBoss(data->id));
}

void QuestEventEpisode::SetBattlePlanBadge() {
    if (SharedInvasion()) {
        FooterInvasionSubMenu::EnableBattlePlanBadge(Invasion(), &*_battlePlanBadge, &*_battlePlanText);
    }
}

void QuestEventEpisode::OnClickButton() {
    if (_selectQuest && _onSelect) {
        _onSelect(_selectQuest);
    }
}

void QuestEventEpisode::OnClickPrologue() {
    Sound().PlaySeOk();
    // The quest is saved before the story starts, so the battle and home records already name it
    // when the story takes over.
    SaveNowQuestData();
    if (_selectQuestInfo) {
        StoryStage::Instance().OnPlayStory(StoryDataManager::CreatePrologue(*_selectQuestInfo));
    }
}

void QuestEventEpisode::OnClickEpilogue() {
    Sound().PlaySeOk();
    SaveNowQuestData();
    if (_selectQuestInfo) {
        StoryStage::Instance().OnPlayStory(StoryDataManager::CreateEpilogue(*_selectQuestInfo));
    }
}

void QuestEventEpisode::SaveNowQuestData() {
    if (_groupData && _selectQuest) {
        SaveQuestData(*_groupData, _selectQuest);
    }
}

void QuestEventEpisode::SaveQuestData(const QuestGroupData& group, std::shared_ptr<QuestData> quest) {
    HomeInfo& home = NextHome();
    home.firstDispMode = QuestMode::Event;
    home.battleQuestID = quest->id;
    BattleInfo& battle = CurrentBattle();
    battle.questGroupIndex = group.index;
    battle.questGroupId = quest->questGroupId;
    battle.questId = quest->id;
    battle.questCategory = QuestType(group.category);
    battle.questDifficulty = 0;
    // The move comes last because the lines above still read quest; any earlier, it would leave
    // them a null pointer.
    battle.questData = std::move(quest);
}

void QuestEventEpisode::OnClickBattlePlan() {
    Sound().PlaySeOk();
    // Only the two ids are written here, unlike in SaveQuestData, and each keeps its old value
    // when there is no group or no chosen quest.
    if (_groupData) {
        CurrentBattle().questGroupId = _groupData->id;
    }
    if (_selectQuest) {
        CurrentBattle().questId = _selectQuest->id;
    }
    InvasionNavigator::Instance().TransitToInvasionForBoost(BoostCategory::EventQuest);
}

void QuestEventEpisode::OnClickBack() {
    if (_onBack) {
        // The copy keeps the callable alive while it runs, in case the handler leads to a new
        // SetData that replaces _onBack.
        const auto back = _onBack;
        back();
    }
}

void QuestEventEpisode::OpenErrorDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize("HO_EVE_03"), Localize("HO_BTN_04"), Bind([this](int) { OnClickBack(); }));
}

} // namespace drevan

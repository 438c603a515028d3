/*
 * Decides which event page to show and where leaving it leads. SetData reads the selected ward's
 * groups, settles the way back, and then opens the quest grid at once for a sole event or for one
 * that the home record points to, and otherwise the event list. ChangeStoryMode switches between
 * the two pages: it changes the transit mode, then gives the page its data and binds its callbacks
 * to this class. A choice in the list comes back through OpenCatalog, a start through
 * ConfirmBattle, and the back of either page through OnClickBack, which tells them apart by
 * _storyMode.
 */
#include "invasion/events/quest_event_manager.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "invasion/events/quest_event_chapter.h"
#include "invasion/events/quest_event_episode.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_home.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_utill.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(QuestEventManager, FIELDS(_questChapter, _questEpisode), HANDLERS(OnClickBack));

namespace {

using namespace transit;

bool HoldsQuest(const QuestGroupDataList& groups, int questId) {
    return std::ranges::any_of(groups, [&](const auto& group) {
        return std::ranges::any_of(group->questDetails, [&](const auto& quest) { return quest->id == questId; });
    });
}

} // namespace

QuestEventManager::QuestEventManager() : WayBack(Home_QuestEvent, Home_InvasionTop) {}

bool QuestEventManager::isOnTransitMode(TransitMode mode) const {
    return mode == Home_QuestEvent || mode == Home_QuestEventChapter || mode == Home_QuestEventEpisode;
}

void QuestEventManager::Open() {
    if (PageFooter::IsExist()) {
        PageFooter::Instance().ChangeBackButtonActive(true);
        PageFooter::Instance().SetScrollPos(TopSceneMode::HomeTop);
    }
    if (Bg2DManager::IsExist()) {
        Bg2DManager::Instance().SetBgFromCache(Bg2DManager::Bg::InvasionBg, Bg2DManager::Layer::Bg_1);
    }
    Super::Open();
    // The pages below handle the back key themselves.
    IsBackKeyEnable = false;
}

void QuestEventManager::TransitTo(TransitMode mode) {
    if (_mpb) {
        _mpb->TransitTo(mode);
    }
}

void QuestEventManager::SetData(Callback<void()> onClickBack, Callback<void()> onSelect,
                                Callback<void()> onBannerError) {
    CurrentBattle().isMilestone = false;
    _storyMode = QuestStoryode::Chapter;
    _onClickBack = std::move(onClickBack);
    _onSelect = std::move(onSelect);
    _onBannerError = std::move(onBannerError);

    // No invasion data or no selected ward gives an empty list, in which the searches below find
    // nothing, so the event list opens empty.
    const auto ward = SharedInvasion() ? Invasion().GetSelectedWardData() : nullptr;
    _questData = ward ? ward->GetEventGroup(true) : QuestGroupDataList();
    SetBackTransitMode(PageNavigator::IsExist() ? PageNavigator::Instance().previousTransitMode() : Home_HomeTop);
    Player().userData.MaxSearchPossession();

    HomeInfo& home = NextHome();
    if (_questData.size() == 1) {
        _chapterData = _questData.front();
        // The id goes in by value before both records are zeroed, so the grid opens on the
        // recorded quest this once and a later visit starts afresh.
        ChangeStoryMode(QuestStoryode::Catalog, home.battleQuestID);
        home.nextQuestId = 0;
        home.battleQuestID = 0;
        return;
    }
    // The order sets the priority: next quest, last battle, then requested group. The calls act as
    // well as test, since a hit opens the grid. If the first one hits an event whose daily limit
    // is used up, it has already zeroed both quest ids but returns false; the second then looks
    // for 0, and unless a later call succeeds the list replaces the grid.
    if (QusetSearch(home.nextQuestId) || QusetSearch(home.battleQuestID) || QusetGroupSearch(home.openQuestGroupId)) {
        return;
    }
    ChangeStoryMode(QuestStoryode::Chapter, 0);
}

// The invasion top and the event list each become the way back themselves. A party select keeps
// the stored way, so that back does not lead into the party select again. Other screens lead to
// the invasion top.
void QuestEventManager::SetBackTransitMode(TransitMode previous) {
    // Back from a party select, the way back it had before it.
    OpenWayBack([previous](TransitMode kept) {
        if (previous == Home_InvasionTop || previous == Home_InvasionList_Event) {
            return previous;
        }
        const bool fromParty =
            previous == Home_PartySelect || previous == Home_PvPPartySelect || previous == Home_AreaFightParty;
        return previous == Home_HomeTop || !fromParty ? Home_InvasionTop : kept;
    });
    _isReloadInvasionTop = previous == Home_InvasionTop;
}

// Only a group whose info has the daily category can be over its limit. Missing quest data then
// counts as used up, just as a remaining limit of 0 does.
bool QuestEventManager::IsDailyLimitOver(const QuestGroupData& group) {
    const auto info = QuestMasters().GetQuestGroupInfo(group.id);
    const auto& quests = HomeHub().questData;
    return info && info->category2 == QuestGroupInfo::kDailyCategory2 && (!quests || quests->lastDailySneakLimit < 1);
}

bool QuestEventManager::QusetSearch(int questId) {
    for (const auto& group : _questData) {
        const bool holds =
            std::ranges::any_of(group->questDetails, [&](const auto& quest) { return quest->id == questId; });
        // A group that holds the quest but cannot be played now is skipped rather than ending the
        // search, so another group with the same quest can still match.
        if (!group->IsValid() || !holds || !QuestUtill::QuestOpenSearch(*group) || group->IsPlayonceClear()) {
            continue;
        }
        _chapterData = group;
        ChangeStoryMode(QuestStoryode::Catalog, questId);
        NextHome().nextQuestId = 0;
        NextHome().battleQuestID = 0;
        return !IsDailyLimitOver(*group);
    }
    return false;
}

bool QuestEventManager::QusetGroupSearch(int groupId) {
    const auto group =
        std::ranges::find_if(_questData, [&](const auto& each) { return each->id == groupId && each->IsValid(); });
    if (group == _questData.end()) {
        return false;
    }
    _chapterData = *group;
    ChangeStoryMode(QuestStoryode::Catalog, 0);
    NextHome().openQuestGroupId = 0;
    return true;
}

void QuestEventManager::ChangeStoryMode(QuestStoryode mode, int openEpisode) {
    _storyMode = mode;
    switch (mode) {
    case QuestStoryode::Catalog:
        TransitTo(Home_QuestEventEpisode);
        _questEpisode->SetData(_chapterData ? _chapterData->questDetails : QuestDataList(), openEpisode, _chapterData,
                               Bind(&QuestEventManager::ConfirmBattle), Bind(&QuestEventManager::OnClickBack),
                               _onBannerError);
        break;
    case QuestStoryode::Chapter:
        TransitTo(Home_QuestEventChapter);
        _questChapter->SetData(_questData, _chapterIndex, Bind(&QuestEventManager::OpenCatalog),
                               Bind(&QuestEventManager::OnClickBack), _onBannerError);
        break;
    default: break;
    }
}

void QuestEventManager::OpenCatalog(int id) {
    if (!_questChapter || !_questEpisode) {
        return;
    }
    for (size_t i = 0; i < _questData.size(); ++i) {
        // The id is compared with the group's own index, while _chapterIndex keeps the position in
        // _questData: with groups of index 7 and 9, id 9 gives position 1.
        if (_questData[i]->index != id) {
            continue;
        }
        if (IsDailyLimitOver(*_questData[i])) {
            // The daily warning has nothing to show: the tap only ends here.
            return;
        }
        _chapterIndex = int(i);
        _chapterData = _questData[i];
    }
    ChangeStoryMode(QuestStoryode::Catalog, 0);
}

void QuestEventManager::ConfirmBattle(std::shared_ptr<QuestData> episodeData) {
    if (!episodeData || !_chapterData) {
        return;
    }
    QuestEventEpisode::SaveQuestData(*_chapterData, episodeData);
    HomeInfo& home = NextHome();
    const int next = QuestUtill::GetNextQuestID(episodeData->id);
    home.nextQuestId = HoldsQuest(_questData, next) ? episodeData->id : next;
    // A footer button pressed from here on forgets the choice.
    PageFooter::SetClickSimultaneousFlash([] { ClearChosenQuest(); });
    if (_onSelect) {
        const auto select = _onSelect;
        select();
    }
}

void QuestEventManager::OnClickBack() {
    if (_storyMode != QuestStoryode::Catalog && _storyMode != QuestStoryode::Chapter) {
        return;
    }
    Sound().PlaySeCancel();
    // With a single event there is no list to return to, so back leaves straight from the grid;
    // with several, the list comes first and the chosen group is dropped.
    if (_storyMode == QuestStoryode::Catalog && _questData.size() > 1) {
        _chapterData = nullptr;
        ChangeStoryMode(QuestStoryode::Chapter, 0);
        return;
    }
    // From the grid, the screen that this visit came from decides on a reload; from the list, the
    // way back does.
    const bool reload = _storyMode == QuestStoryode::Catalog ? _isReloadInvasionTop : wayBack() == Home_InvasionTop;
    if (_onClickBack) {
        const auto back = _onClickBack;
        back();
    }
    if (reload) {
        InvasionNavigator::Instance().TransitToInvasion(true);
    } else {
        PageNavigator::Instance().TransitTo(wayBack());
    }
}

} // namespace drevan

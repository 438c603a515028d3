/*
 * Steers the story pages: the top page, the chapter map and a chapter's episode list.
 * ChangeStoryMode is the hub; the handlers first update the shared selection (story type,
 * difficulty, tab, chapter) and then call it, and it reads that selection to fill the page. The
 * choice of a battle is written to CurrentBattle and NextHome, which outlive the page, and SetData
 * reads them back to reopen the right episode list afterwards.
 */
#include "story/quests/pages/quest_story_manager.h"
#include "api/game_link.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "story/quests/pages/new_story_release_dialog.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "shell/header/marquee.h"
#include "shell/player/user_data.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_chapter.h"
#include "story/quests/pages/quest_chapter_tab.h"
#include "story/quests/pages/quest_episode.h"
#include "story/quests/pages/quest_header.h"
#include "story/quests/pages/quest_story_top.h"
#include "story/quests/quest_utill.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(QuestStoryManager,
       FIELDS(_questTop, _questChapter, _questEpisode, _questChapterTab, m_newStoryReleaseDialog, _effectScaleCanvas),
       OPTIONAL_FIELDS(_questHeader, _effectCamera), HANDLERS(OnClickBack, OpenDetail, UpdateStoryChapterTab));

namespace {

// The result refers into `group`, so it is valid only while the group lives. A difficulty other
// than Hard or Hell gives the Normal list.
const QuestDataList& QuestsOf(const QuestGroupData& group, DifficaltyType difficulty) {
    switch (difficulty) {
    case DifficaltyType::Hard: return group.hard;
    case DifficaltyType::Hell: return group.hell;
    default: return group.normal;
    }
}

// The order matters: GetDifficultyTabState uses the position as the tab number, and QusetSearch
// tries the difficulties in this order.
constexpr std::array kStoryDifficulties = {DifficaltyType::Normal, DifficaltyType::Hard, DifficaltyType::Hell};

bool HoldsQuest(const QuestGroupDataList& groups, int questId) {
    return std::ranges::any_of(groups, [&](const auto& group) {
        return std::ranges::any_of(kStoryDifficulties, [&](DifficaltyType difficulty) {
            return std::ranges::any_of(QuestsOf(*group, difficulty),
                                       [&](const auto& quest) { return quest->id == questId; });
        });
    });
}

} // namespace

bool QuestStoryManager::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_QuestStory || mode == transit::Home_QuestStoryTop ||
           mode == transit::Home_QuestStoryChapter || mode == transit::Home_QuestStoryEpisode;
}

// A camera set on the page wins. Otherwise the navigator's is used, and with no navigator the
// result is null.
Ref<Camera> QuestStoryManager::EffectCamera() const {
    if (!_effectCamera && PageNavigator::IsExist()) {
        return PageNavigator::Instance().EffectCameraBack();
    }
    return _effectCamera;
}

void QuestStoryManager::Open() {
    Super::Open();
    IsBackKeyEnable = false;
    Sound().PlayBgm(BgmId::BGM_HOM_02);
    if (PageFooter::IsExist()) {
        PageFooter::Instance().ChangeBackButtonActive(true);
    }
}

void QuestStoryManager::Close() {
    Super::Close();
    ReleaseEffect();
}

void QuestStoryManager::TransitTo(TransitMode mode) {
    if (_mpb) {
        _mpb->TransitTo(mode);
    }
}

void QuestStoryManager::SetData(QuestGroupDataList questData, Callback<void()>, Callback<void()> selectCallBack) {
    _questData = std::move(questData);
    _onSelect = std::move(selectCallBack);
    // Starting out as Chapter makes the first change to another mode release whatever effects the
    // map still holds.
    _storyMode = QuestStoryMode::Chapter;
    Marquee::Set(Localize("HO_STR_EVE_MQ_01"));
    _selectedDifficultyTab.fill(DifficaltyType::Normal);
    // The story type comes from the last battle choice, so a player coming back from a battle
    // lands in the same part of the story.
    _storyType = CurrentBattle().questType;
    if (_questTop) {
        TransitTo(transit::Home_QuestStoryTop);
    }
    Player().userData.MaxSearchPossession();
    if (!GameLink::Get().tutorial().isUser) {
        CheckOpenReleaseDialog();
        const HomeInfo& home = NextHome();
        // The next quest is tried first and the one just fought second. If the player holds
        // neither, the top page opens.
        if (QusetSearch(home.nextQuestId) || QusetSearch(home.battleQuestID)) {
            return;
        }
    }
    ChangeStoryMode(QuestStoryMode::Top, 0);
}

// Shows a page for the current selection. Catalog needs _chapterData to be set beforehand, and
// `openEpisode` matters only there; the other modes ignore it. Effects are released here only on
// leaving the map, so callers that redraw the map in place have to release them themselves.
void QuestStoryManager::ChangeStoryMode(QuestStoryMode mode, int openEpisode) {
    if (_storyMode == QuestStoryMode::Chapter && mode != QuestStoryMode::Chapter) {
        ReleaseEffect();
    }
    _storyMode = mode;
    const DifficaltyType difficulty = SelectedDifficultyTab();
    switch (mode) {
    case QuestStoryMode::Catalog: {
        if (!_chapterData) {
            return;
        }
        if (_questHeader) {
            // The chapter's own tab state goes along, so the header offers only the difficulties
            // in which this chapter has quests.
            _questHeader->SetStoryDifficulty(difficulty, Bind(&QuestStoryManager::ChangeDifficulty), false,
                                             GetDifficultyTabState(*_chapterData));
        }
        TransitTo(transit::Home_QuestStoryEpisode);
        _questEpisode->SetData(QuestsOf(*_chapterData, difficulty), openEpisode, *_chapterData, difficulty,
                               Bind(&QuestStoryManager::ConfirmBattle), Bind(&QuestStoryManager::OnClickBack));
        break;
    }
    case QuestStoryMode::Chapter: {
        if (_questHeader) {
            _questHeader->SetStoryDifficulty(difficulty, Bind(&QuestStoryManager::ChangeDifficulty), true, {});
        }
        TransitTo(transit::Home_QuestStoryChapter);
        const auto groups = QuestChapter::GetNowStoryTypeData(_questData, difficulty, _storyType);
        _questChapterTab->SetChapterTab(difficulty, SelectedTabIndex(), Bind(&QuestStoryManager::ChangeChapterTab));
        _questChapter->SetData(difficulty, _storyType, SelectedTabIndex(), groups,
                               Bind(&QuestStoryManager::OpenCatalog), Bind(&QuestStoryManager::OnClickBack),
                               _releaseQuestId);
        break;
    }
    case QuestStoryMode::Top:
        TransitTo(transit::Home_QuestStoryTop);
        _questTop->SetData(_questData, _storyType, Bind(&QuestStoryManager::OpenStoryChapter),
                           Bind(&QuestStoryManager::OnClickBack));
        break;
    default: break;
    }
}

// Finds the chapter and difficulty that hold the quest and opens its episode list at that quest.
// Returns false, with the selection untouched, when the player does not hold it.
bool QuestStoryManager::QusetSearch(int questId) {
    std::shared_ptr<QuestGroupData> found;
    DifficaltyType difficulty = DifficaltyType::Normal;
    for (const auto& group : _questData) {
        for (const DifficaltyType each : kStoryDifficulties) {
            if (std::ranges::any_of(QuestsOf(*group, each), [&](const auto& quest) { return quest->id == questId; })) {
                found = group;
                difficulty = each;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    if (!found) {
        return false;
    }
    _chapterData = found;
    // Must come before ChangeStoryMode, which reads the difficulty to choose the quest list.
    SetSelectedDifficultyTab(difficulty);
    // When an unlock effect takes over, the tabs and the page are not set up here.
    if (!CheckPlayUnlockEffect()) {
        InitChapterTab(_storyType);
        ChangeStoryMode(QuestStoryMode::Catalog, questId);
    }
    // Both ids are used up at this point; left in place, they would bring the player back to this
    // episode on the next SetData.
    NextHome().nextQuestId = 0;
    NextHome().battleQuestID = 0;
    return true;
}

// The header and the tab strip get the same counts, so the difficulties on offer agree with the
// numbered tabs below them. GetChapterCount fills `trophies` as a second result.
void QuestStoryManager::InitChapterTab(QuestStoryType storyType) {
    ChapterTrophyMarks trophies;
    const auto counts = QuestChapter::GetChapterCount(_questData, storyType, trophies);
    if (_questHeader) {
        _questHeader->InitChapterTabCount(counts);
    }
    _questChapterTab->InitChapterTabCount(counts, std::move(trophies));
}

// Returns the chapter's own index, not its position in the list; 0 means that no group has the
// quest.
int QuestStoryManager::GetIndexInQuestGroupDataDx(const std::vector<QuestGroupDataDx>& groups, int questId) {
    for (const QuestGroupDataDx& group : groups) {
        if (std::ranges::any_of(group.questData, [&](const auto& quest) { return quest->questId == questId; })) {
            return group.index;
        }
    }
    return 0;
}

int QuestStoryManager::CalcTabIndex(const std::vector<QuestGroupDataDx>& groups, int questId, int battleQuestId) {
    int chapter = GetIndexInQuestGroupDataDx(groups, questId);
    if (chapter == 0) {
        chapter = GetIndexInQuestGroupDataDx(groups, battleQuestId);
    }
    // Brings the chapter number back to its place within one story part: NUM_STORY_CHAPTER + 1
    // becomes 1, while NUM_STORY_CHAPTER itself stays as the last chapter, which a plain remainder
    // would turn into 0.
    while (chapter > NUM_STORY_CHAPTER) {
        chapter -= NUM_STORY_CHAPTER;
    }
    // The number of tabs needed to reach the chapter, less one, is the index of its tab. The lower
    // bound gives tab 0 when neither quest was found.
    return std::max(QuestChapterTab::GetChapterTabCount(chapter) - 1, 0);
}

// Uses the same six-entry layout as the chapter counts, so the header can read either. A chapter
// held in Normal and Hard, and listed by the master in all three, gives {1, 1, 0, 1, 1, 1}: Hell
// is shown but locked.
std::vector<int> QuestStoryManager::GetDifficultyTabState(const QuestGroupData& chapter) const {
    std::vector<int> state(6, 0);
    for (int t = 0; t < 3; ++t) {
        const DifficaltyType difficulty = kStoryDifficulties[t];
        state[t] = QuestsOf(chapter, difficulty).empty() ? 0 : 1;
        const auto masters = QuestMasters().GetQuestGroupInfoList(_storyType, difficulty);
        state[t + 3] = std::ranges::any_of(masters, [&](const auto& info) { return info->sortIndex == chapter.index; });
    }
    return state;
}

void QuestStoryManager::OpenStoryChapter(QuestStoryType storyType) {
    _storyType = storyType;
    // Stored outside the page as well, since SetData takes the story type from there.
    CurrentBattle().questType = storyType;
    InitChapterTab(storyType);
    _releaseQuestId = 0;
    ChangeStoryMode(QuestStoryMode::Chapter, 0);
}

void QuestStoryManager::OpenCatalog(int id) {
    if (!_questEpisode || !_questChapter) {
        return;
    }
    const auto chapter = std::ranges::find_if(_questData, [&](const auto& group) { return group->index == id; });
    // A chapter that the player does not hold keeps the page where it is.
    if (chapter == _questData.end()) {
        return;
    }
    Sound().PlaySeOk();
    _chapterData = *chapter;
    // Episode 0 asks for no particular quest, so the list opens at its top.
    ChangeStoryMode(QuestStoryMode::Catalog, 0);
}

void QuestStoryManager::ChangeChapterTab(int index) {
    if (index == SelectedTabIndex()) {
        return;
    }
    Sound().PlaySeTurnPage();
    // The mode stays Chapter, so ChangeStoryMode would not release the old tab's effects.
    ReleaseEffect();
    SetSelectedTabIndex(index);
    ChangeStoryMode(QuestStoryMode::Chapter, 0);
}

void QuestStoryManager::ChangeDifficulty(DifficaltyType type) {
    Sound().PlaySeTurnPage();
    // The new difficulty may have fewer tabs: tab 3 becomes tab 1 when it has only two.
    SetSelectedTabIndex(_questChapterTab->AdjustTabIndex(type, SelectedTabIndex()));
    if (type != SelectedDifficultyTab()) {
        ReleaseEffect();
    }
    SetSelectedDifficultyTab(type);
    // Redrawing in the current mode keeps the map a map and an episode list on the same chapter.
    ChangeStoryMode(_storyMode, 0);
}

// Records the chosen battle and where the home screen should return to, then tells the owner. The
// callback runs last, so whatever it starts finds both records complete.
void QuestStoryManager::ConfirmBattle(std::shared_ptr<QuestData> episode) {
    if (!episode || !_chapterData) {
        return;
    }
    BattleInfo& battle = CurrentBattle();
    battle.questGroupIndex = _chapterData->index;
    battle.questGroupId = episode->questGroupId;
    battle.questId = episode->id;
    battle.questCategory = QuestType(_chapterData->category);
    battle.questDifficulty = int(SelectedDifficultyTab());
    battle.questData = episode;

    HomeInfo& home = NextHome();
    home.firstDispMode = QuestMode::Story;
    home.firstDispTopSceneMode = TopSceneMode::StoryTop;
    home.battleQuestID = episode->id;
    int next = QuestUtill::GetNextQuestID(episode->id);
    // If the player already holds the following quest, the return goes to this one. Say quest 13
    // follows 12: with 13 held, 12 is stored; otherwise 13 is, and SetData opens it if the battle
    // has released it or falls back to battleQuestID, which is 12.
    if (HoldsQuest(_questData, next)) {
        next = episode->id;
    }
    home.nextQuestId = next;
    home.nowQuestIsCleared = episode->isCleared > 0;
    // A footer button pressed from here on forgets the choice.
    PageFooter::SetClickSimultaneousFlash([] { ResetInfo(); });
    _onSelect();
}

// With both quest ids at 0, the next SetData has no battle to come back to, and the story type
// starts again from First.
void QuestStoryManager::ResetInfo() {
    BattleInfo& battle = CurrentBattle();
    battle.questGroupIndex = 0;
    battle.questGroupId = 0;
    battle.questId = 0;
    battle.questCategory = QuestType(0);
    battle.questDifficulty = 0;
    battle.questData = nullptr;
    battle.questType = QuestStoryType::First;
    HomeInfo& home = NextHome();
    home.battleQuestID = 0;
    home.firstDispMode = QuestMode::Top;
    home.nextQuestId = 0;
}

// Goes up one level: from the episode list to the map, from the map to the top page, and from
// there to the home screen.
void QuestStoryManager::OnClickBack() {
    switch (_storyMode) {
    case QuestStoryMode::Catalog:
        Sound().PlaySeCancel();
        _chapterData = nullptr;
        // The episode list drew the header's tabs for a single chapter, so the counts for the
        // whole map have to be put back.
        InitChapterTab(_storyType);
        _releaseQuestId = 0;
        ChangeStoryMode(QuestStoryMode::Chapter, 0);
        break;
    case QuestStoryMode::Chapter:
        Sound().PlaySeCancel();
        ChangeStoryMode(QuestStoryMode::Top, 0);
        break;
    case QuestStoryMode::Top:
        ResetInfo();
        PageFooter::ButtonCallbackStart(TopSceneMode::HomeTop);
        break;
    default: break;
    }
}

void QuestStoryManager::OpenDetail(int index) {
    if (_chapterData && index >= 0 && index < std::ssize(_chapterData->normal)) {
        ChangeStoryMode(QuestStoryMode::Detail, 0);
    }
}

// Unlike ChangeChapterTab, this redraws the map even when the tab is already the selected one, and
// plays no sound.
void QuestStoryManager::UpdateStoryChapterTab(int tabIndex) {
    SetSelectedTabIndex(tabIndex);
    ChangeStoryMode(QuestStoryMode::Chapter, 0);
}

void QuestStoryManager::ReleaseEffect() {
    if (_questChapter) {
        _questChapter->ReleaseEffect();
        _questChapter->ResetArrow();
    }
}

} // namespace drevan

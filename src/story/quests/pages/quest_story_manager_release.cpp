/*
 * Works out what clearing the last quest opened, then plays the effects that announce it.
 * CheckOpenReleaseDialog searches the quest data for entries opened by the fought quest and leaves
 * its findings in the shared HomeInfo. The IsExistNew queries read them from there, so it has to
 * run before CheckPlayUnlockEffect, which asks those queries whether to start PlayUnlockEffect.
 * Chapter indexes run on through the books, 20 to a book, so most of the arithmetic here turns an
 * index into a place within its book.
 */
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_home.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/new_story_release_dialog.h"
#include "story/quests/pages/quest_chapter.h"
#include "story/quests/pages/quest_chapter_tab.h"
#include "story/quests/pages/quest_header.h"
#include "story/quests/pages/quest_story_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/page_footer.h"

namespace drevan {
namespace {

/// The quest whose clear opens this one comes first in its list.
bool IsOpenedBy(const QuestData& quest, int clearedId) {
    // Only the front entry counts; an id further down the list does not match. The empty test has
    // to come first, because front() on an empty list is undefined.
    return !quest.openingNextIds.empty() && quest.openingNextIds.front() == clearedId;
}

// Returns the first match in list order, or null, so callers test the result before reading
// questIndex.
std::shared_ptr<QuestData> FirstOpenedBy(const QuestDataList& quests, int clearedId) {
    const auto found = std::ranges::find_if(quests, [&](const auto& quest) { return IsOpenedBy(*quest, clearedId); });
    return found == quests.end() ? nullptr : *found;
}

// Turns a running index into 1 to 20 within its book. Index 20 gives 19 % 20 + 1 = 20, and index
// 21 gives 20 % 20 + 1 = 1; a plain index % 20 would turn chapter 20 into 0.
int ChapterInBook(int index) {
    return (index - 1) % QuestStoryManager::NUM_STORY_CHAPTER + 1;
}

// The result points into the group, so it is valid only as long as the group is. Values 1 to 3
// give a list, possibly empty; others give null, which is why callers that loop over fixed
// difficulties dereference it unchecked.
const QuestDataList* QuestsOf(const QuestGroupData& group, int difficulty) {
    switch (DifficaltyType(difficulty)) {
    case DifficaltyType::Normal: return &group.normal;
    case DifficaltyType::Hard: return &group.hard;
    case DifficaltyType::Hell: return &group.hell;
    default: return nullptr;
    }
}

} // namespace

void QuestStoryManager::CheckOpenReleaseDialog() {
    HomeInfo& home = NextHome();
    home.InitNewRelease();
    const int q = home.nextQuestId >= 1 ? home.nextQuestId : home.battleQuestID;
    int d = 0;
    // Tab 0 is also the starting value, so a tab other than 0 is kept. The difficulty fought
    // decides which groups are searched; outside 1 to 3, the difficulty selected for the book
    // stands in.
    if (q >= 1 && SelectedTabIndex() == 0) {
        const int fought = CurrentBattle().questDifficulty;
        d = fought >= 1 && fought <= 3 ? fought : int(SelectedDifficultyTab());
        const auto groups = QuestChapter::GetNowStoryTypeData(_questData, DifficaltyType(d), _storyType);
        SetSelectedTabIndex(CalcTabIndex(groups, q, home.battleQuestID));
    }
    if (home.nowQuestIsCleared || !home.isCheckNewReleaseDialog) {
        return;
    }
    if (SerachFinishQuest(d)) {
        CreateNotOpenDialog(d);
    }
    // Both flags are settled before the search, so a second call stops at the check above and does
    // not add the same releases again.
    home.nowQuestIsCleared = false;
    home.isCheckNewReleaseDialog = false;

    const int cleared = home.battleQuestID;
    _releaseFirstChapter = false;
    int clearedChapter = 0;
    for (const auto& group : _questData) {
        if (HoldsAny(*group, cleared)) {
            clearedChapter = group->index;
            break;
        }
    }
    for (const auto& group : _questData) {
        const int index = group->index;
        // Only the first episode of a chapter counts as opening that chapter; an opened quest with
        // a higher questIndex announces nothing.
        if (const auto opened = FirstOpenedBy(group->normal, cleared); opened && opened->questIndex == 1) {
            // Indexes 21 and 41 are the first chapters of the second and third books, so they are
            // announced as a new book. They are tested before the next-chapter case, which index
            // 21 would also meet after a clear in chapter 20.
            if (index == 41) {
                home.newReleaseStoryNo = QuestStoryType::Orsk;
            } else if (index == 21) {
                home.newReleaseStoryNo = QuestStoryType::Vantle;
            } else if (index == clearedChapter + 1) {
                home.newReleaseNextChapterNo.push_back(ChapterInBook(index));
            }
            // Tabs hold four chapters each, so a new tab starts at 5, 9, 13 and 17 within a book.
            // Index 25 gives 25 % 20 = 5, and 5 / 4 = tab 1. Index 21 also passes the outer test,
            // but it starts a book, so it sets _releaseFirstChapter instead of a tab number.
            if (index >= 5 && index % 4 == 1) {
                if (index % NUM_STORY_CHAPTER == 1) {
                    _releaseFirstChapter = true;
                } else {
                    home.newReleaseChapterTabNo = (index % NUM_STORY_CHAPTER) / 4;
                }
            }
        }
        for (const DifficaltyType difficulty : {DifficaltyType::Hard, DifficaltyType::Hell}) {
            const auto opened = FirstOpenedBy(*QuestsOf(*group, int(difficulty)), cleared);
            if (!opened || opened->questIndex != 1) {
                continue;
            }
            // A harder difficulty is listed only for the chapter just cleared. The number and the
            // difficulty are pushed together, so entries at the same position in the two lists
            // belong together.
            if (index == clearedChapter) {
                home.newReleaseChapterNo.push_back(ChapterInBook(index));
                home.newReleaseChapterDifficulty.push_back(difficulty);
            }
            CheckNewDifficulty(cleared);
        }
    }
}

bool QuestStoryManager::HoldsAny(const QuestGroupData& group, int questId) {
    for (const int difficulty : {1, 2, 3}) {
        if (std::ranges::any_of(*QuestsOf(group, difficulty),
                                [&](const auto& quest) { return quest->id == questId; })) {
            return true;
        }
    }
    return false;
}

// Looks for a Hard or Hell first episode in the first chapter of a book (index 1, 21 or 41) that
// the clear opened. It stops at the first hit, and within a group Hell is tried before Hard, so
// Hell wins if both were opened there.
bool QuestStoryManager::CheckNewDifficulty(int clearedId) {
    HomeInfo& home = NextHome();
    for (const auto& group : _questData) {
        for (const DifficaltyType difficulty : {DifficaltyType::Hell, DifficaltyType::Hard}) {
            for (const auto& quest : *QuestsOf(*group, int(difficulty))) {
                if (group->index % NUM_STORY_CHAPTER == 1 && quest->questIndex == 1 && IsOpenedBy(*quest, clearedId)) {
                    home.newReleaseDifficaltyType = difficulty;
                    return true;
                }
            }
        }
    }
    return false;
}

bool QuestStoryManager::IsExistNewReleaseDialog() const {
    const HomeInfo& home = NextHome();
    return home.newReleaseStoryNo != QuestStoryType::None ||
           std::ranges::any_of(home.newReleaseChapterNo, [](int chapter) { return chapter >= 1; });
}

bool QuestStoryManager::IsExistNewUnlockEffect() const {
    return std::ranges::any_of(NextHome().newReleaseNextChapterNo, [](int chapter) { return chapter > 0; });
}

bool QuestStoryManager::IsExistNewReleaseDifficultyTab() const {
    const DifficaltyType type = NextHome().newReleaseDifficaltyType;
    return type == DifficaltyType::Hard || type == DifficaltyType::Hell;
}

bool QuestStoryManager::IsExistNewReleaseChapterTab() const {
    return NextHome().newReleaseChapterTabNo > 0;
}

bool QuestStoryManager::IsExistNewRelease() const {
    return IsExistNewReleaseDialog() || IsExistNewUnlockEffect() || IsExistNewReleaseDifficultyTab() ||
           IsExistNewReleaseChapterTab();
}

// Blocks the header's and footer's colliders and the back button while effects play. Each true
// needs a later false, or the player stays locked out of them.
void QuestStoryManager::SetPlayingEffect(bool isPlay) {
    _isPlayingEffect = isPlay;
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().SetEnableCollider(!isPlay);
    }
    if (PageFooter::IsExist()) {
        PageFooter::Instance().SetEnableCollider(!isPlay);
        PageFooter::Instance().ChangeBackButtonActive(!isPlay);
    }
}

bool QuestStoryManager::CheckPlayUnlockEffect() {
    if (!IsExistNewRelease()) {
        return false;
    }
    // When the first chapter of a later book has opened this is 0, which makes PlayUnlockEffect
    // skip the chapter effect. It is read before InitChapterTab and stored after it, so that call
    // cannot alter the choice.
    const int releaseQuest = _releaseFirstChapter ? 0 : NextHome().nextQuestId;
    InitChapterTab(_storyType);
    _releaseQuestId = releaseQuest;
    ChangeStoryMode(QuestStoryMode::Chapter, 0);
    StartRoutine(PlayUnlockEffect());
    return true;
}

// Plays the tab, chapter and difficulty effects one after another, skipping those with nothing to
// show. With all three it takes 1 + 2 + 4 + 2 = 9 seconds before the dialog. Each marker is reset
// as its effect plays, so a later check does not find it again.
Routine QuestStoryManager::PlayUnlockEffect() {
    SetPlayingEffect(true);
    co_await Seconds(1);
    HomeInfo& home = NextHome();
    if (IsExistNewReleaseChapterTab()) {
        _questChapterTab->PlayEffect();
        home.newReleaseChapterTabNo = -1;
        co_await Seconds(2);
    }
    if (_releaseQuestId > 0) {
        _releaseQuestId = 0;
        _questChapter->PlayEffect();
        co_await Seconds(4);
    }
    if (IsExistNewReleaseDifficultyTab()) {
        if (_questHeader) {
            _questHeader->PlayEffect();
        }
        home.newReleaseDifficaltyType = DifficaltyType::None;
        co_await Seconds(2);
    }
    // Input is given back here only when no dialog follows. If one does, the colliders are still
    // off when this routine ends.
    _isReleaseDialogOpen = IsExistNewReleaseDialog();
    if (_isReleaseDialogOpen) {
        m_newStoryReleaseDialog->Init(_questData);
    } else {
        SetPlayingEffect(false);
    }
}

bool QuestStoryManager::SerachFinishQuest(int difficulty) const {
    if ((difficulty < 1 || difficulty > 3) && !_questData.empty()) {
        return false;
    }
    std::vector<int> noted;
    for (const auto& group : _questData) {
        const QuestDataList* quests = QuestsOf(*group, difficulty);
        // A chapter that lacks this difficulty is passed over and does not count as unfinished.
        if (!quests || quests->empty()) {
            continue;
        }
        if (!std::ranges::all_of(*quests, &QuestData::IsCleared)) {
            return false;
        }
        noted.push_back(quests->front()->questGroupId);
    }
    const auto& offered = HomeHub().questData->activeQuestGroupIds;
    const auto masters = QuestMasters().GetQuestGroupInfoList(DifficaltyType(difficulty));
    // Counts the chapters that are both enabled in the master data and on the server's active
    // list. The final test compares numbers, not ids: 12 cleared groups against 13 on offer gives
    // false, even though nothing held is left uncleared.
    const auto onOffer = std::ranges::count_if(masters, [&](const auto& info) {
        return info->enable && std::ranges::find(offered, info->id) != offered.end();
    });
    return std::ssize(noted) == onOffer;
}

void QuestStoryManager::CreateNotOpenDialog(int difficulty) {
    static constexpr std::array kMessages = {"HO_QUEST_TEXT_NORMAL_01", "HO_QUEST_TEXT_HARD_01",
                                             "HO_QUEST_TEXT_HELL_01"};
    // Difficulty 1 to 3 becomes message index 0 to 2, so the range test also guards the array
    // access below.
    if (difficulty < 1 || difficulty > 3) {
        return;
    }
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize(kMessages[difficulty - 1]), Localize("HO_BTN_04"), {}, true, true);
}

} // namespace drevan

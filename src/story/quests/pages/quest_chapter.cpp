/*
 * Turns the player's quest groups into the chapters of one book and difficulty, and lays out one
 * tab of them as four panels joined by arrows. The static methods compute chapter lists, tab
 * counts and trophy marks from the passed groups and the master data. SetData stores the request
 * and has CreateItems fill the panels, which then hands their statuses to DrawArrows. PlayEffect
 * has to run after SetData, because it uses the stored release quest id and the lock effects made
 * while the panels were filled.
 */
#include "story/quests/pages/quest_chapter.h"
#include "engine/scene/ui_rect.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_chapter_item.h"
#include "story/quests/pages/quest_chapter_tab.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/pages/triple_arrow.h"

namespace drevan {

SCHEMA(QuestChapter,
       FIELDS(_chapterRoot, _itemTemplate, _position, _chapterArrow, _tripleArrow, _questStoryChapterBasePosition),
       OPTIONAL_FIELDS(_questStoryManager));

namespace {

// Null stands for a difficulty without a quest list, so the result needs a test before it is read.
const QuestDataList* QuestsOf(const QuestGroupData& group, DifficaltyType difficulty) {
    switch (difficulty) {
    case DifficaltyType::Normal: return &group.normal;
    case DifficaltyType::Hard: return &group.hard;
    case DifficaltyType::Hell: return &group.hell;
    default: return nullptr;
    }
}

bool IsStoryGroup(const QuestGroupInfo& info) {
    return info.category == int(QuestType::Story);
}

} // namespace

std::vector<QuestGroupDataDx> QuestChapter::GetNowStoryTypeData(const QuestGroupDataList& datas,
                                                                DifficaltyType levelType, QuestStoryType storyType) {
    const auto masters = QuestMasters().GetQuestGroupInfoList(storyType, levelType);
    struct Kept {
        const QuestGroupData* group;
        bool hasNoQuests;
    };
    std::vector<Kept> kept;
    for (const auto& group : datas) {
        if (!group || group->storyCategory != storyType) {
            continue;
        }
        const QuestDataList* quests = QuestsOf(*group, levelType);
        // A chapter without a Hell array is still listed, so that the Hell tabs count up to the last real one.
        if (!quests || quests->empty()) {
            if (levelType == DifficaltyType::Hell) {
                kept.push_back({group.get(), true});
            }
            continue;
        }
        // A group is kept once for each of its quest group ids that has a master row for this book
        // and difficulty; ids without one add nothing.
        std::vector<int> groupIds;
        for (const auto& quest : *quests) {
            if (std::ranges::find(groupIds, quest->questGroupId) == groupIds.end()) {
                groupIds.push_back(quest->questGroupId);
            }
        }
        for (const int groupId : groupIds) {
            if (std::ranges::any_of(masters, [&](const auto& master) { return master->id == groupId; })) {
                kept.push_back({group.get(), false});
            }
        }
    }
    std::ranges::stable_sort(kept, {}, [](const Kept& each) { return each.group->index; });

    std::vector<QuestGroupDataDx> chapters;
    for (const Kept& each : kept) {
        QuestGroupDataDx& chapter = chapters.emplace_back();
        chapter.type = levelType;
        chapter.index = each.group->index;
        chapter.name = each.group->name;
        chapter.category = each.group->category;
        // Entries whose list was null or empty carry hasNoQuests, so QuestsOf cannot return null
        // in this branch.
        if (!each.hasNoQuests) {
            chapter.questData = *QuestsOf(*each.group, levelType);
            std::ranges::stable_sort(chapter.questData, {}, [](const auto& quest) { return quest->questIndex; });
        }
        // The full quest count comes from the master row with the same chapter number and is 0
        // when there is none. GetTrophyState compares it with the number of quests the player has.
        const auto master = std::ranges::find_if(
            masters, [&](const auto& info) { return IsStoryGroup(*info) && info->sortIndex == chapter.index; });
        chapter.questDataMaxCount =
            master == masters.end() ? 0 : int(QuestMasters().GetQuestInfos((*master)->id).size());
    }
    return chapters;
}

std::vector<bool> QuestChapter::GetTrophyState(const std::vector<QuestGroupDataDx>& dataDx) {
    std::vector<bool> marks(NUM_CHAPTER_TAB, false);
    // Only full tabs are tested: 9 chapters reach tabs 0 and 1, while tab 2 would need 12 and
    // stays unmarked.
    for (int tab = 0; tab < NUM_CHAPTER_TAB && std::ssize(dataDx) >= NUM_PANEL * (tab + 1); ++tab) {
        const auto begin = dataDx.begin() + NUM_PANEL * tab;
        marks[tab] = std::all_of(begin, begin + NUM_PANEL, [](const QuestGroupDataDx& chapter) {
            // all_of is true for an empty list, so the count test is what holds back a chapter
            // whose list is still shorter than the master's.
            return std::ssize(chapter.questData) >= chapter.questDataMaxCount &&
                   std::ranges::all_of(chapter.questData, [](const auto& quest) { return quest->IsAllTrophyClear(); });
        });
    }
    return marks;
}

std::vector<int> QuestChapter::GetChapterCount(const QuestGroupDataList& datas, QuestStoryType storyType,
                                               ChapterTrophyMarks& trophyDic) {
    // Slots 0 to 2 hold the player's tabs for Normal, Hard and Hell, slots 3 to 5 the master's.
    // Hard, for example, has at = 1 and fills slots 1 and 4.
    std::vector<int> counts(6, 0);
    for (const DifficaltyType difficulty : {DifficaltyType::Normal, DifficaltyType::Hard, DifficaltyType::Hell}) {
        const int at = int(difficulty) - 1;
        const auto chapters = GetNowStoryTypeData(datas, difficulty, storyType);
        // The Hell list also holds chapters without quests, so its plain size could count too many
        // tabs.
        counts[at] = difficulty == DifficaltyType::Hell ? QuestChapterTab::GetChapterTabCountForHell(chapters)
                                                        : QuestChapterTab::GetChapterTabCount(int(chapters.size()));
        const auto masters = QuestMasters().GetQuestGroupInfoList(storyType, difficulty);
        counts[at + 3] = QuestChapterTab::GetChapterTabCount(
            int(std::ranges::count_if(masters, [](const auto& info) { return IsStoryGroup(*info); })));
        trophyDic[difficulty] = GetTrophyState(chapters);
    }
    return counts;
}

void QuestChapter::SetData(DifficaltyType levelType, QuestStoryType storyType, int selectedTab,
                           const std::vector<QuestGroupDataDx>& groupDataDx, Callback<void(int)> onClick,
                           Callback<void()> onBack, int releaseQuestId) {
    _levelType = levelType;
    _storyType = storyType;
    _onClick = std::move(onClick);
    _onBackCallback = std::move(onBack);
    _releaseQuestId = releaseQuestId;
    // Panels are kept between calls and CreateItems activates only those it fills, so panels left
    // from an earlier tab must be hidden first.
    for (const Ref<QuestChapterItem>& item : _items) {
        item->object().SetActive(false);
    }
    CreateItems(groupDataDx, selectedTab);
}

// Returns panel k, creating it on first use. New panels are appended, so k may be at most the
// current size; CreateItems keeps to this by filling from 0 without gaps.
Ref<QuestChapterItem> QuestChapter::ItemAt(int k) {
    if (k < std::ssize(_items)) {
        return _items[k];
    }
    const Ref<QuestChapterItem> item = Instantiate(_itemTemplate, _chapterRoot);
    item->object().SetName(_itemTemplate->object().name() + std::to_string(k));
    if (_questStoryManager) {
        // The item needs these before its SetData, which may create a lock effect that is placed
        // with them.
        item->Init(_questStoryChapterBasePosition, _questStoryManager->EffectScaleCanvas(),
                   _questStoryManager->EffectCamera());
    }
    if (k < std::ssize(_position)) {
        item->object().rect()->SetAnchoredPosition(_position[k]);
    }
    _items.push_back(item);
    return item;
}

void QuestChapter::CreateItems(const std::vector<QuestGroupDataDx>& groupDataDx, int tabIndex) {
    auto enabled = QuestMasters().GetQuestGroupInfoList(_storyType, _levelType);
    std::erase_if(enabled, [](const auto& info) { return !info->enable; });

    // For 6 chapters on tab 1, first is 4 and count is 2. A tab past the end gives a count of 0,
    // and a negative index, which AdjustTabIndex can return, is read as tab 0.
    const int first = NUM_PANEL * std::max(tabIndex, 0);
    const int count = std::clamp(int(groupDataDx.size()) - first, 0, NUM_PANEL);
    int lowestIndex = std::numeric_limits<int>::max();
    int releaseArrow = -1;
    for (int k = 0; k < count; ++k) {
        const QuestGroupDataDx& chapter = groupDataDx[first + k];
        lowestIndex = std::min(lowestIndex, chapter.index);
        if (!chapter.questData.empty() && chapter.questData.front()->questId == _releaseQuestId) {
            // Arrow i joins panels i and i + 1, so the arrow leading to panel k is k - 1. For
            // panel 0 the result is -1, which matches no arrow.
            releaseArrow = k - 1;
        }
    }
    int start = -1;
    for (int i = 0; i < std::ssize(enabled); ++i) {
        if (IsStoryGroup(*enabled[i]) && enabled[i]->sortIndex == lowestIndex) {
            start = i;
            break;
        }
    }

    std::array<ChapterStatus, NUM_PANEL> status{};
    for (int k = 0; k < NUM_PANEL; ++k) {
        const QuestGroupDataDx* chapter = k < count ? &groupDataDx[first + k] : nullptr;
        const Vec2 offset = k < std::ssize(_position) ? _position[k] : Vec2(0);
        // One open quest is enough to make the panel selectable. Otherwise it is locked and takes
        // its number and name from the master row k places after start, which relies on the rows
        // following chapter order.
        if (chapter && std::ranges::any_of(chapter->questData, &QuestData::IsQuestOpen)) {
            status[k] = ChapterStatus::Selectable;
            ItemAt(k)->object().SetActive(true);
            ItemAt(k)->SetData(chapter->questData, chapter->index, chapter->name, _levelType, _onClick, {}, offset.x,
                               offset.y, _releaseQuestId);
            continue;
        }
        // Without a master row to stand for it (no chapter of the tab is on offer), a panel stays hidden.
        if (start < 0 || start + k >= std::ssize(enabled)) {
            // The panels left over keep their initial status, which DrawArrows reads as the end of
            // the map.
            break;
        }
        const QuestGroupInfo& master = *enabled[start + k];
        status[k] = ChapterStatus::Lock;
        ItemAt(k)->object().SetActive(true);
        ItemAt(k)->SetData(std::nullopt, master.sortIndex, Localize(QuestInfo::GetNameTag(master.id)), _levelType,
                           _onClick, {}, offset.x, offset.y, _releaseQuestId);
    }
    DrawArrows(status, releaseArrow);
}

// Sets the arrow between each pair of neighbouring panels. Type -1 marks an arrow to a locked
// chapter or to the one about to be released. For the statuses Selectable, Selectable, Lock,
// Unknown and no release, arrow 0 gets the difficulty, arrow 1 gets -1 and arrow 2 is hidden.
void QuestChapter::DrawArrows(const std::array<ChapterStatus, NUM_PANEL>& status, int releaseArrow) {
    bool hidden = false;
    for (int i = 0; i < NUM_PANEL - 1; ++i) {
        const ChapterStatus next = status[i + 1];
        // Once one panel is missing, the later triple arrows are hidden too.
        hidden = hidden || next == ChapterStatus::Unknown;
        const int type = i == releaseArrow || next == ChapterStatus::Lock ? -1 : int(_levelType);
        if (i < std::ssize(_chapterArrow)) {
            _chapterArrow[i]->SetActive(_chapterArrowAnime[i]);
        }
        if (i < std::ssize(_tripleArrow)) {
            _tripleArrow[i]->InitData(type);
            // Where PlayEffect has already run the animated arrow, that one stays in place of the
            // triple arrow until ResetArrow.
            _tripleArrow[i]->object().SetActive(!hidden && !_chapterArrowAnime[i]);
        }
    }
}

void QuestChapter::PlayEffect() {
    if (_releaseQuestId < 1) {
        return;
    }
    // Each number is one above the trigger with which QuestChapterItem::SetData starts the lock:
    // 1, 3 and 5.
    const int trigger = _levelType == DifficaltyType::Normal ? 2 : _levelType == DifficaltyType::Hard ? 4 : 6;
    for (int k = 0; k < std::ssize(_items); ++k) {
        // Panel 0 has no arrow before it. The index k - 1 stays within _chapterArrowAnime because
        // CreateItems makes at most NUM_PANEL items.
        if (k > 0 && _items[k]->IsPlayEffect(_releaseQuestId)) {
            if (k - 1 < std::ssize(_chapterArrow)) {
                _chapterArrow[k - 1]->SetActive(true);
                if (const auto animator = _chapterArrow[k - 1]->GetComponent<Animator>()) {
                    animator->SetEnabled(true);
                }
            }
            _chapterArrowAnime[k - 1] = true;
            if (k - 1 < std::ssize(_tripleArrow)) {
                _tripleArrow[k - 1]->object().SetActive(false);
            }
        }
        _items[k]->StartEffect(_releaseQuestId, trigger);
    }
    // With the id cleared a second call returns at once, so a release plays once per SetData.
    _releaseQuestId = 0;
}

void QuestChapter::ReleaseEffect() {
    for (int k = 0; k < std::min<int>(NUM_PANEL, std::ssize(_items)); ++k) {
        _items[k]->ReleaseEffect();
    }
}

// The back key is ignored while the manager plays an effect; otherwise the callback given to
// SetData decides where to go.
void QuestChapter::BackKeyClose() {
    if (_questStoryManager && _questStoryManager->IsPlayingEffect()) {
        return;
    }
    _onBackCallback();
}

} // namespace drevan

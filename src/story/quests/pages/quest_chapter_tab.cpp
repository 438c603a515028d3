/*
 * Builds the row of chapter tabs for one difficulty and shows which are selected, complete or not
 * yet released. InitChapterTabCount has to supply the counts and trophy marks before SetChapterTab
 * draws from them. Tabs are reused while the difficulty stays the same and rebuilt when it
 * changes. A newly released tab is drawn as unreleased until PlayEffect switches it on.
 */
#include "story/quests/pages/quest_chapter_tab.h"
#include "engine/scene/ui_rect.h"
#include "story/quests/master/quest_info.h"

#include "assets/sound/sound_manager.h"
#include "story/quests/home_info.h"
#include "story/quests/pages/chapter_tab.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/pages/story_effects.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

SCHEMA(QuestChapterTab, FIELDS(_chapterTabRoot, _tabTemplates, _frameImageTransform),
       OPTIONAL_FIELDS(_questStoryManager));

int QuestChapterTab::GetChapterTabCount(int chapterCount) {
    // Rounds up to whole tabs, then caps the result. With four panels to a tab, 9 chapters give (9
    // + 3) / 4 = 3 tabs, and no chapters give 0.
    return std::min((chapterCount + NUM_PANEL - 1) / NUM_PANEL, NUM_CHAPTER_TAB);
}

int QuestChapterTab::GetChapterTabCountForHell(const std::vector<QuestGroupDataDx>& dataDx) {
    // Counts up to the last chapter that has quests, gaps included: quests in only the first and
    // fifth of six chapters give 5, which needs two tabs of four.
    int last = 0;
    for (int i = 0; i < std::ssize(dataDx); ++i) {
        if (!dataDx[i].questData.empty()) {
            last = i + 1;
        }
    }
    return GetChapterTabCount(last);
}

void QuestChapterTab::InitChapterTabCount(std::vector<int> chapterCount, ChapterTrophyMarks trophyList) {
    _chapterTabCount = std::move(chapterCount);
    // SetChapterTab reads up to index 5, the master count for Hell, so a shorter list is padded
    // with zeros.
    _chapterTabCount.resize(6, 0);
    _trophyList = std::move(trophyList);
}

int QuestChapterTab::AdjustTabIndex(DifficaltyType type, int tabIndex) const {
    const ChapterTabCount at = type == DifficaltyType::Hell   ? ChapterTabCount::Hell
                               : type == DifficaltyType::Hard ? ChapterTabCount::Hard
                                                              : ChapterTabCount::Normal;
    // The result is -1 when the difficulty has no tabs; QuestChapter::CreateItems reads that as
    // tab 0.
    return std::min(tabIndex, _chapterTabCount[size_t(at)] - 1);
}

// Null for an index out of range as well as for a tab that is not built.
Ref<ChapterTab> QuestChapterTab::TabAt(int index) const {
    return index >= 0 && index < NUM_CHAPTER_TAB ? _chapterTab[index] : nullptr;
}

void QuestChapterTab::SetChapterTab(DifficaltyType difficulty, int selectedTabIndex, Callback<void(int)> onClick) {
    if (difficulty != _lastDifficulty) {
        _lastDifficulty = difficulty;
        // Each difficulty has its own template, so the tabs of the previous one cannot be reused.
        DeleteChapterTab();
    }
    if (!QuestGroupInfo::IsStoryDifficultyType(difficulty)) {
        return;
    }
    // Hard, for example, takes the player's count from slot 1 and the master's from slot 4.
    const int playerTabs = _chapterTabCount[int(difficulty) - 1];
    const int masterTabs = std::min(_chapterTabCount[int(difficulty) + 2], NUM_CHAPTER_TAB);
    const std::vector<bool>& marks = _trophyList[difficulty];
    _onClick = std::move(onClick);
    const int newTab = NextHome().newReleaseChapterTabNo;
    const auto& tabTemplate = _tabTemplates.at(int(difficulty) - 1);
    for (int i = 0; i < masterTabs; ++i) {
        if (!_chapterTab[i]) {
            _chapterTab[i] = Instantiate(tabTemplate, _chapterTabRoot);
            _chapterTab[i]->object().SetActive(true);
            _chapterTab[i]->object().SetName("tab" + std::to_string(i));
        }
        ChapterTab::Type type = ChapterTab::Type::Unrelease;
        bool mark = false;
        // Tabs the player has not reached, and the one about to be released, stay Unrelease and
        // carry no trophy mark.
        if (i < playerTabs && !(newTab >= 0 && i == newTab)) {
            type = i == selectedTabIndex ? ChapterTab::Type::On : ChapterTab::Type::Off;
            mark = i < std::ssize(marks) && marks[i];
        }
        _chapterTab[i]->SetData(i, type, mark, _onClick);
    }
    if (const Ref<ChapterTab> selected = TabAt(selectedTabIndex); selected && _frameImageTransform) {
        const Ref<UiRect> frame = _frameImageTransform->rect();
        frame->SetAnchoredPosition({selected->object().rect()->anchoredPosition().x, frame->anchoredPosition().y});
    }
}

void QuestChapterTab::DeleteChapterTab() {
    for (Ref<ChapterTab>& tab : _chapterTab) {
        if (tab) {
            DestroyNow(tab->object());
        }
        tab = nullptr;
    }
}

bool QuestChapterTab::IsSameTransitMode() const {
    return _mpb && _mpb->previousTransitMode() == transit::Home_QuestStoryChapter;
}

void QuestChapterTab::PlayEffect() {
    // The number is only read here; while it stands, SetChapterTab draws that tab as Unrelease
    // again.
    const int index = NextHome().newReleaseChapterTabNo;
    const Ref<ChapterTab> tab = TabAt(index);
    if (!tab) {
        return;
    }
    if (_questStoryManager) {
        StoryEffects::CreateOver("eff_hm_st_ulk_01_01", _questStoryManager->EffectCamera(), tab->object().rect(),
                                 {0, 0}, 40, 0.26f);
    }
    Sound().PlaySe(SeId::SE_INV_08);
    tab->SetType(ChapterTab::Type::On, false);
}

void QuestChapterTab::Close() {
    DeleteChapterTab();
    _lastDifficulty = DifficaltyType::None;
    Super::Close();
}

} // namespace drevan

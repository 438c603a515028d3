/*
 * Draws the difficulty tabs and turns taps on them into a change of difficulty. It keeps two count
 * lists, one for the chapter map and one for the episode list, and a tap is checked against the
 * list that matches the manager's current mode. Both have six entries: the first three say what
 * the player has reached and light a tab, the last three say what exists and show it.
 */
#include "story/quests/pages/quest_header.h"
#include "engine/scene/ui_rect.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "story/quests/home_info.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/pages/story_effects.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

SCHEMA(QuestHeader, FIELDS(_bgImageObjs, _imageOff, _titleText, _frameImageTransform),
       OPTIONAL_FIELDS(_questStoryManager, _lockObjs), HANDLERS(OnClickNormal, OnClickHard, OnClickHell));

namespace {

constexpr Color TextDarkColor{54 / 255.f, 54 / 255.f, 54 / 255.f, 1};
constexpr std::array kTitles = {"HO_STR_17", "HO_STR_18", "HO_STR_19"};

// A missing entry reads as 0, so a short list hides or locks tabs instead of reading past its end.
int At(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

} // namespace

bool QuestHeader::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_QuestStory || mode == transit::Home_QuestStoryChapter ||
           mode == transit::Home_QuestStoryEpisode;
}

void QuestHeader::Open() {
    Super::Open();
    for (size_t t = 0; t < std::min(_titleText.size(), kTitles.size()); ++t) {
        _titleText[t]->SetText(Localize(kTitles[t]));
    }
}

// Counts of {2, 1, 0, 2, 2, 1} show all three tabs, with Normal and Hard lit and Hell locked. A
// difficulty about to be released is drawn locked even though its count is positive, so that
// PlayEffect can light it.
void QuestHeader::InitChapterTabCount(std::vector<int> counts) {
    _chapterTabCountForChapter = std::move(counts);
    const DifficaltyType upcoming = NextHome().newReleaseDifficaltyType;
    for (int t = 0; t < 3; ++t) {
        DrawTab(t, At(_chapterTabCountForChapter, t + 3) > 0,
                At(_chapterTabCountForChapter, t) > 0 && int(upcoming) != t + 1);
    }
}

void QuestHeader::SetStoryDifficulty(DifficaltyType difficulty, Callback<void(DifficaltyType)> onChange, bool isChapter,
                                     std::optional<std::vector<int>> tabState) {
    _onChangeDifficulty = std::move(onChange);
    _difficultyType = difficulty;
    _chapterTabCountForEpisode = tabState.value_or(std::vector<int>(6, 0));
    // On the chapter map the tabs keep what InitChapterTabCount drew; only an episode list redraws
    // them here.
    if (tabState && !isChapter) {
        for (int t = 0; t < 3; ++t) {
            DrawTab(t, At(*tabState, t + 3) > 0, At(*tabState, t) > 0);
        }
    }
    SetFrameImageParent();
}

void QuestHeader::SetFrameImageParent() {
    // Difficulties count from 1 and tabs from 0. A value with no tab leaves the frame where it is.
    const int tab = int(_difficultyType) - 1;
    if (!_frameImageTransform || tab < 0 || tab >= std::ssize(_bgImageObjs)) {
        return;
    }
    _frameImageTransform->SetParent(_bgImageObjs[tab], Keep::World);
    // The tabs share the bar's width, so the frame takes the chosen one's whatever the screen's.
    const Ref<UiRect> frame = _frameImageTransform->rect();
    frame->SetAnchors(Vec2(0), Vec2(1));
    frame->SetOffsets(Vec2(0), Vec2(0));
}

// The part lists may be shorter than the tab list, so they are bounds-checked one by one. A lit
// tab has its off image and lock hidden and its title in white.
void QuestHeader::DrawTab(int tab, bool shown, bool lit) {
    if (tab >= std::ssize(_bgImageObjs)) {
        return;
    }
    _bgImageObjs[tab]->SetActive(shown);
    if (!shown) {
        return;
    }
    if (tab < std::ssize(_imageOff)) {
        _imageOff[tab]->SetEnabled(!lit);
    }
    if (tab < std::ssize(_titleText)) {
        _titleText[tab]->SetColor(lit ? Color{1, 1, 1, 1} : TextDarkColor);
    }
    if (tab < std::ssize(_lockObjs)) {
        _lockObjs[tab]->SetActive(!lit);
    }
}

void QuestHeader::OnClickCommon(DifficaltyType difficulty) {
    if (difficulty == _difficultyType) {
        return;
    }
    const bool onMap =
        !_questStoryManager || _questStoryManager->StoryMode() == QuestStoryManager::QuestStoryMode::Chapter;
    // Without a manager the map's counts apply. Only the player's half is read, so a tab that is
    // shown but locked ignores the tap.
    const std::vector<int>& counts = onMap ? _chapterTabCountForChapter : _chapterTabCountForEpisode;
    if (At(counts, size_t(int(difficulty) - 1)) < 1) {
        return;
    }
    _onChangeDifficulty(difficulty);
}

void QuestHeader::PlayEffect() {
    const DifficaltyType upcoming = NextHome().newReleaseDifficaltyType;
    const int tab = upcoming == DifficaltyType::Hard ? 1 : upcoming == DifficaltyType::Hell ? 2 : 0;
    if (tab < std::ssize(_bgImageObjs) && _questStoryManager) {
        StoryEffects::CreateOver("eff_hm_st_ulk_01_01", _questStoryManager->EffectCamera(), _bgImageObjs[tab]->rect(),
                                 {-1, 0}, 19, StoryEffects::Scale(_questStoryManager->EffectScaleCanvas()));
    }
    Sound().PlaySe(SeId::SE_INV_08);
    // Lights the tab that InitChapterTabCount held back, without waiting for the counts to be set
    // again.
    DrawTab(tab, true, true);
}

} // namespace drevan

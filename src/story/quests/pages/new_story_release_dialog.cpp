/*
 * Announces newly released books and chapters one at a time, from the notices stored in HomeInfo.
 * DrawData shows one notice and clears it there, so OnDecide can call it again until the manager
 * reports none left, and then lowers the manager's dialog and effect flags. The dialog and the
 * mask each read one of those flags to tell whether they are on, and only in the story chapter
 * mode. Init comes first, as it sets the groups and outlines that drawing uses.
 */
#include "story/quests/pages/new_story_release_dialog.h"

#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "story/quests/home_info.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/quest_const.h"
#include "ui/pages/i_manager_page_base.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

SCHEMA(NewStoryReleaseDialog, FIELDS(m_noticeLabel, _numLabel, _nameLabel, m_chapterImage, _plateImages),
       OPTIONAL_FIELDS(_questStoryManager), HANDLERS(OnDecide));
SCHEMA(QuestStoryEffectMask, OPTIONAL_FIELDS(_questStoryManager));

bool QuestStoryEffectMask::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_QuestStoryChapter && _questStoryManager && _questStoryManager->IsPlayingEffect();
}

bool NewStoryReleaseDialog::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_QuestStoryChapter && _questStoryManager && _questStoryManager->IsReleaseDialogOpen();
}

void NewStoryReleaseDialog::Init(const QuestGroupDataList& groups) {
    _numTextOutline = _numLabel->object().GetComponent<Outline>();
    _nameTextOutline = _nameLabel->object().GetComponent<Outline>();
    // Set before DrawData, which looks up the chapter's name in it.
    _questGroupData = groups;
    DrawData();
}

void NewStoryReleaseDialog::DrawData() {
    HomeInfo& home = NextHome();
    std::string notice;
    int picture = 0;
    // A new book goes first; while it is announced, the chapter entries stay untouched for a later
    // call.
    if (home.newReleaseStoryNo == QuestStoryType::Orsk) {
        notice = Localize("HO_STO_NEW_01", Localize("HO_STO_TIT_03"));
        picture = 41;
    } else if (home.newReleaseStoryNo == QuestStoryType::Vantle) {
        notice = Localize("HO_STO_NEW_01", Localize("HO_STO_TIT_02"));
        picture = 21;
    }
    // Cleared now, so that the next call moves on to the chapters instead of announcing the book
    // again.
    home.newReleaseStoryNo = QuestStoryType::None;
    // The same dialog shows several notices in turn, so the labels and plates of the previous one
    // have to go first.
    _numLabel->SetText("");
    _nameLabel->SetText("");
    for (const Ref<SceneObject>& plate : _plateImages) {
        plate->SetActive(false);
    }
    if (notice.empty()) {
        for (size_t i = 0; i < home.newReleaseChapterNo.size(); ++i) {
            if (home.newReleaseChapterNo[i] <= 0) {
                continue;
            }
            // The difficulty list may be shorter than the chapter list; a chapter without an entry
            // gets None and an empty difficulty name.
            const DifficaltyType difficulty = i < home.newReleaseChapterDifficulty.size()
                                                  ? home.newReleaseChapterDifficulty[i]
                                                  : DifficaltyType::None;
            const std::string name = difficulty == DifficaltyType::Hell     ? Localize("HO_STR_19")
                                     : difficulty == DifficaltyType::Hard   ? Localize("HO_STR_18")
                                     : difficulty == DifficaltyType::Normal ? Localize("HO_STR_17")
                                                                            : std::string();
            const int start = _questStoryManager ? _questStoryManager->GetStoryStartIndex() : 1;
            // Entries count from 1: entry 3 with a start index of 21 is chapter 23.
            const int chapter = start + home.newReleaseChapterNo[i] - 1;
            notice = Localize("HO_STO_DIFF_01", chapter, name);
            CreateLabel(chapter);
            SetOutlineColor(difficulty);
            // The plate's position is the difficulty's value less one; a result outside the list
            // lights no plate.
            if (const int plate = int(difficulty) - 1; plate >= 0 && plate < std::ssize(_plateImages)) {
                _plateImages[plate]->SetActive(true);
            }
            picture = chapter;
            // Zeroed rather than erased, so the entry is skipped next time and both lists stay
            // aligned by position.
            home.newReleaseChapterNo[i] = 0;
            if (i < home.newReleaseChapterDifficulty.size()) {
                home.newReleaseChapterDifficulty[i] = DifficaltyType::None;
            }
            // One chapter for each call; the rest wait for the next press.
            break;
        }
    }
    m_noticeLabel->SetText(notice);
    IconAtlasManager::SetQuestIcon(m_chapterImage, std::to_string(picture));
}

void NewStoryReleaseDialog::CreateLabel(int index) {
    // Without a group of that index both labels stay blank, as DrawData left them.
    const auto group = std::ranges::find_if(_questGroupData, [&](const auto& each) { return each->index == index; });
    if (group == _questGroupData.end()) {
        return;
    }
    _numLabel->SetText(Localize("HO_TOP_03", index));
    _nameLabel->SetText((*group)->name);
}

void NewStoryReleaseDialog::SetOutlineColor(DifficaltyType difficulty) {
    const Color color = difficulty == DifficaltyType::Hard   ? QuestConst::OutlineHardColor
                        : difficulty == DifficaltyType::Hell ? QuestConst::OutlineHellColor
                                                             : QuestConst::OutlineNormalColor;
    for (const Ref<Outline>& outline : {_numTextOutline, _nameTextOutline}) {
        if (outline) {
            outline->color = color;
        }
    }
}

void NewStoryReleaseDialog::OnDecide() {
    Sound().PlaySeOk();
    if (!_questStoryManager) {
        return;
    }
    if (_questStoryManager->IsExistNewReleaseDialog()) {
        DrawData();
        return;
    }
    _questStoryManager->SetReleaseDialogOpen(false);
    _questStoryManager->SetPlayingEffect(false);
}

void NewStoryReleaseDialog::BackKeyClose() {
    // The back key acts like the decide button, so it too steps through the waiting notices before
    // the dialog closes.
    if (_mpb && _mpb->transitMode() == transit::Home_QuestStoryChapter) {
        OnDecide();
    }
}

} // namespace drevan

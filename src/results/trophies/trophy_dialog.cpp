/*
 * Shows one quest's trophies in rows that already exist in the scene. `SetData` opens the dialog
 * and then fills it. A row's object, toggle and text share one index across three lists, and the
 * same index picks the trophy in the quest's list.
 */
#include "results/trophies/trophy_dialog.h"

#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "story/quests/quest_data.h"

namespace drevan {

SCHEMA(TrophyDialog, FIELDS(_allClearToggle, _allClealrText, _clearTrophyObjs, _clearToggles, _clealrTexts));

void TrophyDialog::SetData(const QuestData& data) {
    Open();
    InitTrophy(data);
}

void TrophyDialog::Open() {
    OpenAtOnce(ButtonMode::Close);
    object().rect()->SetSizeDelta({0, 0});
}

void TrophyDialog::Close() {
    CloseAtOnce();
}

void TrophyDialog::InitTrophy(const QuestData& data) {
    // Hiding every row before filling lets the dialog be reused: a quest with 2 trophies shown
    // after one with 3 leaves no third row behind.
    for (const Ref<SceneObject>& row : _clearTrophyObjs) {
        row->SetActive(false);
    }
    // A quest is expected to have no more trophies than the dialog has rows.
    const size_t rows =
        std::min({data.trophyDatas.size(), _clearTrophyObjs.size(), _clearToggles.size(), _clealrTexts.size()});
    for (size_t i = 0; i < rows; ++i) {
        // A trophy without a row leaves its row hidden.
        if (!data.trophyDatas[i]) {
            continue;
        }
        const QuestTrophyInfo& trophy = *data.trophyDatas[i];
        _clearTrophyObjs[i]->SetActive(true);
        _clearToggles[i]->SetIsOnQuietly(data.IsTrophyClear(trophy.id));
        _clealrTexts[i]->SetText(Localize(trophy.nameTag));
    }
    _allClearToggle->SetIsOnQuietly(data.IsAllTrophyClear());
    _allClealrText->SetText(Localize("HO_STR_16"));
}

} // namespace drevan

/*
 * Fills one row of the episode list from a quest and hands that quest back to the owner through
 * two callbacks, one for choosing the episode and one for its trophy details. Rows are reused for
 * other quests, so SetData writes every mark anew, and both tap handlers do nothing while the row
 * has no data.
 */
#include "story/quests/pages/quest_story_episode_item.h"

#include "api/game_link.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_boss_type.h"
#include "story/quests/quest_data.h"

namespace drevan {

SCHEMA(QuestStoryEpisodeItem,
       FIELDS(_newObj, _clearObj, _nameText, _sessionNumText, _bossType, _allClaerToggle, _clearToggles,
              _trophyButtonImage, _trophyButtonText),
       OPTIONAL_FIELDS(_titleText, _questImage), HANDLERS(OnClickButton, OnTrophyDetailButton));

void QuestStoryEpisodeItem::SetData(std::shared_ptr<QuestData> data, const std::string& chapterText, OnQuest onClick,
                                    OnQuest onAchivmentDetail) {
    _data = std::move(data);
    _onClickCallback = std::move(onClick);
    _onAchivmentDetailCallback = std::move(onAchivmentDetail);
    if (!_data) {
        return;
    }
    _newObj->SetActive(_data->isNew);
    _clearObj->SetActive(_data->isCleared > 0);
    // With a chapter text of "Chapter 2" and a quest index of 3, the row reads "Chapter 2-3".
    _nameText->SetText(chapterText + Format("-{0}", _data->questIndex));
    _sessionNumText->SetText(std::to_string(_data->sessionList.size()));
    if (_titleText) {
        const auto info = QuestMasters().GetQuestInfo(_data->id);
        // The localized title needs a master row with a text tag; failing either, the quest's own
        // name is shown.
        _titleText->SetText(info && !info->textTag.empty() ? Localize(info->textTag) : _data->name);
    }
    if (_questImage) {
        const auto group = QuestMasters().GetQuestGroupInfo(_data->questGroupId);
        IconAtlasManager::SetQuestIcon(_questImage, std::to_string(group ? group->sortIndex : 0));
    }
    _bossType->SetData(*_data);
    InitAcievment();
    // While the tutorial's isUser flag is set, the trophy button's image and text let go of taps,
    // which keeps the details out of reach.
    const bool trophiesTakeTaps = !GameLink::Get().tutorial().isUser;
    _trophyButtonImage->hittable = trophiesTakeTaps;
    _trophyButtonText->hittable = trophiesTakeTaps;
}

// Mark k belongs to trophy k, so a trophy without a row leaves a gap instead of shifting the later
// marks. The marks are all hidden first because the row's previous quest may have had more
// trophies.
void QuestStoryEpisodeItem::InitAcievment() {
    for (const Ref<Toggle>& toggle : _clearToggles) {
        toggle->object().SetActive(false);
    }
    bool all = true;
    for (size_t k = 0; k < _data->trophyDatas.size(); ++k) {
        // A trophy without a row leaves its mark hidden.
        if (!_data->trophyDatas[k]) {
            continue;
        }
        const bool cleared = _data->IsTrophyClear(_data->trophyDatas[k]->id);
        // Counted before the mark check, so trophies beyond the last mark still matter: with 4
        // trophies and 3 marks, an uncleared fourth turns the overall toggle off.
        all = all && cleared;
        if (k < _clearToggles.size()) {
            _clearToggles[k]->object().SetActive(true);
            _clearToggles[k]->SetIsOnQuietly(cleared);
        }
    }
    _allClaerToggle->SetIsOnQuietly(all);
}

void QuestStoryEpisodeItem::OnClickButton() {
    if (_data && _onClickCallback) {
        _onClickCallback(_data);
    }
}

void QuestStoryEpisodeItem::OnTrophyDetailButton() {
    Sound().PlaySeOk();
    if (_data && _onAchivmentDetailCallback) {
        _onAchivmentDetailCallback(_data);
    }
}

} // namespace drevan

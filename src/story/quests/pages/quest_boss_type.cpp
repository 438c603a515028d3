/*
 * Collects the distinct attributes of a quest's bosses and shows them as icons. Init, reached from
 * both SetData overloads, chooses between no mark, one still mark and a running cross-fade. While
 * fading, FinishTypeAlpha loads the next attribute into one of the two images and turns the tweens
 * round; _typeIndex and _isChangeFront carry the state between its calls.
 */
#include "story/quests/pages/quest_boss_type.h"

#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/quest_data.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"

namespace drevan {

SCHEMA(QuestBossType, FIELDS(_type01Image, _type02Image, _type01Alpha, _type02Alpha), HANDLERS(FinishTypeAlpha));

void QuestBossType::SetData(const QuestInfo& data) {
    Init(data.id);
}

void QuestBossType::SetData(const QuestData& data) {
    Init(data.id);
}

void QuestBossType::Init(int questId) {
    _bossTypeList.clear();
    _typeIndex = 0;
    for (const auto& boss : QuestMasters().GetQuestBossUnits(questId)) {
        const auto unit = MasterData().masterUnitInfos.Find(boss->unitID);
        // Bosses without a unit row are skipped and repeated attributes dropped, so two bosses of
        // one attribute give one still mark.
        if (unit && std::ranges::find(_bossTypeList, unit->attribute) == _bossTypeList.end()) {
            _bossTypeList.push_back(unit->attribute);
        }
    }
    // A quest without bosses shows no mark.
    _type01Image->SetEnabled(!_bossTypeList.empty());
    if (_bossTypeList.size() < 2) {
        if (!_bossTypeList.empty()) {
            IconArrayFolder::GetTypeSprite(_bossTypeList.front()).PutOn(_type01Image);
            // An earlier fade may have left this image transparent.
            _type01Image->SetAlpha(1);
        }
        _type02Image->SetEnabled(false);
        _type01Alpha->SetEnabled(false);
        _type02Alpha->SetEnabled(false);
        return;
    }
    IconArrayFolder::GetTypeSprite(_bossTypeList[0]).PutOn(_type01Image);
    _typeIndex = 1;
    _type02Image->SetEnabled(true);
    IconArrayFolder::GetTypeSprite(_bossTypeList[1]).PutOn(_type02Image);
    for (const Ref<AlphaTween>& tween : {_type01Alpha, _type02Alpha}) {
        tween->ResetToStart();
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    _isChangeFront = true;
}

void QuestBossType::FinishTypeAlpha() {
    if (_bossTypeList.empty()) {
        return;
    }
    // With attributes A, B, C the images start as A and B at index 1; the first call puts C on the
    // first image, the second puts A on the second.
    _typeIndex = (_typeIndex + 1) % int(_bossTypeList.size());
    const auto sprite = IconArrayFolder::GetTypeSprite(_bossTypeList[_typeIndex]);
    sprite.PutOn(_isChangeFront ? _type01Image : _type02Image);
    for (const Ref<AlphaTween>& tween : {_type01Alpha, _type02Alpha}) {
        tween->SetEnabled(true);
        tween->Play(!_isChangeFront);
    }
    _isChangeFront = !_isChangeFront;
}

} // namespace drevan

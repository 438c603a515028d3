/*
 * Lists the open raids and event quests that drop an item, and goes to the one tapped.
 * DropInfoDialog collects the matches, then fills rows from a pool that it keeps between openings,
 * raids first and quests below them. Each row remembers which kind it shows, and its tap uses that
 * to choose the target. `_createListCount` marks how many rows at the front of the pool are in
 * use.
 */
#include "story/quests/drops/drop_info_dialog.h"
#include "assets/icons/icon_atlas_manager.h"
#include "engine/ui/raw_image.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/function_ref.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_event_chapter_item.h"
#include "story/quests/quest_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/lists/scroll_manager.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

SCHEMA(DropInfoDialogItem,
       FIELDS(_raidAreaObj, _hpStatusSlider, _hpStatusText, _nameText, _questAreaObj, _questItem,
              _questDifficulyIconImage, _disableObj),
       OPTIONAL_FIELDS(_bossFace), HANDLERS(OnClick));
SCHEMA(DropInfoDialog, FIELDS(_titleText, _scrollManager, _content, _itemTemplate, _disableObj));

void DropInfoDialogItem::SetRaidData(const QuestRaid& raid) {
    _infoMode = DropInfoMode::Raid;
    _raidData = raid;
    // Rows are reused for either kind, so both areas are set each time; otherwise a former quest
    // row would keep its banner.
    _raidAreaObj->SetActive(true);
    _questAreaObj->SetActive(false);
    _disableObj->SetActive(false);
    _nameText->SetText(Localize(QuestInfo::GetNameTag(_raidData.raidId)));
    if (_bossFace) {
        // The raid stands for its first quest.
        const auto quests = QuestMasters().GetQuestInfos(_raidData.raidId);
        const auto bosses =
            quests.empty() ? QuestMasterHolder::Enemies() : QuestMasters().GetQuestBossUnits(quests.front()->id);
        // The icon is hidden if the raid has no quest, its quest has no boss, or the first boss is
        // null, so that a reused row does not show an earlier face.
        _bossFace->object().SetActive(!bosses.empty() && bosses.front());
        if (!bosses.empty() && bosses.front()) {
            const CharaParam boss(PlayerUnitInfo::CreatePreviewUnit(bosses.front()->unitID, 1, MasterData()));
            IconAtlasManager::SetFaceTexture(_bossFace, boss.icon());
        }
    }
    _hpStatusSlider->SetRange(0, 1);
    const int64_t hp = _raidData.hp;
    // The bar runs from 0 to 1, so an hpPercent of 0.25 fills a quarter. Health at or below zero
    // gives an empty bar and the number 0, whatever the percentage says.
    _hpStatusSlider->SetValueQuietly(hp <= 0 ? 0.0f : _raidData.hpPercent);
    _hpStatusText->SetText(Localize("HO_DIS_103", hp <= 0 ? 0 : hp));
}

void DropInfoDialogItem::SetQuestData(std::shared_ptr<const QuestInfo> quest, std::shared_ptr<QuestGroupData> group) {
    _infoMode = DropInfoMode::Quest;
    _questInfo = std::move(quest);
    _groupData = std::move(group);
    _questAreaObj->SetActive(true);
    _raidAreaObj->SetActive(false);
    // This has to come before the banner's SetData, whose last callback turns the cover on;
    // clearing it afterwards could undo that.
    _disableObj->SetActive(false);
    _questItem->SetData(_groupData, {}, [] {}, Bind([this] { _disableObj->SetActive(true); }));
    if (_questInfo) {
        IconArrayFolder::GetQuestDifficultySprite(_questInfo->questIndex).PutOn(_questDifficulyIconImage);
    }
}

void DropInfoDialogItem::OnClick() {
    Sound().PlaySeOk();
    QuestEventLink* events = QuestEventLink::Get();
    if (_infoMode == DropInfoMode::Raid) {
        if (events) {
            events->TransitToEvent(EventCategory::RaidEvent, _raidData.raidId, 0);
        }
    } else {
        // A row without its group or quest has no target, so the tap only makes its sound and the
        // dialog stays open. A raid row closes the dialogs even if there is no event link to
        // follow.
        if (!_groupData || !_questInfo) {
            return;
        }
        if (events) {
            events->TransitToEvent(EventCategory::QuestEvent, _groupData->id, _questInfo->id);
        }
    }
    DialogManager::AllCloseDialog();
}

void DropInfoDialog::SetData(const ItemData& item) {
    // The item has to be stored first, as the title and CreateListItem both read it from the
    // member.
    _item = item;
    Open();
    _titleText->SetText(_item.GetProductName());
    CreateListItem();
}

void DropInfoDialog::CreateListItem() {
    const QuestEventLink* events = QuestEventLink::Get();
    std::vector<QuestRaid> raids;
    std::vector<std::pair<std::shared_ptr<const QuestInfo>, std::shared_ptr<QuestGroupData>>> quests;
    // Without an event link both lists stay empty, and the dialog shows its empty state.
    if (events) {
        // The first raid of each raid id stands for it.
        std::vector<QuestRaid> open;
        for (const QuestRaid& raid : events->Raids()) {
            if (std::ranges::find(open, raid.raidId, &QuestRaid::raidId) == open.end()) {
                open.push_back(raid);
            }
        }
        std::vector<int> raidGroups;
        std::ranges::transform(open, std::back_inserter(raidGroups), &QuestRaid::raidId);
        for (const auto& quest : QuestMasters().GetQuestDrop(raidGroups, _item)) {
            // A raid's id is also the quest group of its quests, which is how a dropping quest
            // leads back to its raid.
            const auto raid = std::ranges::find(open, quest->questGroup, &QuestRaid::raidId);
            // Several quests of one raid may drop the item, but the raid gets one row: if quests
            // 71 and 72 both belong to raid 7, the second is skipped.
            if (raid != open.end() && std::ranges::find(raids, raid->raidId, &QuestRaid::raidId) == raids.end()) {
                raids.push_back(*raid);
            }
        }
        const auto eventQuests = events->EventQuests();
        std::vector<int> eventGroups;
        std::ranges::transform(eventQuests, std::back_inserter(eventGroups), &QuestGroupData::id);
        for (const auto& quest : QuestMasters().GetQuestDrop(eventGroups, _item)) {
            const auto group = std::ranges::find(eventQuests, quest->questGroup, &QuestGroupData::id);
            // Event quests are not merged, so a group with two dropping quests appears in two
            // rows.
            quests.emplace_back(quest, *group);
        }
    }
    // Counting from zero and hiding the whole pool comes before filling, since CreateList shows
    // just the rows it uses and a shorter list would leave old ones visible.
    _createListCount = 0;
    for (const Ref<DropInfoDialogItem>& row : _items) {
        row->object().SetActive(false);
    }
    CreateList(raids.size(), [&](DropInfoDialogItem& row, size_t i) { row.SetRaidData(raids[i]); });
    CreateList(quests.size(),
               [&](DropInfoDialogItem& row, size_t i) { row.SetQuestData(quests[i].first, quests[i].second); });
    // Exactly one of the list and the empty notice is shown.
    _scrollManager->object().SetActive(_createListCount > 0);
    _disableObj->SetActive(_createListCount == 0);
}

// Appends `count` rows after those already in use. With four pooled rows, two raids take 0 and 1,
// then three quests reuse 2 and 3 and create row 4. `i` counts within the caller's list and
// `position` within the pool.
void DropInfoDialog::CreateList(size_t count, FunctionRef<void(DropInfoDialogItem&, size_t)> fill) {
    for (size_t i = 0; i < count; ++i) {
        const size_t position = _createListCount + i;
        if (position < _items.size()) {
            _items[position]->object().SetActive(true);
        } else {
            const Ref<DropInfoDialogItem> row = Instantiate(_itemTemplate, _content);
            row->object().SetName(_itemTemplate->object().name() + std::to_string(position));
            row->object().SetActive(true);
            _scrollManager->AddChild(&row->object());
            // A row is created only when `position` equals the pool's size, so it lands at exactly
            // that index for the fill below.
            _items.push_back(row);
        }
        fill(*_items[position], i);
    }
    // Raised only after the loop, because every `position` is counted from the old value.
    _createListCount += count;
}

std::vector<Ref<DropInfoDialogItem>> DropInfoDialog::shownItems() const {
    // The pool may be longer than this; the rows behind the count are hidden spares.
    return {_items.begin(), _items.begin() + std::ptrdiff_t(_createListCount)};
}

} // namespace drevan

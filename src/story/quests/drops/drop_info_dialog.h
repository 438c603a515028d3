#pragma once

#include "story/quests/quest_event_link.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/lists/scroll_manager_item.h"
#include "units/items/item_data.h"

namespace drevan {

class Image;
class QuestEventChapterItem;
class ScrollManager;
class Slider;
class Text;
struct QuestGroupData;
struct QuestInfo;
class RawImage;

/// One place where an item drops: a raid with its boss's health, or an event quest under its event's banner. A tap
/// goes there.
class DropInfoDialogItem : public ScrollManagerItem {
public:
    NESTED_ENUM(DropInfoMode, Quest, Raid);

    void SetRaidData(const QuestRaid& raid);
    void SetQuestData(std::shared_ptr<const QuestInfo> quest, std::shared_ptr<QuestGroupData> group);
    void OnClick();

    DropInfoMode infoMode() const { return _infoMode; }

private:
    COMPONENT(DropInfoDialogItem, ScrollManagerItem);

    Ref<SceneObject> _raidAreaObj;
    Ref<RawImage> _bossFace;
    Ref<Slider> _hpStatusSlider;
    Ref<Text> _hpStatusText;
    Ref<Text> _nameText;
    Ref<SceneObject> _questAreaObj;
    Ref<QuestEventChapterItem> _questItem;
    Ref<Image> _questDifficulyIconImage;
    Ref<SceneObject> _disableObj;

    DropInfoMode _infoMode = DropInfoMode::Quest;
    QuestRaid _raidData;
    std::shared_ptr<const QuestInfo> _questInfo;
    std::shared_ptr<QuestGroupData> _groupData;
};

/// Where an item drops: the open raids and event quests that have it in their drop tables.
class DropInfoDialog : public DialogBase {
public:
    /// Opens the dialog for the item.
    void SetData(const ItemData& item);
    void onClickClose() override { Close(); }

    /// The rows in use, from the top.
    std::vector<Ref<DropInfoDialogItem>> shownItems() const;

private:
    COMPONENT(DropInfoDialog, DialogBase);
    void CreateListItem();
    void CreateList(size_t count, FunctionRef<void(DropInfoDialogItem&, size_t)> fill);

    Ref<Text> _titleText;
    Ref<ScrollManager> _scrollManager;
    Ref<SceneObject> _content;
    Ref<DropInfoDialogItem> _itemTemplate;
    Ref<SceneObject> _disableObj;

    size_t _createListCount = 0;
    ItemData _item;
    std::vector<Ref<DropInfoDialogItem>> _items;
};

} // namespace drevan

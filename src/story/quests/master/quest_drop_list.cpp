/*
 * Tells whether a quest's drop rows contain an item: an entry matches only when category and id
 * both agree, one match is enough, and an empty list drops nothing.
 */
#include "story/quests/master/quest_drop_list.h"

#include "units/items/item_data.h"

namespace drevan {

SCHEMA(QuestDropEntry, FIELDS(m_Category, m_ItemId));
SCHEMA(QuestDropList, FIELDS(m_QuestId, m_DropList));
SCHEMA(QuestGroupDropList, FIELDS(m_QuestGroupId, m_DropList));

bool QuestDropEntry::IsEqual(const ItemData& itemData) const {
    return m_Category == int(itemData.category) && m_ItemId == itemData.id;
}

bool QuestDropList::CheckDrop(const ItemData& itemData) const {
    return std::ranges::any_of(m_DropList, [&](const QuestDropEntry& drop) { return drop.IsEqual(itemData); });
}

} // namespace drevan

#pragma once

#include "engine/core/schema.h"

namespace drevan {

class ItemData;

/// Something that a quest can drop.
struct QuestDropEntry {
    bool operator==(const QuestDropEntry&) const = default;
    bool IsEqual(const ItemData& itemData) const;

    int m_Category = 0;
    int m_ItemId = 0;
    RECORD(QuestDropEntry);
};

namespace QuestDrop {
using DropData = QuestDropEntry;
}

/// All that one quest can drop.
struct QuestDropList {
    int GetId() const { return m_QuestId; }
    bool CheckDrop(const ItemData& itemData) const;

    int m_QuestId = 0;
    std::vector<QuestDrop::DropData> m_DropList;
    RECORD(QuestDropList);
};

/// A row of "EnemyDropTable".
struct QuestGroupDropList {
    int GetId() const { return m_QuestGroupId; }
    const std::vector<QuestDropList>& GetDropList() const { return m_DropList; }

    int m_QuestGroupId = 0;
    std::vector<QuestDropList> m_DropList;
    RECORD(QuestGroupDropList);
};

} // namespace drevan

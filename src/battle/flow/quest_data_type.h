#pragma once

#include <memory>

#include "engine/core/type.h"

namespace drevan {

struct QuestData;

/// The player's quest, which a battle's info carries and stores, is the quests' record: how it is read and written is
/// defined with it (story/quests/quest_data.cpp), and every file that describes it sees this declaration first.
template <>
const Type& TypeOf<std::shared_ptr<QuestData>>();

} // namespace drevan

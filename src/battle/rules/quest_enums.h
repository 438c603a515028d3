#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// A story book.
ENUM(QuestStoryType, None, First, Vantle, Orsk, Max);
/// The sort index of each book's first chapter. A book has room for twenty.
ENUM(StoryStartIndex, First = 1, Vantle = 21, Orsk = 41);
ENUM(DifficaltyType, None = -1, Event, Normal, Hard, Hell, Max);
/// A strong boss opens its battle with a scene of its own.
ENUM(QuestKind, Normal, StrongBoss);
/// How an event quest's timetable is read.
ENUM(QuestEventType, Permanent, Weekly, Guerilla, Daily);
ENUM(QuestStoryPosType, Left, Right, Max);
ENUM(QuestStoryArrowType, None, Left, Right, Max);

} // namespace drevan

#pragma once

#include "ui/pages/transit_mode.h"

/// The quest pages of the home scene: the story's and the events' chapters and episodes.
// clang-format off
#define TRANSIT_MODES_QUEST(MODE)     \
    MODE(Home_QuestStory, 101)        \
    MODE(Home_QuestStoryTop, 102)     \
    MODE(Home_QuestStoryChapter, 103) \
    MODE(Home_QuestStoryEpisode, 104) \
    MODE(Home_QuestEvent, 105)        \
    MODE(Home_QuestEventChapter, 106) \
    MODE(Home_QuestEventEpisode, 107)
// clang-format on

DECLARE_TRANSIT_MODES(TRANSIT_MODES_QUEST);

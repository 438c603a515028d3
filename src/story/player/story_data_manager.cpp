/*
 * Brings a story into memory in two steps, first the head for the event names and then the events
 * themselves. The other methods read the resulting `_eventList`, so they are of use only once
 * `Load` has finished. Until then the list is empty.
 */
#include "story/player/story_data_manager.h"

#include "assets/ondemand/on_demand_list.h"
#include "assets/sound/sound_manager.h"
#include "story/quests/master/quest_info.h"

namespace drevan {

std::shared_ptr<StoryDataManager> StoryDataManager::CreatePrologue(const QuestInfo& questInfo) {
    return std::make_shared<StoryDataManager>(questInfo.prologueEventID);
}

std::shared_ptr<StoryDataManager> StoryDataManager::CreateEpilogue(const QuestInfo& questInfo) {
    return std::make_shared<StoryDataManager>(questInfo.epilogueEventID);
}

Routine StoryDataManager::Load(std::shared_ptr<StoryManagerLoader> loader) {
    _eventList.clear();
    // Stays a default head, without names, when the story is missing; the steps below then produce
    // an empty list.
    const auto head = std::make_shared<StoryData>();
    co_await loader->LoadStoryData(_fileName, [head](std::shared_ptr<StoryData> loaded) {
        if (loaded) {
            *head = *loaded;
        }
    });

    // Side by side, so that a long story opens as quickly as a short one.
    const auto events = std::make_shared<decltype(_eventList)>(head->_eventNameList.size());
    std::vector<Routine> loads;
    // Each load fills the slot of its own index, so the events keep the head's order whichever
    // arrives first.
    for (size_t i = 0; i < events->size(); ++i) {
        loads.push_back(loader->LoadEventData(_fileName, head->_eventNameList[i],
                                              [events, i](auto event) { (*events)[i] = std::move(event); }));
    }
    co_await WhenAll(std::move(loads));
    // Only after all loads are in, because erasing moves the later slots. With names A, B and C
    // and B missing, A and C end up at 0 and 1.
    std::erase(*events, nullptr);
    _eventList = std::move(*events);
}

std::vector<std::string> StoryDataManager::GetAssetBundles() const {
    PackedOnDemand archives;
    for (const auto& event : _eventList) {
        for (const StoryImageData& image : event->_imageData) {
            // A picture or voice with half of its names blank is never loaded, so it asks for no
            // archive.
            if (image.HasImage()) {
                archives.Add(image._bundleName);
            }
        }
        for (const StoryVoiceData& voice : event->_voiceData) {
            if (voice.HasVoice()) {
                archives.Add(SoundManager::GetAssetBundleVoiceName(voice._cueSheetName));
            }
        }
    }
    return archives.GetAssetBundles();
}

// A wrong `eventindex` or `subindex` throws from `at`. Text ignores `subindex`, as an event has
// one message.
Curve* StoryDataManager::getAnimationCurve(LAYER_TYPE type, StoryKey key, int eventindex, int subindex, bool isCreate) {
    StoryEventData& event = *_eventList.at(eventindex);
    switch (type) {
    case LAYER_TYPE::TEXT: return event._textData.findCurve(key, isCreate);
    case LAYER_TYPE::IMAGE: return event._imageData.at(subindex).findCurve(key, isCreate);
    case LAYER_TYPE::SE: return event._seData.at(subindex).findCurve(key, isCreate);
    case LAYER_TYPE::BGM: return event._bgmData.at(subindex).findCurve(key, isCreate);
    case LAYER_TYPE::VOICE: return event._voiceData.at(subindex).findCurve(key, isCreate);
    }
    return nullptr;
}

} // namespace drevan

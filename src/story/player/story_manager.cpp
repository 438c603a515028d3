/*
 * Runs a story on its page from loading to the end. `StartStory` stores the story, `LoadStoryData`
 * must then fill its events, and `Create` loads pictures and voices and starts the clock.
 * `NextPart` moves from event to event until `EndScene`, which a skip also reaches, and
 * `ChangeScene` then frees the assets and calls the caller back. `SetPlaying` pauses and resumes
 * for the dialog and the log, and `_isFinish` holds off input once the end has begun.
 */
#include "story/player/story_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/collections.h"
#include "engine/render/material.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icon.h"
#include "engine/ui/raw_image.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_log_window.h"
#include "story/player/story_part.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(StoryManager,
       FIELDS(_storyPart, _textWindow, _image, _images, _canvasGroup, _messageWindow, _logButton, _skipButton,
              _skipIcon, _skipSprite),
       OPTIONAL_FIELDS(_logWindow), HANDLERS(OnClickSkipButton, OnClickLogButton));

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void StoryManager::StartStory(std::shared_ptr<StoryDataManager> data, std::shared_ptr<StoryManagerLoader> loader,
                              Callback<void()> endCallback) {
    _storyData = std::move(data);
    _loader = loader ? std::move(loader) : std::make_shared<StoryManagerLoadServer>();
    _endCallback = std::move(endCallback);
    // The same page may play several stories, so what the last one left must be reset.
    _isFinish = false;
    _isLoop = false;
    SetEventIndex(0);
    SetPlaying(false);
    UserInfoManager::SetActive(false);
}

Routine StoryManager::LoadStoryData() {
    // A copy of the pointer keeps the story alive through the wait, even if `StartStory` puts
    // another in the member.
    const auto data = _storyData;
    co_await data->Load(_loader);
}

Routine StoryManager::Create() {
    // This runs on the on-demand manager, so the page may go at any wait.
    const Ref<StoryManager> self = this;
    SceneHub().storyManager = nullptr;
    // One frame of grace for a `StartStory` that comes after the page has opened.
    if (!_storyData) {
        co_await NextFrame();
    }
    if (!self) {
        co_return;
    }
    co_await StartRoutine(LoadTextureList());
    if (!self) {
        co_return;
    }
    // Must come before `LoadVoiceList`, which reads the story without a test; `LoadTextureList`
    // makes its own.
    if (!_storyData || _storyData->_eventList.empty()) {
        ChangeScene();
        co_return;
    }
    co_await StartRoutine(LoadVoiceList());
    if (!self) {
        co_return;
    }
    Show();
    if (currentEvent()) {
        // The first event is laid out and held at frame 0, so that the fade uncovers a finished
        // picture.
        LoadEvent(_eventIndex);
        _storyPart->Pause(true);
    }
    if (IsPlayOverray()) {
        SetPlaying(true);
    } else {
        TransitionManager::Instance().FadeIn(kFadeSeconds, Bind(&StoryManager::SetPlaying, true));
    }
}

Routine StoryManager::LoadTextureList() {
    _textureList.clear();
    // Copies, so that the loop keeps its story and loader if the members change during a wait.
    const auto data = _storyData;
    const auto loader = _loader;
    if (!data) {
        co_return;
    }
    // In turn, so that a picture that cannot be had ends the loading: it and those after it show no texture.
    for (const auto& event : data->_eventList) {
        for (const StoryImageData& image : event->_imageData) {
            const std::string key = image.CreateTextureKey();
            // A picture used by several events is loaded once, under its bundle and image name.
            if (!image.HasImage() || _textureList.contains(key)) {
                continue;
            }
            std::shared_ptr<Texture> texture;
            // The callback may write to a local variable because this routine waits here until the
            // load is over.
            co_await loader->LoadTexture(image,
                                         [&texture](std::shared_ptr<Texture> loaded) { texture = std::move(loaded); });
            if (!texture) {
                co_return;
            }
            _textureList[key] = std::move(texture);
        }
    }
}

Routine StoryManager::LoadVoiceList() {
    _voiceList.clear();
    for (const auto& event : _storyData->_eventList) {
        for (const StoryVoiceData& voice : event->_voiceData) {
            if (voice.HasVoice()) {
                // Each sheet is listed once, as its position sets its channel: sheets A, B, A give
                // A 10000000 and B 10000001.
                ListExtensions::AddDistinct(_voiceList, voice._cueSheetName);
            }
        }
    }
    for (int i = 0; i < std::ssize(_voiceList); ++i) {
        co_await _loader->LoadVoice(_voiceList[i], ChannelStoryId + i);
    }
}

// Null without a story or when the index is outside its list. The story owns the event.
const StoryEventData* StoryManager::currentEvent() const {
    const bool exists = _storyData && _eventIndex >= 0 && _eventIndex < std::ssize(_storyData->_eventList);
    return exists ? _storyData->_eventList[_eventIndex].get() : nullptr;
}

// The clock and the message part must stop and go together, or the text would drift from the
// pictures.
void StoryManager::SetPlaying(bool playing) {
    _timeLineData.isPlaying = playing;
    _storyPart->Pause(!playing);
}

// The index must be that of an existing event, since the result of `currentEvent` is used
// untested. The picture copies must exist before frame 0 is drawn, which sets them to their
// starting look.
void StoryManager::LoadEvent(int index) {
    SetEventIndex(index);
    _timeLineData.currentFrame = 0;
    _timeLineData.currentSubFrame = 0;
    _timeLineData.endFrame = currentEvent()->_totalFrame;
    LoadImage(*currentEvent());
    _storyPart->SetData(*currentEvent(), Bind(&StoryManager::NextPart));
    UpdateFrame(0);
}

void StoryManager::LoadImage(const StoryEventData& event) {
    // Every event shows fresh copies of the template, so none keeps the layout or the blur of an earlier one.
    for (const auto& shown : _images->children()) {
        DestroyNow(shown);
    }
    for (const StoryImageData& data : event._imageData) {
        const Ref<RawImage> image = Instantiate(_image, _images);
        image->object().SetActive(true);
        // For a picture that was not loaded, the lookup adds an empty entry and so gives no
        // texture instead of failing.
        image->SetTexture(_textureList[data.CreateTextureKey()]);
        image->SetColor(data._color);
        if (data._imageType == StoryImageData::IMAGE_TYPE::BLUR) {
            // A material of its own, so that a change to one picture's blur leaves the others
            // alone.
            image->SetMaterial(std::make_shared<Material>("UI/Blur"));
        }
        if (data._useAnchor) {
            image->object().rect()->SetAnchors(data._anchorMin, data._anchorMax);
        }
        if (data._usePivot) {
            image->object().rect()->SetPivot(data._pivot);
        }
    }
}

void StoryManager::NextPart() {
    // A tap during the closing fade after a skip must not load another event.
    if (_isFinish) {
        return;
    }
    if (_eventIndex + 1 < std::ssize(_storyData->_eventList)) {
        LoadEvent(_eventIndex + 1);
    } else {
        EndScene();
    }
}

void StoryManager::EndScene() {
    // A tap on the last page and a skip may both come before the screen has gone.
    if (std::exchange(_isFinish, true)) {
        return;
    }
    _storyPart->Pause(true);
    if (IsPlayOverray()) {
        ChangeScene();
    } else {
        TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, kFadeSeconds,
                                                  Bind(&StoryManager::ChangeScene));
    }
}

void StoryManager::ChangeScene() {
    // Before the callback, which may start the next story on this page.
    ResetUIAttr();
    _textureList.clear();
    // The channels follow from the positions in `_voiceList`, so it may be cleared only after this
    // loop. Sheets that never got loaded are passed over.
    for (int i = 0; i < std::ssize(_voiceList); ++i) {
        if (Sound().IsLoadedCueSheet(_voiceList[i])) {
            Sound().StopCueInfo(_voiceList[i], ChannelStoryId + i);
            Sound().DisposeCueInfo(_voiceList[i], ChannelStoryId + i);
        }
    }
    _voiceList.clear();
    _endCallback();
}

// The parts shown follow from the bits: Default is 1 | 2 = 3, skip and log buttons, and Battle is
// 1 | 4 = 5, skip button and message window. `_attribute` is set first because `IsUIAttr` reads
// it.
void StoryManager::SetUIAttr(UI_ATTRIBUTE attr) {
    _attribute = attr;
    _logButton->SetActive(IsUIAttr(UI_ATTRIBUTE::Log));
    _skipButton->SetActive(IsUIAttr(UI_ATTRIBUTE::Skip));
    // Compared whole, not with `IsUIAttr`: Default shares the skip bit with Battle and would pass
    // that test too.
    _skipIcon->SetIcon(_skipSprite[attr == UI_ATTRIBUTE::Battle ? 1 : 0]);
    _messageWindow->SetActive(IsUIAttr(UI_ATTRIBUTE::MsgWnd));
}

void StoryManager::Show() {
    _canvasGroup->SetAlpha(1);
}

// Changes only the alpha, so the page stays active while it loads.
void StoryManager::Hide() {
    _canvasGroup->SetAlpha(0);
}

void StoryManager::OnClickSkipButton() {
    CreateDialog();
}

void StoryManager::CreateDialog() {
    if (_isFinish) {
        return;
    }
    SetPlaying(false);
    DialogManager::CreateDialog(DialogSizeType::S)
        ->CreateYesNoDialog("", Localize("HO_STR_08"), Localize("HO_BTN_02"), Localize("HO_BTN_01"),
                            Bind(&StoryManager::DialogCallBack), true);
}

// The dialog paused the story, so No has to set it going again, while Yes ends it from its
// standstill.
void StoryManager::DialogCallBack(int index) {
    if (index == int(ClickType::Yes)) {
        EndScene();
    } else if (index == int(ClickType::No)) {
        SetPlaying(true);
    }
}

void StoryManager::OnClickLogButton() {
    if (_isFinish) {
        return;
    }
    Sound().PlaySeOk();
    // Without a log window the story stays paused until a skip is turned down; an overlay has no page host to show
    // one on.
    SetPlaying(false);
    if (_logWindow && !IsPlayOverray()) {
        _mpb->TransitTo(transit::Story_LogWindow);
        _logWindow->Open();
        // Closing the log resumes the story through this callback.
        _logWindow->SetData(*_storyData, _eventIndex, Bind(&StoryManager::SetPlaying, true));
    }
}

bool StoryManager::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Story_Manager || mode == transit::Story_LogWindow || mode == transit::Story_GamePrologue;
}

void StoryManager::Open() {
    Super::Open();
    if (_logWindow) {
        _logWindow->Close();
    }
}

// Without a skip button the back key counts as a tap on the screen. With one it asks whether to
// skip, but not while paused, when the dialog may already be open.
void StoryManager::BackKeyClose() {
    if (!IsUIAttr(UI_ATTRIBUTE::Skip)) {
        _storyPart->ScreenClick();
    } else if (!_storyPart->IsPause()) {
        OnClickSkipButton();
    }
}

void StoryManager::OnFrame() {
    Super::OnFrame();
    UpdateTime();
}

} // namespace drevan

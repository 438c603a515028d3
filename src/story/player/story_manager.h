#pragma once

#include <map>

#include "story/player/story_data_manager.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class CanvasGroup;
class Icon;
class Material;
class RawImage;
class StoryLogWindow;
class StoryPart;

/// The page that plays a story. Its caller puts it in `Hub().storyManager`, calls `StartStory` and changes to its
/// page, whose on-demand pass loads and starts it. Without a page host it is an overlay that starts and ends at once.
class StoryManager : public UIBase {
public:
    NESTED_ENUM(UI_ATTRIBUTE, None = 0, Skip = 1, Log = 2, Default = Skip | Log, MsgWnd = 4, Battle = Skip | MsgWnd);
    using ANIMATION_TAG_KEY = StoryKey;
    using LAYER_TYPE = StoryDataManager::LAYER_TYPE;

    /// The first voice channel of story voices.
    static constexpr int ChannelStoryId = 10000000;

    /// Hides the header bar, which the caller shows again. With no loader the story comes from the archives.
    void StartStory(std::shared_ptr<StoryDataManager> data, std::shared_ptr<StoryManagerLoader> loader,
                    Callback<void()> endCallback);
    Routine LoadStoryData();
    /// Loads the pictures and voices, and plays. A story without events ends at once.
    Routine Create();
    const std::shared_ptr<StoryDataManager>& storyData() const { return _storyData; }
    StoryPart& storyPart() const { return *_storyPart; }
    bool IsPlayOverray() const { return !IsMpb(); }

    void SetUIAttr(UI_ATTRIBUTE attr);
    void ResetUIAttr() { SetUIAttr(UI_ATTRIBUTE::Default); }
    bool IsUIAttr(UI_ATTRIBUTE attr) const { return (int(attr) & int(_attribute)) != 0; }
    void Show();
    void Hide();

    void OnClickSkipButton();
    void OnClickLogButton();
    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void BackKeyClose() override;

    /// The clock of the current event, in frames of 1/60 s.
    struct timeLineData {
        int currentFrame = 0;
        /// The part of a frame not yet counted.
        float currentSubFrame = 0;
        int startFrame = 0;
        int endFrame = 240;
        /// Frames added for each 1/60 s.
        float playSpeed = 1;
        bool isPlaying = false;
    };

    // The time line, for authoring tools (story_manager_frames.cpp).

    void SetEventIndex(int index);
    void SetFrame(int frame) { _timeLineData.currentFrame = frame; }
    /// A looping clock runs from the first frame to the last and round again; a story always starts without.
    void SetLoop(bool isLoop) { _isLoop = isLoop; }
    void SetPlaySpeed(float speed) { _timeLineData.playSpeed = speed; }
    const timeLineData& timeLine() const { return _timeLineData; }
    int totalFrame() const { return _timeLineData.endFrame; }
    /// Moves the clock on by that many frames, wrapping or stopping at the end.
    void AddFrame(float addFrame);
    /// Shows that frame of the current event and fires its triggers, each once.
    void UpdateFrame(float time);
    /// An object's present look as the value of a curve.
    float getValueByKey(LAYER_TYPE type, StoryKey key, int subindex) const;

private:
    COMPONENT(StoryManager, UIBase);
    static constexpr float DEFAULT_SOUND_FRAME = -1;

    void OnFrame() override;
    const StoryEventData* currentEvent() const;
    Routine LoadTextureList();
    Routine LoadVoiceList();
    void SetPlaying(bool playing);
    void LoadEvent(int index);
    void LoadImage(const StoryEventData& event);
    void NextPart();
    void CreateDialog();
    void DialogCallBack(int index);
    void EndScene();
    void ChangeScene();

    void UpdateTime();
    void Animate(SceneObject& target, const StoryAnimationBase& record, float time);
    void UpdateFrameSound(const StoryEventData& event, float time);
    void PlayVoice(const StoryVoiceData& voiceData) const;

    Ref<StoryPart> _storyPart;
    Ref<StoryLogWindow> _logWindow;
    Ref<SceneObject> _textWindow;
    /// Each of an event's pictures is a copy of this, under `_images`.
    Ref<RawImage> _image;
    Ref<SceneObject> _images;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _messageWindow;
    Ref<SceneObject> _logButton;
    Ref<SceneObject> _skipButton;
    /// The skip button's icon, and its names outside and in a battle.
    Ref<Icon> _skipIcon;
    std::array<std::string, 2> _skipSprite;

    std::shared_ptr<StoryDataManager> _storyData;
    std::shared_ptr<StoryManagerLoader> _loader;
    Callback<void()> _endCallback;
    UI_ATTRIBUTE _attribute = UI_ATTRIBUTE::Default;
    std::map<std::string, std::shared_ptr<Texture>> _textureList;
    /// A sheet's position is its channel, counted from `ChannelStoryId`.
    std::vector<std::string> _voiceList;

    int _eventIndex = 0;
    timeLineData _timeLineData;
    float _soundFrame = DEFAULT_SOUND_FRAME;
    /// Seconds not yet turned into frames.
    float deltaTime = 0;
    bool _isLoop = false;
    bool _isFinish = false;
};

} // namespace drevan

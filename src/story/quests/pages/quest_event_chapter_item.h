#pragma once

#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class CircleLoading;
class RawImage;
class Text;
struct QuestGroupData;

/// One event of the event list: its banner, the time it has left, and marks for cleared and for a sudden event.
class QuestEventChapterItem : public ScrollManagerItem {
public:
    /// `timeupCallback`, when given, runs once as the event's time runs out.
    void SetData(std::shared_ptr<QuestGroupData> data, Callback<void(int)> onClick,
                 Callback<void()> bannerErrorCallback, Callback<void()> timeupCallback);
    void OnClickButton();
    void OnEndPress() override;

    /// The countdown's text; empty for a permanent event or one that has ended.
    static std::string RemainTimeText(const QuestGroupData& group, int now);
    /// Whether every open quest has won all its trophies.
    static bool IsAllTrophyClear(const QuestGroupData& group);

    const std::shared_ptr<QuestGroupData>& data() const { return _data; }

private:
    COMPONENT(QuestEventChapterItem, ScrollManagerItem);
    void OnFrame() override;
    void ResetRemainTime();
    void UpdateRemainTime();

    Ref<SceneObject> _periodObj;
    Ref<Text> _periodText;
    Ref<RawImage> _eventImage;
    Ref<SceneObject> _clearObj;
    Ref<CircleLoading> _circleLoading;
    Ref<SceneObject> _suddenObj;
    Ref<SceneObject> _suddenFrameObj;

    std::shared_ptr<QuestGroupData> _data;
    Callback<void(int)> _onClickCallback;
    Callback<void()> _timeupCallback;
};

} // namespace drevan

#pragma once

#include "ui/input/swipe_flick_manager.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"
#include "ui/tips/tips.h"

namespace drevan {

class Image;
class PagerManager;
class RawImage;
class Text;

/// Shows the progress of the title's download under a carousel of tips, until the master data is loaded.
class TitleAllDownload : public UIBase {
public:
    static constexpr float CHANGE_TIPS_TIME = 5;

    void SetData(Callback<void()> onBackCallback, Callback<void()> onNextCallback);
    void OnClickBack() { _onBackCallback(); }

    bool isOnTransitMode(TransitMode mode) const override;
    void OnFrame() override;

private:
    COMPONENT(TitleAllDownload, UIBase);
    void LoadTips();
    /// The index wraps round.
    void ShowTips(int index);
    /// A flick to the right goes back a tip, one to the left on.
    void moveTips(SwipeFlickManager::DirectionType direction, Vec2 move);
    void ShowProgress();

    Ref<RawImage> _tipsImage;
    Ref<PagerManager> _pager;
    Ref<Image> _progress;
    Ref<Text> _downloadPercent;
    Ref<Text> _cautionText;
    Ref<SwipeFlickManager> _swipeManager;
    std::vector<TipsData> _tipsData;
    Callback<void()> _onNextCallback;
    int _tipsIndex = 0;
    float _timer = 0;
};

} // namespace drevan

#pragma once

#include "api/login/banner_data.h"
#include "engine/ui/events/listeners.h"
#include "ui/lists/infinite_scroll.h"

namespace drevan {

class CanvasGroup;
class CircleLoading;
class RawImage;
class UiRect;

/// One banner of a strip. A tap opens a news page or an outside address, or jumps into the game.
class HomeBannerInfiniteItem : public InfiniteScrollItem<BannerData> {
public:
    /// 1 in the middle of the strip; less makes it fainter and smaller.
    void SetRate(float rate);
    void UpdateContent(const BannerData& data, Callback<void(int)> onClick,
                       Callback<void(BannerData)> onClickData) override;
    void OnEndPress() override;

private:
    COMPONENT(HomeBannerInfiniteItem, InfiniteScrollItem<BannerData>);

    Ref<RawImage> _bannerImage;
    Ref<CircleLoading> _circleLoading;
    /// An empty frame where a banner whose picture could not be had stands, so that its slot is not a hole.
    Ref<CanvasGroup> _failedLook;
};

/// An endless strip of the banners that are open, which moves on by itself. Its layout is "home/banners/strip".
class HomeBannerInfiniteScroll : public InfiniteScroll<BannerData>,
                                 public PointerDownListener,
                                 public PointerClickListener {
public:
    void SetData(const std::vector<BannerData>& datas, Callback<void(int)> onClick, bool isTitle);
    /// By falling priority, and numbered. The title has only those that lead to the web, twice over if they are few.
    static std::vector<BannerData> GetOpenBanner(std::vector<BannerData> bannerDatas, bool isTitle);

    /// The entries of the strip, which may repeat the banners.
    int bannerCount() const { return dataCount(); }

    void OnFrame() override;
    void OnDragEnd(PointerEvent& event) override;
    /// A press between two banners is the strip's, not that of the page behind it.
    void OnPointerDown(PointerEvent&) override {}
    /// A tap between two banners, where they stand apart or shrink as the strip glides on, opens the nearer one.
    void OnPointerClick(PointerEvent& event) override;

private:
    COMPONENT(HomeBannerInfiniteScroll, InfiniteScroll<BannerData>);
    void CalcRate();
    void ScrollAutoMove();

    float _moveStartTime = 1.5f;
    bool _ignoreTimeScale = true;
    float _countTime = 0;
};

/// Pages a banner strip on a timer of its own, holding still while the player drags it.
class HomeBannerController : public Component {
public:
    /// With no array, nothing changes. The two callbacks are not used.
    void SetData(const std::vector<BannerData>& datas, Callback<void(int)> onSelectQuest,
                 Callback<void(int)> onSelectEvent);
    void OnClick(int index) {}

private:
    COMPONENT(HomeBannerController, Component);
    void OnEnable() override;
    void OnFrame() override;

    Ref<HomeBannerInfiniteScroll> _bannerScrollManager;
    float _changeTime = 2;
    std::vector<BannerData> _data;
    Ref<UiRect> _scrollRect;
    float _countTime = 0;
    bool _dragFlg = false;
};

} // namespace drevan

#pragma once

#include "invasion/dispatch/dispatch_data.h"
#include "invasion/windows/base_invasion_window.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/infinite_scroll_item.h"

namespace drevan {

class AffiliationGauge;
class AlphaTween;
class Animator;
class AssetBundleTexture;
class Camera;
class ItemCreate;
class LumoInstance;
class MapUI;
class RawImage;
class ResultPartyUnit;
class ScaleTween;
class TemplateCreate;

/// What an order result's windows show before the points: the ward on a small map, its name, the outcome's title
/// with its animation and sound, and one of the side's short reports of how it went.
class ResultSituationUIPart : public BaseInvasionUIPart {
public:
    static constexpr int MaxImageTextNumberSuccess = 50;
    static constexpr int MaxImageTextNumberFailed = 13;

    /// The map shows the result's ward.
    void Initialize(std::shared_ptr<InvasionInfo> info, const DispatchResult& result);
    void UpdateDisp(const DispatchResult& result);
    void SetResult(const DispatchResult& result);
    void SetWard(const DispatchResult& result);
    void SetImageText(const DispatchResult& result);
    void ResetEffects();
    /// The title of the outcome last shown, and its sound.
    void PlayAnim();
    void SkipAnim();
    void PlayTextAlphaAnim();
    void SkipAlpha();
    void InitSkip();
    void Skip();
    bool IsPlayingAnim() const;
    bool IsPlayingAlpha() const;
    int GetMaxLine() const { return 1; }
    /// The end event of the title animation.
    void OnFinishAnim();
    void OnFinishAlpha() {}

    /// The key of the report for that side and outcome; `draw` is 0 to the count of that outcome's reports less one.
    static std::string ImageTextKey(InvasionSide side, DipatchResultStatus result, int draw);

private:
    COMPONENT(ResultSituationUIPart, BaseInvasionUIPart);

    Ref<MapUI> mapUI;
    Ref<Text> wardText;
    Ref<Text> imageText;
    Ref<RawImage> resultRawImage;
    Ref<RawImage> resultRawImageEffect;
    Ref<RawImage> resultRawImageEffectSuperSuccess;
    std::vector<Ref<AssetBundleTexture>> resultRawImageAssetBundleTexture;
    Ref<Animator> textureAnimator;
    Ref<AlphaTween> textTweenAlpha;
    std::shared_ptr<InvasionInfo> invInfo;
    DipatchResultStatus _outcome = DipatchResultStatus::Failed;
};

/// The points that an order earned, counted up on the sides' gauge, and the items it brought, which pop in one by one
/// with their effects.
class ResultRewardUIPart : public BaseInvasionUIPart {
public:
    static constexpr float GaugeSpeed = 2.0f;

    void Initialize() {}
    void SetRewardAll(const DispatchResult& result);
    void SetAddPoint(uint64_t point);
    void PlayGaugeCount();
    /// Pops item `animCount`; false once every item has popped.
    bool PlayItemAnim(int animCount);
    Ref<LumoInstance> PlayRewardEffect(const ItemCreate& icon, Ref<SceneObject> parent);
    /// After an item's details have closed, the effects play again.
    void ResumePlayEffect();
    void FinishItemEffect() { IsFinishedItem = true; }
    /// When the window moves on.
    void OnFinish();
    void Skip(bool initSkip);
    void SkipGauge();
    void SkipItem(bool initSkip);
    Ref<ItemCreate> CreateItem(const Ref<TemplateCreate>& slot);

    /// The last item has finished popping, or there was none.
    bool IsFinishedItem = false;
    int itemCount() const { return _itemCount; }
    size_t effectCount() const { return itemEffectList.size(); }

private:
    COMPONENT(ResultRewardUIPart, BaseInvasionUIPart);
    void OnBegin() override;

    std::vector<Ref<TemplateCreate>> itemSlots;
    std::vector<Ref<Text>> itemCountTexts;
    Ref<Text> addPointText;
    Ref<Text> invPointTitleText;
    Ref<Text> rewardTitleText;
    /// Stands over the empty slots when the order brought nothing back, so that they do not read as items missing.
    Ref<SceneObject> nothingObj;
    Ref<AffiliationGauge> gauge;
    std::vector<Ref<ScaleTween>> tweenScales;
    std::vector<Ref<SceneObject>> itemParent;

    std::vector<Ref<ItemCreate>> itemList;
    uint64_t drevanAddPoint = 0;
    uint64_t humanAddPoint = 0;
    uint64_t drevanPoint = 0;
    uint64_t humanPoint = 0;
    int _itemCount = 0;
    std::vector<Ref<LumoInstance>> itemEffectList;
};

/// The news an order brought: a quest now open, with its banner that leads there, or an effect now on a ward, with
/// how long it holds.
class ResultInformationUIPart : public BaseInvasionUIPart {
public:
    void Initialize() {}
    void SetResult(const DispatchResult& resultData, Callback<void()> transitCallback);
    void SetCanvasAlpha(float alpha);
    void PlayEffectArea();
    void PlayEffectEvent();
    void OnBanner();

private:
    COMPONENT(ResultInformationUIPart, BaseInvasionUIPart);
    void OnCreate() override;
    void OnFrame() override;
    std::string TimeLeft() const;

    Ref<Text> infoTitleText;
    Ref<Text> newInfoText;
    Ref<SceneObject> newsPanel;
    Ref<Text> noNewsText;
    Ref<Text> areaText;
    Ref<RawImage> bannerImage;
    Ref<SceneObject> timeObj;
    Ref<Text> timeTitleText;
    Ref<Text> timeText;
    Ref<Text> getItemText;
    Ref<CanvasGroup> canvasGroup;

    int targetExpireTime = 0;
    bool _isTimeShown = false;
    NewInfo newInfo;
    Callback<void()> _transitCallback;
};

/// A unit row of an order's experience: its count-up starts when the row is first shown.
class ResultUnitInfiniteScrollItem : public InfiniteScrollItem<DispatchResultUnitInfo> {
public:
    static constexpr int ResultCountUpFrame = 120;

    void UpdateContent(const DispatchResultUnitInfo& data, Callback<void(int)> onClick,
                       Callback<void(DispatchResultUnitInfo)> onClickData) override;
    Ref<ResultPartyUnit> GetResultUnitListItem() const { return _resultUnitListItem; }

private:
    COMPONENT(ResultUnitInfiniteScrollItem, InfiniteScrollItem<DispatchResultUnitInfo>);
    void OnEnable() override;
    void OnFrame() override;
    void StartCount();

    Ref<ResultPartyUnit> _resultUnitListItem;
    float targetGainExperience = 0;
    bool isAnim = false;
};

class ResultUnitInfiniteScrollItemGroup : public InfiniteScrollItemGroup<DispatchResultUnitInfo> {
private:
    COMPONENT(ResultUnitInfiniteScrollItemGroup, InfiniteScrollItemGroup<DispatchResultUnitInfo>);
};

/// The units of an order, each counting up what it gained.
class ResultUnitInfiniteScroll : public InfiniteScroll<DispatchResultUnitInfo> {
public:
    void SetData(std::vector<DispatchResultUnitInfo> datas, Callback<void(DispatchResultUnitInfo)> onClick);
    bool IsExpPlay() const;
    void SkipExp();

private:
    COMPONENT(ResultUnitInfiniteScroll, InfiniteScroll<DispatchResultUnitInfo>);
    std::vector<Ref<ResultUnitInfiniteScrollItem>> Rows() const;
};

/// The experience each unit of the order gained, and the total.
class ResultExpUIPart : public BaseInvasionUIPart {
public:
    void Initialize() {}
    void SetExpValue(const DispatchResult& result);
    void UpdateCharaList(const DispatchResult& result);
    void OnClick(DispatchResultUnitInfo) {}
    bool IsExpPlaying() const;
    bool IsEnableExp() const { return exp > 0; }
    void Skip();
    /// The rows of a result, as `UpdateCharaList` gives them to the list.
    static std::vector<DispatchResultUnitInfo> ResultRows(const DispatchResult& result);

private:
    COMPONENT(ResultExpUIPart, BaseInvasionUIPart);
    void OnBegin() override;

    Ref<ResultUnitInfiniteScroll> resultUnitScroll;
    Ref<Text> expTitleText;
    Ref<Text> expValueText;
    int exp = 0;
};

} // namespace drevan

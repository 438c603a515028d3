#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

class Button;
class EventInfoWindow;
class InvasionReachedRewardButton;
class HomeBannerInfiniteScroll;
class InvasionInfo;
class InvasionSubTop;
namespace IPV {
class IPVTweenner;
}
class MapUI;
class Sprite;
struct RaidData;
class Text;
struct WardData;

/// The invasion's top page, which is the home top: the ward map with a marker for each ward's event, the banner strip
/// and the doors into the story and the battle plan. A tap on a marker leads to that ward's event.
class InvasionTop : public HomeUIBase {
public:
    using TransitAction = Callback<void(EventCategory)>;

    void Initialize(std::shared_ptr<InvasionInfo> info, TransitAction action, Callback<void()> onOpenAchivement,
                    Callback<void()> onBack);
    /// Where every flow of the invasion ends: its dialogs close, the screens of the stack leave, and the quest hub
    /// shows the top, with home's footer.
    static void ToInvasionTop();
    /// The map cinematics of the activity that is new; called each time the home scene shows this page.
    void PVStart();
    void UpdateDisp();
    /// While a cinematic plays the page's tweened parts make way for it.
    void SetOffIPVTweenner();
    void SetOnIPVTweenner();
    /// The cinematics hand it the ward they play on; nothing follows from it.
    void SetSelectWard(const WardData&) {}
    void CloseSubTopMenu();

    /// The picture of a ward's marker; none for a ward without an event.
    std::shared_ptr<Sprite> GetEventSprite(const WardData& ward, bool isSubType) const;
    /// Whether the marker's frame pulses: for a raid whose boss is on the move.
    bool GetFrameAnim(const WardData& ward, bool isSubType) const;
    std::shared_ptr<Sprite> GetRaidSprite(int raidId) const;
    bool GetRaidFrameFlg(int raidId) const;
    Ref<MapUI> GetMapUI() const { return mapUI; }

    void OnClickMapEventIcon(const WardData& ward);
    /// The map marks the ward, which becomes the one last chosen.
    void OnChangeWardSelect(const WardData& ward);
    void OnPointerEnterEventObj(const WardData& ward);
    void OnPointerExitEventObj(const WardData& ward);
    /// Shown while there is an event whose rewards can be claimed, with the count of those waiting.
    void UpdateActiveReachedRewardButton();
    /// The rewards for points of that event.
    void OnClickRankingReward();
    void OnClickAllWardUpdate();
    void OnClickStoryButton();
    void OnBattlePlan();
    void OnClickSpecialEffect();
    /// The invasion's information pages.
    void OnClickInformation();

    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode transitMode) const override { return transitMode == transit::Home_InvasionTop; }
    void BackKeyClose() override;

private:
    COMPONENT(InvasionTop, HomeUIBase);
    void BannerScrollCreate();

    Ref<SceneObject> backLayer;
    std::shared_ptr<Sprite> originEventSprite;
    std::shared_ptr<Sprite> suddenEventSprite;
    std::shared_ptr<Sprite> pvpEventSpriteOpen;
    std::shared_ptr<Sprite> pvpEventSpriteClose;
    std::shared_ptr<Sprite> raidEventSpriteDrevan;
    std::shared_ptr<Sprite> raidEventSpriteHuman;
    std::shared_ptr<Sprite> raidEventSpriteJestwood;
    std::shared_ptr<Sprite> areafightSprite;
    Ref<MapUI> mapUI;
    Ref<IPV::IPVTweenner> invasionTweener;
    Ref<InvasionSubTop> subTop;
    Ref<HomeBannerInfiniteScroll> bannerInfiniteScroll;
    /// Greyed out while the scene has no story hub.
    Ref<Button> storyButton;
    Ref<SceneObject> battlePlanBadge;
    Ref<Text> battlePlanText;
    Ref<EventInfoWindow> eventInfoWindow;
    Ref<InvasionReachedRewardButton> _reachedRewardButton;

    std::shared_ptr<InvasionInfo> invasionInfo;
    TransitAction transitActionCallback;
    bool isUpdateMenu = false;
};

} // namespace drevan

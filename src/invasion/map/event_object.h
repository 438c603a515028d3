#pragma once

#include "engine/scene/component.h"

#include <map>

namespace drevan {

class AlphaTween;
class Button;
class Image;
class MapUI;
class PositionTween;
class RawImage;
class IPVAnimationEventReceiver;
class Sprite;
class Text;
namespace InvasionPVActivity {
class IPVActivityBase;
}
struct WardData;

/// The marker on a ward of the map: the picture of its event, and a countdown while that event is time-limited. It
/// reports taps, unless the touch was a drag or a pinch of the map.
class EventObject : public Component {
public:
    using WardAction = Callback<void(const WardData&)>;

    /// Stands the marker on the ward's anchor, with the ward's own offset if it has one.
    void SetDisp(Ref<SceneObject> anchor, std::shared_ptr<WardData> wardData, WardAction callback,
                 WardAction pointerEnter, WardAction pointerExit, Ref<MapUI> mapUI, const std::map<int, Vec2>& posDic);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    void SetAlpha(bool enable);
    void Init() { dispExpireTime = 0; }
    void ResetTimeObject();
    bool IsTimeLimitEvent() const;
    bool IsEnableDispExpireTime() const;
    /// One tick of the countdown: true once the ward's event has ended, and the map must be drawn again.
    bool UpdateObject();
    void SetInteractable(bool interactable);
    /// Shown on the map, and open to a tap.
    bool IsTappable() const;
    void SetShow();
    void SetHide();
    /// Plays a cinematic's animation of the marker, ending the one that played before; none when it has no animations.
    Ref<IPVAnimationEventReceiver> SetAnimation(std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity,
                                                int animIndex, Callback<void()> endAction);
    void ResetAnimation();
    /// -1 without a ward.
    int WardNumber() const;
    /// Whether the ward shows a raid boss, whose unit id is then written into `bossId`.
    static bool IsRaid(const WardData& wardData, int& bossId);

    void OnClickEvent();
    void OnPointerEnter();
    void OnPointerExit();

private:
    COMPONENT(EventObject, Component);
    void OnBegin() override;
    /// The HP gauge of a raid that a friend started in a ward with no event of its own.
    void SetFriendRaid(const WardData& ward);
    void SetRaidIcon(const WardData& ward);
    /// While the next invasion is prepared, a quest ward shows its event's banner in place of the picture.
    void SetPreparationEventIcon(const WardData& ward);

    Ref<Image> image;
    Ref<Button> button;
    Ref<IPVAnimationEventReceiver> animationReceiver;
    Ref<AlphaTween> frameAlpha;
    Ref<PositionTween> tweenPosY;
    Ref<Text> timeText;
    Ref<SceneObject> timeObj;
    Ref<SceneObject> hpObj;
    Ref<Image> hpGauge;
    Ref<RawImage> icon;
    Ref<RawImage> bannerImage;
    Ref<SceneObject> preparationEventObj;

    Ref<SceneObject> targetTransform;
    std::shared_ptr<WardData> targetWardData;
    WardAction onClickEventCallback;
    WardAction onPointerEnter;
    WardAction onPointerExit;
    int dispExpireTime = 0;
    Ref<MapUI> mapui;
};

} // namespace drevan

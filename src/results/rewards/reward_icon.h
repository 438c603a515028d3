#pragma once

#include "api/sever_item_data.h"
#include "engine/scene/component.h"

namespace drevan {

class Image;
class ItemCreate;
class LumoInstance;
class ResultAnimController;
class ItemData;
class ScaleAnimation;
class Text;

/// One reward in a result row: its picture and amount, grey until it is won, and a scale-in when it is.
class RewardIcon : public Component {
public:
    using Detail = Callback<void(const ItemData&)>;
    NESTED_ENUM(ValueColor, Default, Yellow);

    /// The count in the colour of a bonus, or as it is.
    static std::string AddValueColor(const std::string& valueText, ValueColor vCol);

    /// `onShown` runs at the end of the scale-in; `onDetail` at a tap.
    void SetData(const SeverItemData& item, Callback<void()> onShown, Detail onDetail, bool highlighted);
    /// A material that is only shown, with no detail behind it.
    void SetMaterialData(const SeverItemData& item, Callback<void()> onShown);
    /// A unit of that master id at level 1.
    void SetUnitData(int unitId, int num, Callback<void()> onShown);
    /// In colour, or grey.
    void SetColor(bool won);
    void PlayScaleIn();
    /// Ends the scale-in at once, its callback included. Nothing before the icon has been given a reward.
    void DispSkip();
    /// Lights the frame and plays the reward's get effect, whose look follows the reward's rarity.
    void PlayEffect();
    /// Plays the get effect again, after a page over the icon has hidden it.
    void ResumeEffect();
    bool IsEffectEnable() const { return _effect || (_getEffect && _getEffect->active()); }
    void OnClick();
    void OnShown();

    /// Plays the bonus animation, whose key frame raises the count to `afterItemNum`.
    void BonusDisp(int afterItemNum);
    void UpdateItemNum();
    void FinishBonusDisp();
    /// Hides the bonus animation's arrow and mark, and stops it.
    void DisableBonusObj();

private:
    COMPONENT(RewardIcon, Component);
    void OnLateFrame() override;
    void ShowCount(int num, ValueColor vCol);
    void DestroyEffect();

    Ref<ItemCreate> _itemCreate;
    /// Dims the picture until the reward is won.
    Ref<SceneObject> _notWonObj;
    Ref<Text> _countText;
    Ref<ScaleAnimation> _scaleIn;
    /// The frame's glow.
    Ref<SceneObject> _getEffect;
    Ref<LumoInstance> _effect;
    Ref<SceneObject> _arrowObj;
    Ref<SceneObject> _upObj;
    Ref<ResultAnimController> _bonusAnim;
    int _afterItemNum = 0;
    bool _isSetting = false;
    SeverItemData _item;
    Callback<void()> _onShown;
    Detail _onDetail;
};

/// A row of reward icons, made from a template.
class RewardIconGroup : public Component {
public:
    void SetData(const std::vector<SeverItemData>& items, Callback<void()> onShown, RewardIcon::Detail onDetail,
                 bool highlighted);
    Ref<RewardIcon> icon(size_t index) const { return index < _icons.size() ? _icons[index] : nullptr; }
    size_t size() const { return _icons.size(); }
    void PlayEffectGroup();

private:
    COMPONENT(RewardIconGroup, Component);

    Ref<RewardIcon> _template;
    Ref<SceneObject> _parent;
    std::vector<Ref<RewardIcon>> _icons;
};

} // namespace drevan

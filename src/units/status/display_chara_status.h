#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/schema.h"

#include <memory>

namespace drevan {

class AreaFightCharaParam;
class AreaFightLeaderParam;
class AreaFightSupportParam;
class ChangeStatusAnim;
class CharaParam;
class CharaParamBase;
class HomeUnitIcon;
class Image;
class RawImage;
class Slider;
class TemplateCreate;
class Text;
class UnitRankText;

/// The status block of a unit: icon, face, name, marks, level and experience, AP, hit points, attack and defence, and
/// for the area fight the legion's values with their ranks, with the alternation of values and bonuses. It only
/// displays. Every part may be left out of a layout, and is then skipped.
struct DisplayCharaStatus {
    using ClickCallback = Callback<void(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>)>;
    using UnitCallback = Callback<void(std::shared_ptr<CharaParamBase>)>;

    /// Makes `_unitIcon` at the first fill when the layout has none.
    Ref<TemplateCreate> _unitIconPrefab;
    Ref<HomeUnitIcon> _unitIcon;
    Ref<RawImage> _faceImage;
    Ref<Image> _frameImage;
    Ref<Text> _nameText;
    Ref<Text> _aliasText;
    Ref<Image> _rarityImage;
    Ref<Image> _genderImage;
    Ref<Image> _raceImage;
    Ref<Image> _typeImage;
    Ref<Text> _levelTitleText;
    Ref<Text> _levelText;
    Ref<Text> _apTitleText;
    Ref<Text> _apText;
    Ref<Text> _hpTitleText;
    Ref<Text> _hpText;
    Ref<Text> _atkTitleText;
    Ref<Text> _atkText;
    /// This row shows the defence.
    Ref<Text> _brdTitleText;
    Ref<Text> _brdText;
    /// The break durability.
    Ref<Text> _energyText;
    Ref<Text> _expTitleText;
    Ref<Text> _expText;
    Ref<Text> _expNextText;
    Ref<Slider> _expSlider;

    // The area fight's rows.
    Ref<Text> _atkSpeedText;
    Ref<UnitRankText> _atkSpeedRankText;
    Ref<Text> _moveSpeedText;
    Ref<UnitRankText> _moveSpeedRankText;
    Ref<Text> _atkRangeText;
    Ref<UnitRankText> _atkRangeRankText;
    Ref<Text> _skillChargeText;
    Ref<UnitRankText> _skillChargeRankText;
    Ref<Text> _knocbackHpText;
    Ref<Text> _knocbackAtkText;
    Ref<UnitRankText> _knocbackAtkRankText;
    Ref<Text> _multiAtkText;

    Ref<ChangeStatusAnim> _hpAlpha;
    Ref<ChangeStatusAnim> _atkAlpha;
    Ref<ChangeStatusAnim> _brdAlpha;
    Ref<ChangeStatusAnim> _multiAtkAlpha;
    /// Whether the last fill showed the values with every bonus.
    bool _isTotalBonus = false;

    /// The unit must be there: `Empty` shows none.
    void SetData(const std::shared_ptr<CharaParam>& unit, ClickCallback onClick, UnitCallback onLongPress,
                 bool isPlusAnim, bool isTotalBonus, bool isBlackColor, bool isSimpleIconView);
    /// A legion's leader with all that its supporters add; none empties the area-fight rows.
    void SetData(const AreaFightLeaderParam* unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    /// A supporter, which has no legion values of its own.
    void SetData(const AreaFightSupportParam* unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    /// One of the two above, as the unit's kind has it.
    void SetAreaFightData(const AreaFightCharaParam& unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    void Empty(bool isBlackColor);
    void AraeFightEmpty(bool isBlackColor);

    void SetUnitIcon(const std::shared_ptr<CharaParamBase>& unit);
    void SetBaseData(const CharaParamBase& unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    /// Reads the mode of `SetBaseData`, not `isTotalBonus`.
    void SetAreaFightLeaderBase(const AreaFightLeaderParam* unit, bool isPlusAnim, bool isTotalBonus,
                                bool isBlackColor);
    void SetAreaFightSupportBase(const AreaFightSupportParam* unit, bool isBlackColor);
    void InitAllPlusAnim(const CharaParamBase& unit, bool isCanBattle, bool isBlackColor, bool isSpecialEffectBonus);
    void InitAllAreafightPlusAnim(const AreaFightLeaderParam& unit, bool isBlackColor);
    /// Stops the alternations of a unit that cannot fight; true then.
    bool AlphaAnimDisable(const CharaParamBase& unit, bool isCanBattle);

    RECORD(DisplayCharaStatus);

private:
    void SetTitles();
    void CreateUnitIcon();
    void DisableRanks(bool isBlackColor);
};

} // namespace drevan

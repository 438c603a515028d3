#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/schema.h"

#include <memory>

namespace drevan {

class ChangeStatusAnim;
class CharaParam;
class CharaParamBase;
class HomeUnitIcon;
class Image;
class Text;

/// The status block of a unit: icon, name, level, AP, hit points, attack and defence, with the alternation of
/// values and bonuses. It only displays. Every part may be left out of a layout, and is then skipped.
struct DisplayCharaStatus {
    using ClickCallback = Callback<void(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>)>;
    using UnitCallback = Callback<void(std::shared_ptr<CharaParamBase>)>;

    Ref<HomeUnitIcon> _unitIcon;
    Ref<Image> _rarityImage;
    Ref<Image> _typeImage;
    Ref<Text> _nameText;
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
    Ref<ChangeStatusAnim> _hpAlpha;
    Ref<ChangeStatusAnim> _atkAlpha;
    Ref<ChangeStatusAnim> _brdAlpha;
    bool _isTotalBonus = false;

    /// The unit must be there: `Empty` shows none.
    void SetData(const std::shared_ptr<CharaParam>& unit, ClickCallback onClick, UnitCallback onLongPress,
                 bool isPlusAnim, bool isTotalBonus, bool isBlackColor, bool isSimpleIconView);
    void SetBaseData(const CharaParam& unit, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    void InitAllPlusAnim(const CharaParam& unit, bool isCanBattle, bool isBlackColor, bool isSpecialEffectBonus);
    /// Stops the alternations of a unit that cannot fight; true then.
    bool AlphaAnimDisable(const CharaParam& unit, bool isCanBattle);
    void Empty(bool isBlackColor);

    RECORD(DisplayCharaStatus);

private:
    void SetTitles();
};

} // namespace drevan

#pragma once

#include "engine/core/ref.h"
#include "engine/core/schema.h"

namespace drevan {

class ChangeStatusAnim;
class CharaParam;
class RawImage;
class Text;

/// The weapon block of a unit: icon, name, type, level and its maximum, resonance, AP and break durability.
struct DisplayEquipStatus {
    Ref<RawImage> _iconIamge;
    Ref<Text> _nameText;
    Ref<Text> _typeText;
    Ref<Text> _buildUpCountText;
    Ref<Text> _maxbuildUpCountText;
    Ref<Text> _resonanceText;
    Ref<Text> _apText;
    Ref<Text> _energyText;
    Ref<ChangeStatusAnim> _apAlpha;
    Ref<ChangeStatusAnim> _energyAlpha;
    bool _isTotalBonus = false;

    void SetData(const CharaParam& cp, bool isPlusAnim, bool isTotalBonus, bool isBlackColor);
    void Empty(bool isBlackColor);
    void InitAllPlusAnim(const CharaParam& unit, bool isCanBattle, bool isBlackColor, bool isSpecialEffectBonus);
    bool AlphaAnimDisable(const CharaParam& unit, bool isCanBattle);

    RECORD(DisplayEquipStatus);
};

} // namespace drevan

/*
 * Picks a combo row by action points, by exact match first.
 */
#include "battle/rules/chara_setting_param.h"

namespace drevan {

SCHEMA(ComboParam, FIELDS(apCount, comboAttackMotion, comboReactionMotion));
SCHEMA(CharaSettingParamAsset, FIELDS(comboParam));
SCHEMA(CharaSettingParam, FIELDS(charaSettingParamAsset));

const ComboParam& CharaSettingParamAsset::GetComboParam(int ap) const {
    const auto found = std::ranges::find(comboParam, ap, &ComboParam::apCount);
    if (found != comboParam.end()) {
        return *found;
    }
    // With three rows, an unmatched 5 takes the last and an unmatched 1 the first.
    return comboParam.at(ap >= std::ssize(comboParam) ? comboParam.size() - 1 : 0);
}

} // namespace drevan

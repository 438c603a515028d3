/*
 * Moves a part's settled and shown HP separately, both held within 0 to hpMax, and reads its
 * defence as 0 without a charaParam.
 */
#include "battle/rules/body_part.h"

#include "shell/util/long_math.h"
#include "units/params/chara_param.h"

namespace drevan {

void BodyPart::AddHp(int64_t deltaHp) {
    hp = Clamp(LongExtensions::Add(hp, deltaHp), 0, hpMax);
}

void BodyPart::AddHpDisp(int64_t deltaHp) {
    hpDisp = Clamp(LongExtensions::Add(hpDisp, deltaHp), 0, hpMax);
}

float BodyPart::def() const {
    return bodyPartInfo.charaParam ? float(bodyPartInfo.charaParam->def()) : 0;
}

} // namespace drevan

/*
 * Fills in the numbers of one hit, shifts the critical mark to make room for the HP number, and
 * measures that number for whoever lays it out.
 */
#include "battle/presentation/productions/damage_number.h"

#include "engine/ui/text.h"

namespace drevan {

SCHEMA(DamageNumberPack, FIELDS(textDamageNumber, hpDamageObj, textBreakNumber, bpDamageObj, critical, criticalObj));

void DamageNumberPack::Set(bool isCritical, int64_t hpDamage, int bpDamage, Color hpDamageColor, Color bpDmageColor) {
    criticalObj->SetActive(isCritical);
    hpDamageObj->SetActive(hpDamage > 0);
    bpDamageObj->SetActive(bpDamage > 0);
    textDamageNumber->SetText(std::to_string(hpDamage));
    textDamageNumber->SetColor(hpDamageColor);
    textBreakNumber->SetText(std::to_string(bpDamage));
    textBreakNumber->SetColor(bpDmageColor);
    if (isCritical) {
        const Vec3 place = critical->object().localPosition();
        const float width = textDamageNumber->PreferredWidth() * textDamageNumber->object().localScale().x;
        // A wider number pushes the mark further left, and 140 is its right limit: from x = 200, a
        // width of 100 gives 100, but a width of 30 gives 140 and not 170.
        critical->object().SetLocalPosition({std::min(place.x - width, 140.0f), place.y, 0});
    }
}

void DamageNumberPack::SetAlpha(float alpha) {
    textDamageNumber->SetAlpha(alpha);
}

float DamageNumberPack::GetNumberWidth() const {
    // The pack's own scale counts here, unlike in Set, where the mark moves within the pack.
    return textDamageNumber->PreferredWidth() * object().localScale().x * textDamageNumber->object().localScale().x;
}

float DamageNumberPack::GetNumberHight() const {
    return textDamageNumber->PreferredHeight() * object().localScale().y * textDamageNumber->object().localScale().y;
}

} // namespace drevan

/*
 * Turns a chain count, handed in each frame, into digits, bonus texts and movement. SetCombo
 * compares the count and the display flag with those of the previous call, and redraws or slides
 * only on a change. Growth multiplies _comboScale; OnFixedStep lets that pop die down and OnFrame
 * applies it to the digits. StandAt changes where the panel rests and where it slides from, and
 * can be called before, during or after a slide.
 */
#include "battle/hud/battle_combo.h"

#include "battle/commands/damage_calculation.h"
#include "battle/hud/hud_counters.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/damage_calc_param.h"
#include "engine/core/format.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"
#include "ui/widgets/text_utility.h"

#include <cmath>

namespace drevan {

SCHEMA(BattleCombo,
       FIELDS(_transformCombo, _comboCountImageNum, _damageBonusValue, _damageBonusUpAnim, _skillBonusValue,
              _skillBonusUpAnim, _comboTextRect),
       OPTIONAL_FIELDS(_imageComboBgs, _posAnimation, _fadeAnimation));

void BattleCombo::OnBegin() {
    JumpSlide(false);
}

void BattleCombo::PlaySlide(bool isReverse) {
    if (_posAnimation) {
        _posAnimation->Play(isReverse);
    }
    if (_fadeAnimation) {
        _fadeAnimation->Play(isReverse);
    }
}

void BattleCombo::JumpSlide(bool shown) {
    if (_posAnimation) {
        _posAnimation->FlashAnim(shown);
    }
    if (_fadeAnimation) {
        _fadeAnimation->FlashAnim(shown);
    }
}

void BattleCombo::SetCombo(bool isDispCombo, int comboCount) {
    const BattleParam& param = *BattleDataHub().battleParam;
    if (comboCount > 0 && comboCount != _comboCount) {
        // The last row whose count has been reached; the first when none has.
        const auto& rows = param.comboNumberDispInfo;
        size_t row = 0;
        // The rows must be in rising order of count, as the search stops at the first one beyond.
        // With rows at 1, 10 and 50, a count of 12 takes the row of 10.
        for (size_t i = 0; i < rows.size() && rows[i]._comboCount <= comboCount; ++i) {
            row = i;
        }
        if (!rows.empty()) {
            _digitScale = rows[row]._scale;
            _comboCountImageNum->SetData(comboCount, rows[row]._color);
        }
        // A first hit does not pop. The factors build on what is left of the last pop, so quick
        // hits swell the digits further. Both intervals are divisors and must not be zero.
        if (comboCount > 1 && comboCount > _comboCount) {
            _comboScale *= param.comboUpScaleSize;
            if (comboCount % param.comboScaleInterval == 0) {
                _comboScale *= param.comboUpIntervalScaleSize;
            }
            if (comboCount % param.comboEffectInterval == 0) {
                IsComboEffect = true;
            }
        }
        const auto& combos = DamageCalculation::damageParam()._damageInfo;
        // Both bonus lookups take the count less one, so a chain of 1 asks for 0.
        const float rate = DamageCalcParam::ComboInfo::GetDamageRate(combos, comboCount - 1);
        // The bonus pops only when it rises; a fall just changes the text.
        if (rate > _dispDamageBonus) {
            _damageBonusUpAnim->Play(false);
        }
        _dispDamageBonus = rate;
        _damageBonusValue->SetText(TextUtility::GetxNum(Format("{0:0.##}", rate)));
        const float sp = float(DamageCalcParam::ComboInfo::GetSpPerHit(combos, comboCount - 1));
        SceneObject& skillBonus = _skillBonusUpAnim->object();
        // A multiplier of 1 or less grants nothing, so its display is hidden.
        if (sp > 1) {
            skillBonus.SetActive(true);
            if (sp > _dispSkillBonus) {
                _skillBonusUpAnim->Play(false);
            }
        } else {
            skillBonus.SetActive(false);
        }
        _dispSkillBonus = sp;
        _skillBonusValue->SetText(TextUtility::GetxNum(int(sp)));
    }
    if (isDispCombo != _isDispCombo) {
        PlaySlide(!isDispCombo);
    } else if (comboCount < _comboCount) {
        // A new or broken chain: no pop, and the panel back at its place.
        for (const Ref<Image>& background : _imageComboBgs) {
            background->SetEnabled(false);
        }
        JumpSlide(false);
    }
    // Stored last, because the comparisons above need the values of the previous call.
    _isDispCombo = isDispCombo;
    _comboCount = comboCount;
}

// With the count at 0, the next positive count is drawn afresh even if it equals the old one, and
// the next call that asks for display slides the panel in.
void BattleCombo::ResetCombo() {
    _isDispCombo = false;
    _comboCount = 0;
    _comboScale = 1;
}

void BattleCombo::StandAt(const Ref<UiRect>& point) {
    const Ref<UiRect> rect = _posAnimation ? _posAnimation->object().rect() : nullptr;
    if (!rect) {
        return;
    }
    const auto placeOf = [](const UiRect& at, Vec2 hidden, Vec2 shown) {
        return Place{at.anchorMin(), at.anchorMax(), at.pivot(), at.sizeDelta(), hidden, shown};
    };
    // Taken once, before the first move: a later reading would find the place of the last point
    // instead of the layout's.
    if (!_layoutPlace) {
        _layoutPlace = placeOf(*rect, _posAnimation->base(), _posAnimation->target());
    }
    Place place = *_layoutPlace;
    if (point) {
        // The same slide as the layout's, in from the left for a point on the left half.
        const Vec2 slide = place.hidden - place.shown;
        // The anchors' sum is twice their middle, so below 1 means the left half. For a slide of
        // 300 and a left point resting at x 40, the hidden end is at -260; a centred point counts
        // as right.
        const float side = point->anchorMin().x + point->anchorMax().x < 1 ? -1.0f : 1.0f;
        const Vec2 shown = point->anchoredPosition();
        place = placeOf(*point, shown + Vec2(side * std::abs(slide.x), slide.y), shown);
    }
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    _posAnimation->SetAnimationData(place.hidden, place.shown);
    // A slide under way is left to run; a resting panel is put straight at its end of the new
    // path.
    if (!_posAnimation->IsAnimation()) {
        JumpSlide(_isDispCombo);
    }
}

void BattleCombo::OnFrame() {
    const float scale = _comboScale * _digitScale;
    _transformCombo->object().SetLocalScale({scale, scale, 1});
}

// Each step closes a tenth of the gap, so 1.5 becomes about 1.45, and the scale settles near 1.01.
// The fixed step keeps the pop's speed independent of the frame rate.
void BattleCombo::OnFixedStep() {
    _comboScale = Mix(_comboScale, 1 + _comboScale * 0.01f, 0.1f);
}

} // namespace drevan

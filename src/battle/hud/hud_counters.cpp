/*
 * Turns battle numbers into text or digit sprites for several independent counters. The text
 * counters remember what they last showed and return early when nothing has changed, whereas
 * ImageNumberCreate rebuilds its row of digits on every call. The shift and turn counters pair a
 * plain text with an animated one, so that the old and the new value can be on screen together.
 */
#include "battle/hud/hud_counters.h"

#include "engine/core/format.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(ShiftGaugeUI, FIELDS(_shiftPointText, _shiftPointMaxText, _shiftPointEffectText, _allAlphaAnim, _scaleAnim));
SCHEMA(AdjustHpTextSize::AdjustData, FIELDS(num, size));
SCHEMA(AdjustHpTextSize, FIELDS(_adjustDataList, _text, _textTransform));
SCHEMA(ImageNumberCreate, FIELDS(_image, _isComma), OPTIONAL_FIELDS(_layoutGroup, _comma));
SCHEMA(SkillLevelUI, FIELDS(_text));
SCHEMA(LimitTurnUI, FIELDS(_valueText, _animText, _animation), HANDLERS(CallbackAnim));

void ShiftGaugeUI::SetDispShiftGauge(int shiftPoint, int, int maxPoint) {
    if (maxPoint != _maxPoint) {
        _maxPoint = maxPoint;
        _shiftPointMaxText->SetText(Format("/{0}", maxPoint));
    }
    if (shiftPoint != _shiftPoint) {
        // A rise flashes the new value, a fall the old one.
        const bool rise = shiftPoint > _shiftPoint;
        // Must read `_shiftPoint` before it is overwritten below: going from 5 to 3 flashes 5
        // while the plain text already says 3.
        _shiftPointEffectText->SetText(std::to_string(rise ? shiftPoint : _shiftPoint));
        _allAlphaAnim->Play(rise);
        _scaleAnim->Play(rise);
        _shiftPoint = shiftPoint;
        _shiftPointText->SetText(std::to_string(shiftPoint));
    }
}

void AdjustHpTextSize::SetSize() {
    const int length = int(_text->text().size());
    if (length == _textNum) {
        return;
    }
    _textNum = length;
    for (const AdjustData& data : _adjustDataList) {
        // The first entry long enough wins, so the list has to run from short to long: with
        // entries for 5 and 8, a text of length 6 takes the one for 8. A text longer than every
        // entry keeps the scale it had. Only the width is scaled.
        if (data.num >= length) {
            const Vec3 scale = _textTransform->localScale();
            _textTransform->SetLocalScale({data.size, scale.y, scale.z});
            return;
        }
    }
}

void ImageNumberCreate::SetData(int64_t num, Color col) {
    if (!_layoutGroup) {
        return;
    }
    SceneObject& parent = _layoutGroup->object();
    for (const Ref<SceneObject>& child : parent.children()) {
        Destroy(child);
    }
    std::vector<int> digits;
    // Negative numbers are drawn as 0.
    num = std::max<int64_t>(num, 0);
    // Digits are gathered from the lowest up and drawn in reverse. The end test comes before the
    // comma, so 123 gets no leading one, while 1234567 becomes 1,234,567. Zero still yields one
    // digit.
    for (int count = 1;; ++count) {
        digits.push_back(int(num % 10));
        if (num < 10) {
            break;
        }
        num /= 10;
        if (count % 3 == 0 && _isComma) {
            digits.push_back(NUM_COMMA);
        }
    }
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // `_image` is indexed by the digit itself, so it needs an entry for each of 0 to 9.
        const std::shared_ptr<Sprite>& sprite = *digit == NUM_COMMA ? _comma : _image.at(size_t(*digit));
        const Ref<SceneObject> place =
            SceneObject::Create(*digit == NUM_COMMA ? "Comma" : "Digit" + std::to_string(*digit), parent);
        const Ref<UiRect> rect = place->AddComponent<UiRect>();
        const Ref<Image> image = place->AddComponent<Image>();
        image->SetSprite(sprite);
        if (sprite) {
            rect->SetSizeDelta(sprite->size());
        }
        image->SetColor(col);
    }
    _layoutGroup->Invalidate();
}

void SkillLevelUI::Initialize() {
    level = 0;
    dispLevel = 0;
    addDispLevel = 0;
    if (_text) {
        _text->SetText("0");
    }
}

void SkillLevelUI::OnFrame() {
    if (dispLevel == float(level)) {
        return;
    }
    // Climbs by `addDispLevel` a frame and stops on the level: level 5 in steps of 2 shows 2, 4,
    // 5. A lowered level shows at once, and with a step of 0 a raised one is never reached.
    dispLevel = std::min(float(level), dispLevel + addDispLevel);
    if (level < 0) {
        level = 0;
        dispLevel = 0;
    }
    _text->SetText(std::to_string(int(dispLevel)));
}

void LimitTurnUI::SetTurn(int num) {
    if (num == _dispTurn) {
        return;
    }
    // A fall puts the new number in the plain text and leaves the old one in the animated text; a
    // rise does the reverse. From 3 to 2, the animated text still says 3.
    const bool fewer = num < _dispTurn;
    _dispTurn = num;
    (fewer ? _valueText : _animText)->SetText(std::to_string(num));
    _animation->Play(!fewer);
}

void LimitTurnUI::CallbackAnim() {
    // Both texts take the stored count, so they agree again before the next change, even if the
    // count moved during the animation.
    _valueText->SetText(std::to_string(_dispTurn));
    _animText->SetText(std::to_string(_dispTurn));
}

} // namespace drevan

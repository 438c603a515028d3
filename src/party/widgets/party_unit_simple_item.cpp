/*
 * Fills one compact unit slot from a unit that may be null: the icon, the type plate, the AP
 * badge, and the empty look when there is no unit. `SetData` must run first, since it makes the
 * nested icon and keeps the callbacks; a preview then redraws the same widgets without touching
 * the kept unit. Touch and contact events go out through those callbacks with the slot's position,
 * and an accepted long press dims the slot until its release.
 */
#include "party/widgets/party_unit_simple_item.h"

#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(PartyUnitSimpleItem,
       FIELDS(_unitIconCreator, _iconButton, _blindObj, _emptyImage, _emptyIconImage, _typeImage, _apInfoObj, _apImage,
              _apInfoText),
       HANDLERS(OnLongPress, OnRelese));

namespace {

const Color kApColor = *Color::Parse("#FFF600");

bool HasUnit(const std::shared_ptr<CharaParam>& data) {
    return data != nullptr;
}

/// Our badges and plates are drawn in colour rather than as white art to be tinted, so a colour given to them passes
/// on only its alpha.
void Fade(const Ref<Image>& image, Color color) {
    if (image) {
        image->SetColor(image->color().WithAlpha(color.a));
    }
}

} // namespace

// May be called repeatedly to refill the slot. The unit icon is built from its template just once,
// so later calls reuse it. It must exist before `SetUnitIcon`, which dereferences it without a
// check.
void PartyUnitSimpleItem::SetData(std::shared_ptr<CharaParam> data, int posIndex, SwapIconType swapIconType,
                                  bool isBlind, LongPressCallback onLongPress, PosCallback onRelese,
                                  PosCallback onCollisionStay, Callback<void()> onCollisionExit) {
    _data = std::move(data);
    _posIndex = posIndex;
    _swapIconType = swapIconType;
    _onLongPressUnit = std::move(onLongPress);
    _onReleseUnit = std::move(onRelese);
    _onStayTargetUnit = std::move(onCollisionStay);
    _onExitTargetUnit = std::move(onCollisionExit);
    if (!_unitIcon) {
        _unitIcon = _unitIconCreator->Create()->GetComponentInTree<HomeUnitIcon>(Include::Inactive);
    }
    _alphaColor = kWhite.WithAlpha(0.5f);
    _apInfoImage = _apInfoObj->GetComponent<Image>();
    SetUnitIcon(_data);
    InitUI(isBlind);
    InitApArea(_data);
}

// `_data` stays as it was, so a long press during a preview still depends on the slot's own unit.
// The position does change, and later callbacks report the new one.
void PartyUnitSimpleItem::SetSimpleData(const std::shared_ptr<CharaParam>& data, int posIndex, bool isBlind) {
    if (!_unitIcon) {
        return;
    }
    _posIndex = posIndex;
    SetUnitIcon(data);
    InitUI(isBlind);
    InitApArea(data);
}

void PartyUnitSimpleItem::SetUnitIcon(const std::shared_ptr<CharaParam>& data) {
    _unitIcon->object().SetActive(HasUnit(data));
    _typeImage->object().SetActive(HasUnit(data));
    _emptyImage->object().SetActive(!HasUnit(data));
    if (data) {
        _unitIcon->SetSimpleData(data);
        IconArrayFolder::GetTypeSprite(data->attribute()).PutOn(_typeImage);
    }
}

void PartyUnitSimpleItem::InitUI(bool isBlind) {
    _iconButton->SetInteractable(!isBlind);
    _blindObj->SetActive(isBlind);
}

void PartyUnitSimpleItem::InitApArea(const std::shared_ptr<CharaParam>& data) {
    _apInfoObj->SetActive(HasUnit(data));
    if (data) {
        _apInfoText->SetText(std::to_string(data->dispTotalBonusAp()));
        _apInfoText->SetColor(kApColor);
    }
}

// Visibility follows the slot's own unit, not a previewed one: an enabled slot without a unit
// still shows the empty look, but no blind overlay.
void PartyUnitSimpleItem::UpdateEnableIcon(bool isEnable) {
    if (!_unitIcon) {
        return;
    }
    const bool shown = HasUnit(_data) && isEnable;
    _unitIcon->object().SetActive(shown);
    _typeImage->object().SetActive(shown);
    _emptyImage->object().SetActive(!shown);
    _blindObj->SetActive(!isEnable);
}

void PartyUnitSimpleItem::SetIconAlpha(bool isAlpha, float alphaValue, bool isSetAll) {
    if (_unitIcon) {
        _unitIcon->ChangeImageAlpha(isAlpha, alphaValue, isSetAll);
    }
}

// Just the alpha of the argument counts. With `kWhite` at 0.5 the text keeps its `kApColor` hue
// and becomes half transparent, instead of turning white.
void PartyUnitSimpleItem::SetApInfoColor(Color color) {
    Fade(_apInfoImage, color);
    Fade(_apImage, color);
    _apInfoText->SetColor(_apInfoText->color().WithAlpha(color.a));
}

void PartyUnitSimpleItem::SetEmptyAreaColor(Color color) {
    Fade(_emptyImage, color);
    Fade(_emptyIconImage, color);
}

void PartyUnitSimpleItem::ResetImageAlpha() {
    Fade(_typeImage, kWhite);
    SetApInfoColor(kWhite);
    SetEmptyAreaColor(kWhite);
}

void PartyUnitSimpleItem::OnLongPress() {
    if (!_data) {
        return;
    }
    // The callback's answer decides the look: the slot dims to half alpha only when the press was
    // accepted. The unit icon itself is not dimmed here; that goes through `SetIconAlpha`.
    if (_onLongPressUnit(_posIndex, 0)) {
        Fade(_typeImage, _alphaColor);
        SetApInfoColor(_alphaColor);
        SetEmptyAreaColor(_alphaColor);
    }
}

void PartyUnitSimpleItem::OnRelese() {
    if (!_data || !_onReleseUnit) {
        return;
    }
    // Full alpha comes back before the callback runs, so whatever the callback does to this slot's
    // look is not overwritten afterwards.
    ResetImageAlpha();
    _onReleseUnit(_posIndex);
}

void PartyUnitSimpleItem::OnContactStay(ContactArea&) {
    // A `SwapType` icon ignores contacts, so its two contact callbacks are never called from here.
    // Only `BaseType` slots report being hovered.
    if (_swapIconType == SwapIconType::BaseType) {
        _onStayTargetUnit(_posIndex);
    }
}

void PartyUnitSimpleItem::OnContactExit(ContactArea&) {
    if (_swapIconType == SwapIconType::BaseType) {
        _onExitTargetUnit();
    }
}

} // namespace drevan

/*
 * Shows a formation as a board with a face or number on its places, plus a row of abilities for
 * each place, and explains an ability while it is pressed. FormationPlaceView creates the icons
 * once in Initialize, and its SetFormation calls then refill them by place index. Pointer events
 * travel the other way: FormationPlaceAbility works out which icon is under the pointer and hands
 * it to the view's callback, which positions and fills the pop-up, or hides it when given an empty
 * reference. Child widgets are made from their templates on first use and then kept.
 */
#include "areafight/lobby/formation/formation_place_view.h"

#include "areafight/deck/area_fight_home_unit_icon.h"
#include "areafight/lobby/formation/formation_meshes.h"
#include "areafight/master/formation.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"

#include <algorithm>
#include <cmath>

namespace drevan {

SCHEMA(FormationPlaceNumber, FIELDS(m_Root, m_LeaderIcon, m_PlaceNo));
SCHEMA(FormationPlaceIcon, FIELDS(m_FaceIconCreate, m_PlaceIconCreate, m_Bg));
SCHEMA(FormationPlaceAbility, FIELDS(m_Area, m_AttachmentIconCreate, m_LayoutGroup));
SCHEMA(FormationPlaceAbilityArea, FIELDS(m_IconCreate, m_IconBg, m_AbilitiesCreate, m_AbilityBg));
SCHEMA(FormationPopupMessage, FIELDS(m_Window, m_Text));
SCHEMA(FormationPlaceView, FIELDS(m_FormationName, m_FormationExplanation, m_FormationMeshes, m_PlaceIconCreate,
                                  m_AbilityAreaCreate, m_PopupMessage));

namespace {

Vec2 Square(int size) {
    return {float(size), float(size)};
}

} // namespace

// The number of a place.

void FormationPlaceNumber::SetNo(int no, int size) {
    // The size must be set first, because SetEnableNoText derives its font size from m_Root.
    SetSize(size);
    // Place 0 shows the leader's mark and no number; places 1 to 5 show their index as it is.
    SetEnableLeader(no == 0);
    SetEnableNoText(no);
}

void FormationPlaceNumber::SetSize(int size) {
    m_Root->SetSize(Square(size));
}

void FormationPlaceNumber::SetEnableLeader(bool enable) {
    m_LeaderIcon->object().SetActive(enable);
}

void FormationPlaceNumber::SetEnableNoText(int no) {
    m_PlaceNo->object().SetActive(no != 0);
    if (no == 0) {
        return;
    }
    const Vec2 size = m_Root->size();
    // The shorter side caps the font, and best fit may shrink the text from there.
    const int font = int(std::min(size.x, size.y));
    m_PlaceNo->SetText(std::to_string(no));
    m_PlaceNo->SetFontSize(font);
    m_PlaceNo->SetBestFit(true);
    m_PlaceNo->SetMaxSize(font);
}

// A place's icon.

Ref<AreaFightHomeUnitIcon> FormationPlaceIcon::FaceIcon() {
    // Created on first request and reused afterwards, so repeated calls to SetCharacter don't pile
    // up copies.
    if (!m_FaceIcon) {
        m_FaceIcon = m_FaceIconCreate->Create()->GetComponentInTree<AreaFightHomeUnitIcon>(Include::Inactive);
    }
    return m_FaceIcon;
}

Ref<FormationPlaceNumber> FormationPlaceIcon::PlaceIcon() {
    if (!m_PlaceIcon) {
        m_PlaceIcon = m_PlaceIconCreate->Create()->GetComponentInTree<FormationPlaceNumber>(Include::Inactive);
    }
    return m_PlaceIcon;
}

void FormationPlaceIcon::SetCharacter(std::shared_ptr<AreaFightLeaderParam> unit, int index, FormatSize size) {
    SetBgSize(size.bgSize);
    SetEnableFaceIcon(bool(unit));
    if (unit) {
        // The face is given a number counted from 1, while SetNo below takes the index from 0,
        // since it treats 0 as the leader's place.
        FaceIcon()->SetAreaFightData(unit, index + 1);
        SetFaceSize(size.faceSize);
    } else {
        PlaceIcon()->SetNo(index, size.numberFontSize);
    }
}

void FormationPlaceIcon::SetBgSize(int size) {
    m_Bg->object().rect()->SetSize(Square(size));
}

void FormationPlaceIcon::SetFaceSize(int size) {
    // The face is scaled rather than resized, with 100 as full size: a face size of 80 gives a
    // scale of 0.8, and a board cell of 40 gives 0.4.
    const float scale = float(size) / 100.0f;
    FaceIcon()->object().SetLocalScale({scale, scale, 1});
}

void FormationPlaceIcon::SetEnableFaceIcon(bool enable) {
    // Both accessors create on demand, so both icons exist after this call and just one of them is
    // active.
    FaceIcon()->object().SetActive(enable);
    PlaceIcon()->object().SetActive(!enable);
}

void FormationPlaceIcon::SetPosition(Vec2 position) {
    object().rect()->SetAnchoredPosition(position);
}

// A place's row of abilities.

Ref<AttachmentIcon> FormationPlaceAbility::CreateAttachmentIcon() {
    const auto icon = m_AttachmentIconCreate->Create()->GetComponentInTree<AttachmentIcon>(Include::Inactive);
    m_AttachmentIcon.push_back(icon);
    return icon;
}

Ref<AttachmentIcon> FormationPlaceAbility::GetAttachmentIcon(int index) {
    // The pool grows until it holds the index and doesn't shrink. The index must not be negative,
    // as nothing here checks it before the cast.
    while (int(m_AttachmentIcon.size()) <= index) {
        CreateAttachmentIcon();
    }
    return m_AttachmentIcon[size_t(index)];
}

Ref<AttachmentIcon> FormationPlaceAbility::operator[](int index) const {
    return IsInRange(index) ? m_AttachmentIcon[size_t(index)] : Ref<AttachmentIcon>();
}

int FormationPlaceAbility::Count() const {
    return _count;
}

bool FormationPlaceAbility::IsInRange(int index) const {
    // Tests against _count as well as the pool, because icons left over from a longer row stay in
    // the vector, hidden, and must not answer to a press.
    return index >= 0 && index < _count && index < int(m_AttachmentIcon.size());
}

void FormationPlaceAbility::SetActive(int index, bool active) {
    // Checks the pool alone, not _count, since SetAbilities uses it to hide the icons at and
    // beyond _count.
    if (index >= 0 && index < int(m_AttachmentIcon.size())) {
        m_AttachmentIcon[size_t(index)]->object().SetActive(active);
    }
}

void FormationPlaceAbility::SetAbilities(const Formation& formation, int index, FormationPlaceIcon::FormatSize size) {
    // Together with m_Padding, set by SetArea, this gives the step by which UpdateCurrentIndex
    // turns a point into an index.
    m_DispSize = float(size.faceSize);
    const auto abilities = Formation::GetFormationAbilities(formation, index, MasterData());
    _count = int(abilities.size());
    for (int i = 0; i < _count; ++i) {
        const Ref<AttachmentIcon> icon = GetAttachmentIcon(i);
        icon->object().SetActive(true);
        icon->object().rect()->SetSize(Square(size.faceSize));
        icon->SeDetailtDialogData(abilities[size_t(i)]);
    }
    // Icons kept from an earlier formation with more abilities are switched off, not destroyed.
    for (int i = _count; i < int(m_AttachmentIcon.size()); ++i) {
        SetActive(i, false);
    }
    SetArea(size, _count);
}

void FormationPlaceAbility::SetArea(FormationPlaceIcon::FormatSize size, int count) {
    // With a background of 89 and a face of 80 the gap is 9 and half of it, in whole units, is 4.
    // Three abilities then make the area 80 * 3 + 9 * 4 = 276 wide and 80 high.
    const int gap = size.bgSize - size.faceSize;
    m_Padding = float(gap);
    const int halfGap = gap / 2;
    m_LayoutGroup->SetPadding({.top = float(halfGap), .right = 0, .bottom = 0, .left = float(gap)});
    m_LayoutGroup->SetGap(float(gap));
    m_Area->SetSize({float(size.faceSize * count + gap * (count + 1)), float(size.faceSize)});
}

bool FormationPlaceAbility::UpdateCurrentIndex(Vec2 local) {
    const float step = m_DispSize + m_Padding;
    // Also guards the division below: before SetAbilities has run, both sizes are 0 and so is the
    // step. The y axis points up from the row's top edge, so points on the row have y at or below
    // 0.
    if (step <= 0 || !(-step < local.y && local.y <= 0)) {
        return false;
    }
    // With a step of 89, x = 200 gives 2.24 and so index 2. The gap after an icon counts as part
    // of that icon.
    const int index = int(std::trunc(local.x / step));
    // Drag events keep coming while the pointer stays over one icon; this stops the sound and the
    // pop-up from repeating.
    if (index == m_CurrentIndex) {
        return false;
    }
    // Stored even when no icon has this index. Sliding past the last icon makes no call, so its
    // pop-up stays up, and sliding back onto the icon counts as a change and reports it again.
    m_CurrentIndex = index;
    if (IsInRange(index)) {
        Sound().PlaySeWindowOpen();
        m_OnPress(m_AttachmentIcon[size_t(index)]);
    }
    return true;
}

bool FormationPlaceAbility::UpdateCurrentIndex(const PointerEvent& event) {
    // From the row's top-left corner, whatever its pivot.
    const Vec2 point = ScreenPointToVirtualPoint(event.position, event);
    const Rect& bounds = m_Area->bounds();
    // Subtracting the top-left corner puts x = 0 at the left edge and y = 0 at the top, as the
    // other overload expects.
    return UpdateCurrentIndex(point - Vec2(bounds.x, bounds.y + bounds.height));
}

void FormationPlaceAbility::OnRelease() {
    _isPress = false;
    // Without the reset, pressing the same icon again would look like no change and show nothing.
    ResetCurrentIndex();
    // An empty reference tells the view to hide its pop-up.
    m_OnPress({});
}

void FormationPlaceAbility::OnPointerDown(PointerEvent& event) {
    _isPress = true;
    UpdateCurrentIndex(event);
}

void FormationPlaceAbility::OnDrag(PointerEvent& event) {
    // Once the pointer has left the row the press is over, and sliding back in does nothing until
    // the next pointer down.
    if (_isPress) {
        UpdateCurrentIndex(event);
    }
}

void FormationPlaceAbility::OnPointerUp(PointerEvent&) {
    if (_isPress) {
        OnRelease();
    }
}

void FormationPlaceAbility::OnPointerExit(PointerEvent&) {
    // Leaving the row ends the press just as lifting does. Whichever comes first clears _isPress,
    // so the release runs once for a press.
    if (_isPress) {
        OnRelease();
    }
}

// A place's face and abilities.

Ref<FormationPlaceIcon> FormationPlaceAbilityArea::Icon() {
    if (!m_Icon) {
        m_Icon = m_IconCreate->Create()->GetComponentInTree<FormationPlaceIcon>(Include::Inactive);
    }
    return m_Icon;
}

Ref<FormationPlaceAbility> FormationPlaceAbilityArea::AbilitiesIcon() {
    if (!m_AbilitiesIcon) {
        m_AbilitiesIcon = m_AbilitiesCreate->Create()->GetComponentInTree<FormationPlaceAbility>(Include::Inactive);
    }
    return m_AbilitiesIcon;
}

void FormationPlaceAbilityArea::Initialize(FormationPlaceAbility::PressCallback onPress) {
    // Creates the row at once, so the callback is in place before any pointer event can reach it.
    AbilitiesIcon()->Initialize(std::move(onPress));
}

void FormationPlaceAbilityArea::SetHeight(int height) {
    const Ref<UiRect> own = object().rect();
    own->SetSize({own->size().x, float(height)});
}

void FormationPlaceAbilityArea::SetCharacter(std::shared_ptr<AreaFightLeaderParam> unit, int index,
                                             FormationPlaceIcon::FormatSize size) {
    SetHeight(size.bgSize);
    Icon()->SetCharacter(std::move(unit), index, size);
    m_IconBg->SetSize(Square(size.bgSize));
}

void FormationPlaceAbilityArea::SetCharacter(const Formation& formation, std::shared_ptr<AreaFightLeaderParam> unit,
                                             int index, FormationPlaceIcon::FormatSize size) {
    SetCharacter(std::move(unit), index, size);
    SetAbilities(formation, index, size);
}

void FormationPlaceAbilityArea::SetAbilities(const Formation& formation, int index,
                                             FormationPlaceIcon::FormatSize size) {
    AbilitiesIcon()->SetAbilities(formation, index, size);
    // Equals the width that SetArea gives to four abilities: 89 * 5 - 80 = 365, and 80 * 4 + 9 * 5
    // = 365. It doesn't follow the actual count.
    m_AbilityBg->object().rect()->SetSize({float(size.bgSize * 5 - size.faceSize), float(size.bgSize)});
}

// The pop-up.

void FormationPopupMessage::SetActive(bool active) {
    object().SetActive(active);
}

void FormationPopupMessage::Show(const std::string& text) {
    // The text goes in first, so the window has its final size and position by the time it is
    // switched on.
    SetText(text);
    SetActive(true);
}

void FormationPopupMessage::SetText(const std::string& text) {
    // Opened to the full width before measuring, so that the preferred sizes are not taken from
    // the window left by the previous message. The height of 70 is provisional and is replaced
    // below.
    m_Window->SetSize({MAX_WIDTH_WINDOW, 70});
    m_Text->object().rect()->SetOffsets(Vec2(MARGINE_TEXT), Vec2(-MARGINE_TEXT));
    m_Text->SetText(text);
    const float width = m_Text->PreferredWidth();
    const float height = m_Text->PreferredHeight();
    // A text 300 wide gets a window of 340, and one wider than 690 is held at 730.
    m_Window->SetSize({std::min(MAX_WIDTH_WINDOW, width + MARGINE_TEXT * 2), height + MARGINE_TEXT * 2});

    const Canvas* canvas = Canvas::RootOf(object());
    if (!canvas) {
        return;
    }
    // Kept inside the canvas, PADDING_WINDOW from either side, measured from its left edge.
    const Ref<UiRect> canvasRect = canvas->object().rect();
    const float canvasWidth = canvasRect->width();
    const Vec3 local = canvas->object().WorldToLocal(m_Window->object().position());
    const float centre = local.x - canvasRect->bounds().x;
    const float windowWidth = m_Window->width();
    Vec2 position = m_Window->anchoredPosition();
    // How far the window passes the right limit, taking its position as its centre. On a canvas
    // 1000 wide, a window of 340 centred at 900 gives 170 + 900 - 1000 + 10 = 80, so it moves 80
    // to the left and ends at 990.
    const float right = windowWidth / 2 + centre - canvasWidth + PADDING_WINDOW;
    const float left = centre - windowWidth / 2 - PADDING_WINDOW;
    if (right > 0) {
        // The right side is tested first, so a window too wide for both limits is aligned to the
        // right one.
        position.x -= right;
    } else if (left < 0) {
        position.x += std::abs(left);
    }
    m_Window->SetAnchoredPosition(position);
}

// The board.

void FormationPlaceView::Initialize() {
    // Runs once, before any formation is set: the two vectors are filled in step so that one index
    // means the same place in both. A second run would append six more of each. Until it has run,
    // the getters return empty references and SetPartyPos draws nothing.
    for (int i = 0; i < kPlaces; ++i) {
        CreateFormationPlaceIcon();
        CreateFormationAbilityAreaIcon()->Initialize(
            Bind([this](Ref<AttachmentIcon> icon) { OnShowPopupMessage(std::move(icon)); }));
    }
    OnHidePopupMessage();
}

Ref<FormationPlaceIcon> FormationPlaceView::CreateFormationPlaceIcon() {
    const auto icon = m_PlaceIconCreate->Create()->GetComponentInTree<FormationPlaceIcon>(Include::Inactive);
    m_PlaceIcons.push_back(icon);
    return icon;
}

Ref<FormationPlaceAbilityArea> FormationPlaceView::CreateFormationAbilityAreaIcon() {
    const auto area = m_AbilityAreaCreate->Create()->GetComponentInTree<FormationPlaceAbilityArea>(Include::Inactive);
    m_AbilityIcons.push_back(area);
    return area;
}

Ref<FormationPlaceIcon> FormationPlaceView::GetPlaceIcon(int index) const {
    return index >= 0 && index < int(m_PlaceIcons.size()) ? m_PlaceIcons[size_t(index)] : Ref<FormationPlaceIcon>();
}

Ref<FormationPlaceAbilityArea> FormationPlaceView::GetAbilityIcon(int index) const {
    return index >= 0 && index < int(m_AbilityIcons.size()) ? m_AbilityIcons[size_t(index)]
                                                            : Ref<FormationPlaceAbilityArea>();
}

int FormationPlaceView::GridSize() const {
    return int(m_FormationMeshes->GridSize());
}

void FormationPlaceView::SetFormationName(const Formation& formation) {
    m_FormationName->SetText(Localize(formation.name));
    m_FormationExplanation->SetText(Localize(formation.explanation));
}

void FormationPlaceView::SetCommon(const Formation& formation) {
    SetFormationName(formation);
    // The mesh shares ownership of its formation, so it gets a copy and the caller's object may go
    // away afterwards.
    m_FormationMeshes->SetFormation(std::make_shared<Formation>(formation), 10, 5);
}

void FormationPlaceView::SetFormation(const Formation& formation) {
    // Has to come before the places, which take their positions from the mesh's columns and rows.
    SetCommon(formation);
    for (int k = 0; k < kPlaces; ++k) {
        SetPartyPos(formation, nullptr, k);
    }
}

void FormationPlaceView::SetFormation(const Formation& formation, const FormationLeaders& leaders) {
    SetCommon(formation);
    for (int k = 0; k < kPlaces; ++k) {
        // A list of leaders shorter than six is allowed: the places beyond it get null and show
        // their number.
        SetPartyPos(formation, k < int(leaders.size()) ? leaders[size_t(k)] : nullptr, k);
    }
}

void FormationPlaceView::SetPartyPos(const Formation& formation, std::shared_ptr<AreaFightLeaderParam> unit,
                                     int index) {
    // A formation of fewer places leaves the rest empty rather than reading past its end.
    if (index >= formation.Count()) {
        return;
    }
    const int cell = GridSize();
    if (const auto area = GetAbilityIcon(index)) {
        // A background larger than the face leaves a gap of 9, which also spaces the abilities. On
        // the board below both are one cell, so the face fills it.
        area->SetCharacter(formation, unit, index, {.bgSize = 89, .numberFontSize = 40, .faceSize = 80});
    }
    if (const auto icon = GetPlaceIcon(index)) {
        icon->SetCharacter(unit, index, {.bgSize = cell, .numberFontSize = 30, .faceSize = cell});
        const Formation::PlaceInfo& place = formation[index];
        icon->SetPosition(m_FormationMeshes->GetLocalPosition(place.x, place.y));
    }
}

void FormationPlaceView::OnShowPopupMessage(Ref<AttachmentIcon> icon) {
    // Reached on release, when the row passes an empty reference, and also for an icon that
    // carries no attachment.
    if (!icon || !icon->attachment()) {
        OnHidePopupMessage();
        return;
    }
    SceneObject& window = m_PopupMessage->object();
    // Matched to the icon in world space first, then shifted in the pop-up's own local units. For
    // an icon 80 wide the shift is (40, -40 + 60), or 40 right and 20 up.
    window.SetPosition(icon->object().position());
    const float w = icon->object().rect()->width();
    window.SetLocalPosition(window.localPosition() + Vec3(w / 2, -w / 2, 0) + MESSAGE_OFFSET);
    const AttachmentData& data = *icon->attachment();
    std::string key;
    // When both are set, the ability's text wins.
    if (data.abilityInfo) {
        key = data.abilityInfo->textTag;
    } else if (data.attachmentInfo) {
        key = data.attachmentInfo->text;
    }
    // Comes after the placing above, because SetText measures where the window stands in order to
    // keep it within the canvas.
    m_PopupMessage->Show(Localize(key));
}

void FormationPlaceView::OnHidePopupMessage() {
    m_PopupMessage->Hide();
}

} // namespace drevan

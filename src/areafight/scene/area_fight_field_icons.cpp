/*
 * Draws a legion's mark on the field, with its face, gauge, heading arrow, reach and supporters,
 * and the marker of a formation place. Init ties a mark to its legion, which must outlive it, and
 * the mark then reads position, heading, health and reach from that legion instead of keeping its
 * own copies. Tick carries the running display, while the supporters' swing has its own stepping
 * and advances by the fixed step on each call.
 */
#include "areafight/scene/area_fight_field_icons.h"

#include "areafight/overlay/legion_colors.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_space.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

using namespace AreaFight;

// The face, frame, ring and attack range are used below without a null check, so they have to be
// set. attrIcon may be missing and is tested before use.
SCHEMA(AreaFightFieldUnitIcon,
       FIELDS(hpGauge, _face, _frame, _ring, _attackRange, _crown, _arrow, _arrowImage, _supporters),
       OPTIONAL_FIELDS(attrIcon, hpObj));
SCHEMA(AreaFightFieldFormationIcon, FIELDS(baseIcon, abilityMark));

namespace {

constexpr Color kBad = Color::FromBytes(0xFF, 0x63, 0x63);
constexpr float kFlashSeconds = 0.12f;

} // namespace

namespace AreaFight {

// The arrow.

float DirArrow::ToDegrees(int hexRotate) {
    // The mask wraps whole turns and negative values: 0x4000 gives 90, 0x8000 gives 180 and
    // -0x4000 gives 270. Fractions of a degree are dropped, and 0xFFFF gives 360, not 0.
    return std::floor(float(hexRotate & 0xFFFF) * 360.0f / 65535.0f);
}

void DirArrow::SetRotation(int hexRotate) {
    _degrees = ToDegrees(hexRotate);
    if (m_ArrowRoot) {
        m_ArrowRoot->SetLocalEuler({0, 0, _degrees});
    }
}

// The shortest way round, a tenth of it.
void DirArrow::UpdateRotation(int hexRotate) {
    const float target = ToDegrees(hexRotate);
    // The remainder lies between -180 and 180, so the arrow never takes the long way: from 350 to
    // 10 the turn is 20, not -340, and the first step reaches 352.
    const float turn = std::remainder(target - _degrees, 360.0f);
    // Adding 360 before fmod keeps the angle from going negative: from 0 towards 350 the step is
    // -1, which is stored as 359.
    _degrees = std::fmod(_degrees + turn * RATE_ROT_SMOOTH + 360.0f, 360.0f);
    if (m_ArrowRoot) {
        m_ArrowRoot->SetLocalEuler({0, 0, _degrees});
    }
}

void DirArrow::SetEnable(bool on) {
    if (m_ArrowRoot) {
        m_ArrowRoot->SetActive(on);
    }
}

void DirArrow::UpdateEffColor(bool isMyPlayer) {
    if (m_ArrowImage) {
        IconArrayFolder::GetAreaFightArrowIconSprite(isMyPlayer).PutOn(m_ArrowImage);
    }
}

} // namespace AreaFight

// A legion's mark.

void AreaFightFieldUnitIcon::Init(const Legion& legion, Vec2 fieldSize) {
    _legion = &legion;
    _fieldSize = fieldSize;
    const Color side = Common::GetLegionColor(legion.IsMyPlayer());
    _frame->SetColor(side);
    SetFaceIcon(legion.AFCharaParam());
    SetAttrIcon(legion.AFCharaParam());
    hpGauge.SetDisp(HpGaugeRatio(), true);
    // Bound before the colour and the switch below, since both do nothing while the arrow's parts
    // are unset.
    _dirArrow.Bind(_arrow, _arrowImage);
    _dirArrow.UpdateEffColor(legion.IsMyPlayer());
    _dirArrow.SetEnable(false);
    _ring->object().SetActive(false);
    OnHideAttackRange();
    // A swap never moves a side's leader from its place, so the mark stays as it is set here.
    SetActive(_crown, legion.IsLeader());
    const auto& supporters = legion.Supporters();
    for (size_t i = 0; i < _supporters.size(); ++i) {
        // The supporters stay hidden until their swing; their faces are set now so that the swing
        // has only to show and move them.
        _supporters[i]->object().SetActive(false);
        if (i < supporters.size() && supporters[i]) {
            IconAtlasManager::SetFaceTexture(_supporters[i], supporters[i]->icon());
        }
    }
    Refresh();
}

void AreaFightFieldUnitIcon::Refresh() {
    if (!_legion) {
        return;
    }
    // Map positions count from the field's corner and the anchored ones from its middle, hence the
    // half size taken off: on a field 600 wide, x 450 becomes 150.
    const Vec2 p = _legion->ToDispPosition();
    // Row 0, the player's side, is at the bottom.
    object().rect()->SetAnchoredPosition({p.x - _fieldSize.x / 2, p.y - _fieldSize.y / 2});
}

void AreaFightFieldUnitIcon::SetFaceIcon(const CharaParamBase& param) {
    IconAtlasManager::SetFaceTexture(_face, param.icon());
}

void AreaFightFieldUnitIcon::SetAttrIcon(const CharaParamBase& param) {
    if (attrIcon) {
        IconArrayFolder::GetTypeSprite(param.attribute()).PutOn(attrIcon);
    }
}

void AreaFightFieldUnitIcon::SetActive(const Ref<SceneObject>& part, bool on) {
    if (part) {
        part->SetActive(on);
    }
}

float AreaFightFieldUnitIcon::HpGaugeRatio() const {
    return _legion ? _legion->Hp().ratioDisp() : 0;
}

Vec3 AreaFightFieldUnitIcon::GetEffectPosition(const Camera* camera) const {
    const Vec3 middle = object().position();
    // The mark's middle goes to the screen and back through the same camera; if the way back gives
    // no point, the middle itself is used.
    return ScreenToWorld(object(), WorldToScreen(camera, middle), camera).value_or(middle);
}

bool AreaFightFieldUnitIcon::IsTouch(const Camera* camera, Vec2 screenPoint) const {
    return RectContains(object(), screenPoint, camera);
}

void AreaFightFieldUnitIcon::StartGameDisp() {
    // Tick turns the arrow only while it is shown, so its angle is set outright here; otherwise it
    // would appear at an old heading and swing round.
    _dirArrow.SetRotation(_legion ? _legion->Rotation() : 0);
    _dirArrow.SetEnable(true);
    Refresh();
}

void AreaFightFieldUnitIcon::OnDamage(int) {
    // The amount passed in is not used. The ratio is read from the legion, whose health must
    // already have changed by now.
    hpGauge.SetDisp(HpGaugeRatio(), false);
}

void AreaFightFieldUnitIcon::OnRecover(int) {
    hpGauge.SetDisp(HpGaugeRatio(), true);
}

void AreaFightFieldUnitIcon::OnDead() {
    object().SetActive(false);
}

void AreaFightFieldUnitIcon::OnSelect(bool selected) {
    _ring->object().SetActive(selected);
    if (selected) {
        OnShowAttackRange();
    } else {
        OnHideAttackRange();
    }
}

// Drawn at its size for the legion's reach in the late update while it shows.
void AreaFightFieldUnitIcon::OnShowAttackRange() {
    _attackRange->object().SetActive(true);
}

void AreaFightFieldUnitIcon::OnHideAttackRange() {
    _attackRange->object().SetActive(false);
}

void AreaFightFieldUnitIcon::Flash() {
    _face->SetColor(kBad);
    // Tick turns the face white again when this runs out; another hit in the meantime starts the
    // time afresh.
    _flashTime = kFlashSeconds;
}

bool AreaFightFieldUnitIcon::IsExistSupporter() const {
    return _legion && std::ranges::any_of(_legion->Supporters(), [](const auto& s) { return s != nullptr; });
}

bool AreaFightFieldUnitIcon::StartSupportersSwings() {
    if (!IsExistSupporter()) {
        return false;
    }
    _swingTime = 0;
    // The first step is taken at once, so the supporters are shown and placed in the same call
    // that starts the swing.
    UpdateSupportersSwings();
    return true;
}

// Each supporter starts 150 units out, on one side or the other, and spirals half a turn into its leader.
bool AreaFightFieldUnitIcon::UpdateSupportersSwings() {
    // A negative time means that no swing is running.
    if (_swingTime < 0) {
        return false;
    }
    // Capped so that the last step has t at exactly 1, where the distance is 0 and the supporters
    // are hidden.
    _swingTime = std::min(TIME_SWING, _swingTime + Clock::kFixedStep);
    const float t = _swingTime / TIME_SWING;
    // The cube makes the way in start slowly: at half time e is 0.125, so a supporter is still
    // 131.25 units out and has turned 22.5 degrees.
    const float e = t * t * t;
    const auto& supporters = _legion->Supporters();
    int shown = 0;
    for (size_t i = 0; i < _supporters.size(); ++i) {
        const bool has = i < supporters.size() && supporters[i];
        _supporters[i]->object().SetActive(has && t < 1);
        if (!has) {
            continue;
        }
        // Counted by supporters shown, not by slot, so an empty slot leaves no gap: the first
        // starts on the left, the next on the right.
        const float start = float(std::numbers::pi) + float(shown) * float(std::numbers::pi);
        const float angle = Mix(start, start + float(std::numbers::pi), e);
        const float distance = Mix(float(DISTANCE_SWING), 0, e);
        _supporters[i]->object().rect()->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
        ++shown;
    }
    if (t >= 1) {
        // Later calls now return at the top, so each swing passes through this ending once.
        _swingTime = -1;
        _justSwung = true;
        return false;
    }
    return true;
}

void AreaFightFieldUnitIcon::Tick(float seconds) {
    // The time is taken down only while a flash runs, so the colour is put back once, on the tick
    // that reaches zero.
    if (_flashTime > 0 && (_flashTime -= seconds) <= 0) {
        _face->SetColor(kWhite);
    }
    Refresh();
    if (_legion) {
        if (_arrow->active()) {
            _dirArrow.UpdateRotation(_legion->Rotation());
        }
        hpGauge.UpdateDisp();
        if (_attackRange->object().active()) {
            // The reach is a radius, so the picture is twice as wide: a reach of 120 gives 240.
            // Read on each tick, it follows a reach that changes while shown.
            const float size = 2.0f * float(_legion->GetAttackRange());
            _attackRange->object().rect()->SetSize({size, size});
        }
    }
}

// A formation's place.

void AreaFightFieldFormationIcon::Init(const Formation::PlaceInfo& place, Vec2 fieldSize) {
    _formationInfo = place;
    const Vec2 p = Global::Map::ToPosition(place.ToIntPosition());
    // Centred in the same way as a legion's mark in Refresh, so that the two line up on the field.
    object().rect()->SetAnchoredPosition({p.x - fieldSize.x / 2, p.y - fieldSize.y / 2});
    object().rect()->SetSize({74, 74});
    abilityMark->SetActive(place.IsAddAbility());
}

} // namespace drevan

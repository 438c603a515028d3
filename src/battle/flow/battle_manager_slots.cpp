/*
 * Decides where units stand. InitializeSlot picks one random rotation for the battlefield, kept in
 * slotAngle, slotMatrix and the two slot normals, and the position methods all work in that frame.
 * A place is refined in steps: a fixed base slot, the rotated slot, a sideways adjustment by unit
 * radius, then a random shift in depth. The last methods convert world points and UI bounds for
 * the battle canvas and need renderCamera or the UI to be present.
 */
#include <cmath>

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/battle_param.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

namespace {

// The back row stands this far behind its column's front unit, along the frame's Z axis for both sides.
constexpr float kBackRowDistance = 5;

// Looked up on each call, so the values follow the quest category of the current battle.
const BattleParam::QuestParam& questParam() {
    return BattleDataHub().battleParam->questParam(CurrentBattle().questCategory);
}

} // namespace

void BattleManager::InitializeSlot() {
    const float heading = BattleDataHub().battleParam->homePositionHeadingRange;
    const float r = Random::Value();
    const float h = Random::Range(-heading, heading);
    // Half of the battles are turned around. With a heading range of 30, the angle falls within
    // -30 to 30 or within 150 to 210.
    slotAngle = r < 0.5f ? h + 0 : h + 180;
    slotMatrix = glm::rotate(Mat4(1), glm::radians(slotAngle), kUp);
    slotNormalX = ToSlotVector(kRight);
    slotNormalZ = ToSlotVector(kForward);
    if (!_charaManager) {
        return;
    }
    // For actors that already exist, the plain slot supplies the facing. The target position set
    // here is replaced by the adjusted one below.
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        const Vec4 s = GetSlotPosition(actor->side(), actor->posType());
        actor->targetHomePosition = Vec3(s);
        actor->homeAngles = Vec3(0, s.w, 0);
    }
    AdjustAllHomePosition(PlayerSide::First, true);
    AdjustAllHomePosition(PlayerSide::Second, true);
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->position = actor->homePosition;
        actor->angles = actor->homeAngles;
    }
}

Vec3 BattleManager::ToSlotVector(Vec3 direction) const {
    // The w of 0 leaves out any translation, as suits a direction; ToSlotPosition uses 1 for
    // points.
    return Vec3(slotMatrix * Vec4(direction, 0));
}

Vec3 BattleManager::ToSlotPosition(Vec3 point) const {
    return Vec3(slotMatrix * Vec4(point, 1));
}

// Returns x, y, z and, in w, the facing in degrees, before the battlefield rotation.
Vec4 BattleManager::GetBaseSlotPosition(PlayerSide side, PartyPosType posType) const {
    float x = 0;
    if (posType == PartyPosType::Left || posType == PartyPosType::SubLeft) {
        x = -1;
    } else if (posType == PartyPosType::Right || posType == PartyPosType::SubRight) {
        x = 1;
    }
    const Vec4 base{x, 0, -std::abs(questParam().charaHomePositionZ), 0};
    // Subtracting from (0, 0, 0, 180) turns the place half a circle around the origin. With a home
    // Z of 4, Left is (-1, 0, -4) facing 0 on the first side and (1, 0, 4) facing 180 on the
    // second.
    return side == PlayerSide::Second ? Vec4(0, 0, 0, 180) - base : base;
}

Vec4 BattleManager::GetSlotPosition(PlayerSide side, PartyPosType posType) const {
    const Vec4 b = GetBaseSlotPosition(side, posType);
    const Vec3 p = ToSlotPosition(Vec3(b));
    return Vec4(p, b.w + slotAngle);
}

Vec4 BattleManager::GetAdjustPosition(PlayerSide side, PartyPosType posType) const {
    const Vec4 s = GetSlotPosition(side, posType);
    switch (posType) {
    case PartyPosType::Left:
    case PartyPosType::Right: {
        const Ref<BattleActor> wing = GetChara(side, posType);
        if (!wing) {
            return s;
        }
        const std::vector<float>& radiuses = BattleDataHub().battleParam->charaAdjustRadiuses;
        const Ref<BattleActor> leader = GetChara(side, PartyPosType::Leader);
        // With no leader present, the first configured radius keeps the gap open, or 0 if none is
        // configured.
        const float rL = leader ? leader->GetAdjustRadius() : (radiuses.empty() ? 0.0f : radiuses[0]);
        const float rU = wing->GetAdjustRadius();
        const Vec4 l = GetSlotPosition(side, PartyPosType::Leader);
        const float d = glm::dot(Vec3(s) - Vec3(l), slotNormalX);
        // The plain slot only tells which side of the leader the wing is on; the distance is the
        // sum of both radii. Radii of 0.6 and 0.5 put a wing with d = -1 at 1.1 along negative
        // slotNormalX.
        const Vec3 at = Vec3(l) + slotNormalX * (rL + rU) * (d >= 0 ? 1.0f : -1.0f);
        return Vec4(at, s.w);
    }
    case PartyPosType::SubLeader: return Vec4(Vec3(s) + kBackRowDistance * slotNormalZ, s.w);
    case PartyPosType::SubLeft:
        // Starts from the adjusted front place, so the back unit keeps the same sideways offset.
        // If nobody stands in front, that is the plain Left slot.
        return Vec4(Vec3(GetAdjustPosition(side, PartyPosType::Left)) + kBackRowDistance * slotNormalZ, s.w);
    case PartyPosType::SubRight:
        return Vec4(Vec3(GetAdjustPosition(side, PartyPosType::Right)) + kBackRowDistance * slotNormalZ, s.w);
    default: return s;
    }
}

void BattleManager::AdjustHomePosition(Ref<BaseActor> actor, bool randomShift) {
    const Ref<BattleActor> unit = actor.As<BattleActor>();
    if (!unit || !randomShift) {
        // Without the shift the target stays where it was.
        return;
    }
    unit->targetHomePosition = Vec3(GetAdjustPosition(unit->side(), unit->posType()));
    const float z = questParam().charaHomePositionRandomZ;
    // A zero or NaN range leaves the unit exactly on its adjusted place.
    if (z == 0 || std::isnan(z)) {
        return;
    }
    unit->targetHomePosition += slotNormalZ * Random::Range(-std::abs(z), std::abs(z));
}

void BattleManager::AdjustAllHomePosition(PlayerSide side, bool randomShift) {
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(side)) {
        AdjustHomePosition(actor, randomShift);
        actor->homePosition = actor->targetHomePosition;
    }
}

// Refreshes only the sideways part. The depth comes from the current target, so an earlier random
// shift survives, and homePosition is not touched.
void BattleManager::AdjustAllHomePositionX(PlayerSide side) {
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(side)) {
        const Vec3 a = Vec3(GetAdjustPosition(side, actor->posType()));
        actor->targetHomePosition =
            slotNormalX * glm::dot(a, slotNormalX) + slotNormalZ * glm::dot(actor->targetHomePosition, slotNormalZ);
    }
}

Vec3 BattleManager::GetCanvasPosition(Vec3 point) const {
    if (!renderCamera) {
        return Vec3(0);
    }
    const Vec3 v = renderCamera->WorldToViewport(point);
    Vec2 size = kReferenceCanvas;
    if (_battleUI && _battleUI->UIRect()) {
        size = _battleUI->UIRect()->size();
    }
    // Keeps the centres of the actual and reference canvases together. If the reference is 1000
    // wide and the canvas 1200, viewport x of 0, 0.5 and 1 gives -100, 500 and 1100.
    return Vec3(v.x * size.x + (kReferenceCanvas.x - size.x) / 2, v.y * size.y + (kReferenceCanvas.y - size.y) / 2,
                v.z);
}

std::optional<Rect> BattleManager::ChainCounterPlace() const {
    if (!_battleUI || !_battleUI->chainCounter() || !_battleUI->chainCounter()->isShown() || !damageNumberRoot) {
        return std::nullopt;
    }
    const UiRect& canvas = *damageNumberRoot->rect();
    const Rect screen = ScreenBounds(_battleUI->chainCounter()->object());
    const Camera* camera = UiCameraOf(*damageNumberRoot);
    const auto low = ScreenToLocal(*damageNumberRoot, screen.min(), camera);
    const auto high = ScreenToLocal(*damageNumberRoot, screen.max(), camera);
    if (!low || !high) {
        return std::nullopt;
    }
    // From the canvas's pivot to its lower left corner.
    const Vec2 corner = canvas.size() * canvas.pivot();
    // The conversion may swap the corners' order, so the minimum and maximum are taken again.
    return Rect::FromCorners(glm::min(*low, *high) + corner, glm::max(*low, *high) + corner);
}

bool BattleManager::isFrontOfView(float z) const {
    return renderCamera && z > renderCamera->nearPlane;
}

} // namespace drevan

// Parts of the battle screen that wait on the battle's own classes; they do nothing until those are in.
// TODO(battle-flow): replace with the real bodies once BattleManager, CharaManager and BattleActor are in.
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"

namespace drevan {

// The bodies here change no state, so they can be called in any order and leave nothing to undo. A
// linked program may hold one definition of each member, so an empty body has to go when its real
// one is linked in.
void BattleUI::InitializeMenu() {}
void BattleUI::InitializeUnitUI(CharaManager&) {}
// Parameters are left unnamed because nothing reads them; a body that needs one has to name it
// first.
void BattleUI::InitializeEnemyUI(PlayerStatus&) {}
void BattleUI::StartNormalSceneUI() {}
void BattleUI::InitializeTotalDamage(int64_t) {}
void BattleUI::InitializeSkillNavi() {}
void BattleUI::OnClickAttackSlot(PartyPosType) {}
void BattleUI::OnInvokeSkill(PartyPosType) {}
void BattleUI::OnSubAction(PartyPosType) {}
void BattleUI::OnDragDropAttackSlot(PartyPosType) {}
void BattleUI::OnChangeTargetCursor() {}
void BattleUI::OnClickEndTurn() {}
void BattleUI::OnClickAutoPlay() {}
void BattleUI::OnClickAutoUseSkill() {}
void BattleUI::OnClickBattleSpeed() {}
void BattleUI::OnClickChangeCamera() {}
void BattleUI::FinishTween() {}
void BattleUI::ChangeAttackButtonChara(AttackButton&, Ref<BattleActor>) {}
void BattleUI::UpdatePlayerPanels() {}
void BattleUI::UpdateDummyAttackButtons() {}
// Answering no keeps a caller that asks first from registering ability playback.
bool BattleUI::IsDispAbilityPlay() const {
    return false;
}
void BattleUI::SetSkillGauge(int) {}
void BattleUI::UpdateSkillNaviDispSetting() {}
void BattleUI::SkillNaviUpdate(bool) {}
// With this answer, a caller that asks before raising skill hints raises none.
bool BattleUI::IsEnableSkill() const {
    return false;
}
void BattleUI::CreateEffectSkillNavi(int, int) {}
void BattleUI::ReleaseEffectSkillNavi(int) {}
// Null stands for "no button for this unit", so callers have to test the result before using it.
Ref<AttackButton> BattleUI::GetPlayerPanel(const BattleActor&) const {
    return nullptr;
}
void BattleUI::SetAutoPlay(bool) {}
void BattleUI::SetAutoUseSkill(bool) {}
void BattleUI::SetBattleSpeed(GameSpeedMode) {}
void BattleUI::SetEnableEndTurn(bool) {}
void BattleUI::SetEndTurnProgess(float) {}
void BattleUI::SetLimitTurn() {}
void BattleUI::SetCombo(int) {}
void BattleUI::SetTutorialInfo() {}
void BattleUI::ChangeTutorialAttackButtonMode(int) {}
void BattleUI::OpenMenu() {}
void BattleUI::CloseMenu() {}
void BattleUI::BackKeyClose() {}
// Matches OpenMenu above, which opens nothing.
bool BattleUI::IsOpenableMenu() const {
    return false;
}
void BattleUI::CreateGiveUpDialog() {}
void BattleUI::OnClickDialog(int) {}
void BattleUI::UpdateTotalDamageDispSetting() {}
void BattleUI::CreateItemNum(const ItemData&, Vec3, float) {}
bool BattleUI::IsUpdateAbility() const {
    return false;
}
void BattleUI::InitializeEnemyPanel(PlayerStatus&) {}
void BattleUI::CreateEnemyPanel(QuestType) {}
void BattleUI::SetPanelPositions(bool, bool) {}
void BattleUI::UpdateEnemyPanels() {}
void BattleUI::UpdateEnemyPanel(EnemyPanel&) {}
void BattleUI::SetTargetEnemyGauge(Ref<BattleActor>) {}
void BattleUI::SetTargetEnemyGauge(const std::vector<Ref<BattleActor>>&) {}
// Null is also an ordinary answer for a unit without a plate, so a caller that handles that case
// needs no other branch.
Ref<EnemyPanel> BattleUI::GetEnemyPanel(const BattleActor&) const {
    return nullptr;
}
void BattleUI::CreateBodyPartCursor() {}
void BattleUI::SetBodyPartCursorPosition(bool, Vec3) {}
void BattleUI::RotateBodyPartCursor(Vec3) {}
void BattleUI::DestroyBodyPartCursor() {}
void BattleUI::CreateEffectWeakpoint(const BattleActor&, const EnemyUnitInfo::Weak&) {}
void BattleUI::TypeChangeWeakPointReturn(const BattleActor&, bool) {}
bool BattleUI::IsFirstSideTurn() const {
    return false;
}
bool BattleUI::IsTutorial() const {
    return false;
}
// Has to agree with questType below: with false here and Story there, a caller takes the quest
// branch whichever of the two it asks. Changing one alone would split that choice.
bool BattleUI::IsPvP() const {
    return false;
}
QuestType BattleUI::questType() const {
    return QuestType::Story;
}
// This and the three queries below answer with a refusal: not active, no command accepted, no
// leader-only exchange and no sub action.
bool AttackButton::IsButtonActive() const {
    return false;
}
bool AttackButton::IsEnqueueCommand() const {
    return false;
}
bool AttackButton::IsExchangeLeaderOnly() const {
    return false;
}
bool AttackButton::HasSubAction() const {
    return false;
}
// Here false is not a refusal but means the unit counts as alive.
bool AttackButton::IsUnitDead() const {
    return false;
}
// Zero leaves no slack for a caller that measures a drag against it.
int AttackButton::DragThreshold() const {
    return 0;
}
void AttackButton::ReportTutorial(TutorialPoint) const {}
void AttackButton::SetDispSkill() {}
void AttackButton::SetDispSubAction(bool) {}
void AttackButton::SetDispBreak(bool) {}

void EnemyPanel::OnPointerClick(PointerEvent&) {}
// Neither colour nor picture is touched, so the plate's face stays as the template has it.
void EnemyPanel::SetFaceImage(Color) {}

} // namespace drevan

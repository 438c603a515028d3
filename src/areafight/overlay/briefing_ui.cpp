/*
 * Fills the two formation blocks of the briefing panel and plays its show and hide animations.
 * Initialize must come first: it builds the table from player number to block through which
 * SetFormation and SetUserInfo find their target, and it leaves the panel hidden. Until then the
 * table is empty and both setters do nothing.
 */
#include "areafight/overlay/briefing_ui.h"

#include "areafight/master/formation.h"
#include "areafight/overlay/legion_colors.h"
#include "areafight/rules/legion.h"
#include "areafight/server/area_fight_records.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(BriefingFormationUI, FIELDS(m_BaseLine, m_Outline, m_FormationName, m_UserName, m_RatePoint));
SCHEMA(BriefingUIManager, FIELDS(m_Animator, m_PlayerFormation, m_EnemyFormation, m_CanvasGroup));

void BriefingFormationUI::Initialize(bool isMyPlayer) {
    // The side's pictured line lies flat, and this one stands upright beside the names: it takes the side's legion
    // colour, as the outline does, for a tint instead.
    const Color side = AreaFight::Common::GetLegionColor(isMyPlayer);
    m_BaseLine->SetColor(side);
    m_Outline->SetColor(side);
}

void BriefingFormationUI::SetFormation(const Formation& formationData) {
    // "Formation:Harbour Wall", run together in both languages: the plate's fixed form joins the two texts so.
    m_FormationName->SetText(
        Format("{0}:{1}", GetLocalizedString("BAT_CONFLICT_PLANNIG_17"), GetLocalizedString(formationData.name)));
}

void BriefingFormationUI::SetUser(const std::string& userName, const AreaFightUserData& userData) {
    m_UserName->SetText(userName);
    m_RatePoint->SetText(Localize("BAT_CONFLICT_PLANNIG_22", userData.ratePoint));
}

void BriefingUIManager::Initialize(int myPlayerNo, int playerCount) {
    // Every number starts at the enemy block, then the own one is replaced: Initialize(1, 2) gives
    // enemy, player. With more than two players the others share the enemy block, and the last
    // text set stays. An own number out of range leaves only enemy entries.
    m_FormationIndexer.assign(size_t(std::max(playerCount, 0)), m_EnemyFormation);
    if (myPlayerNo >= 0 && myPlayerNo < playerCount) {
        m_FormationIndexer[size_t(myPlayerNo)] = m_PlayerFormation;
    }
    m_PlayerFormation->Initialize(true);
    m_EnemyFormation->Initialize(false);
    OnHide();
}

// Gives null for a number outside the table, so callers must test the result as the setters here
// do.
BriefingFormationUI* BriefingUIManager::operator[](int playerNo) const {
    if (playerNo < 0 || size_t(playerNo) >= m_FormationIndexer.size()) {
        return nullptr;
    }
    return m_FormationIndexer[size_t(playerNo)].get();
}

void BriefingUIManager::SetFormation(int playerNo, const Formation& formation) {
    if (BriefingFormationUI* block = (*this)[playerNo]) {
        block->SetFormation(formation);
    }
}

void BriefingUIManager::SetUserInfo(int playerNo, const std::string& userName, const AreaFightUserData& userData) {
    if (BriefingFormationUI* block = (*this)[playerNo]) {
        block->SetUser(userName, userData);
    }
}

void BriefingUIManager::OnShow() {
    object().SetActive(true);
}

void BriefingUIManager::OnHide() {
    object().SetActive(false);
}

void BriefingUIManager::PlayAnimationShow() {
    OnShow();
    // A panel shown again after its hide takes touches again.
    m_CanvasGroup->interactable = true;
    m_CanvasGroup->blocksInput = true;
    SetPlayAnimation(BriefAnimIndex::Show);
}

void BriefingUIManager::PlayAnimationHide() {
    // Input ends at once, while the object stays active so that the animation can be seen;
    // takesInput is false from here on. OnHide is the way to hide without animation.
    m_CanvasGroup->interactable = false;
    m_CanvasGroup->blocksInput = false;
    SetPlayAnimation(BriefAnimIndex::Hide);
}

bool BriefingUIManager::takesInput() const {
    return object().activeInHierarchy() && m_CanvasGroup->interactable;
}

void BriefingUIManager::SetPlayAnimation(BriefAnimIndex animIndex) {
    if (!m_Animator->initialized()) {
        m_Animator->Rebind();
    }
    m_Animator->RaiseFlag(INDEX_ANIMTRIGGER);
    // The animator gets the enum's number, so reordering BriefAnimIndex changes which animation is
    // asked for.
    m_Animator->SetInt(INDEX_ANIMKEY, int(animIndex));
}

} // namespace drevan

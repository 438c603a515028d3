/*
 * Shows one or several formations in a dialog and reports the index of the page on which OK was
 * pressed. The opening methods store the callback and open the dialog, then fill the formation
 * list and draw the current entry. Paging changes m_FormationIndex, from which the title, the view
 * and the reported result are all taken.
 */
#include "areafight/lobby/formation/formation_dialog.h"

#include "areafight/master/formation.h"
#include "assets/sound/sound_manager.h"
#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_dialog.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(FormationDialog, FIELDS(m_Title, m_View, m_Pager, m_CloseButton, m_OkButton),
       HANDLERS(IncrementPage, DecrementPage));

namespace {

// An attachment's detail shows the formation that its formation ability grants; a formation unknown here, nothing.
const bool kAttachmentsShowFormations = [] {
    // Registered during static initialisation, but the body runs later, when an attachment asks
    // for a formation. Master data and the dialog manager are therefore not needed at start-up.
    AttachmentDialog::FormationOpener() = [](int formationId) {
        if (const auto formation = MasterData().Part<FormationTables>().GetFormationInfo(formationId, {})) {
            if (const Ref<FormationDialog> dialog = DialogManager::CreateFormationDialog()) {
                dialog->Open(*formation);
            }
        }
    };
    return true;
}();

} // namespace

FormationDialog::FormationPtr FormationDialog::LoadFormation(int formationId) {
    const auto& param = BattleDataHub().battleParam;
    // Without battle parameters an empty list of default ids is passed. If the lookup finds
    // nothing, a default formation is built, so callers can use the result without a null check.
    auto formation = MasterData().Part<FormationTables>().GetFormationInfo(
        formationId, param ? param->areaFightDefaultFormationIds : std::vector<int>{});
    return formation ? formation : std::make_shared<Formation>(Formation::CreateDefaultFormation());
}

void FormationDialog::Initialize() {
    m_View->Initialize();
}

void FormationDialog::OpenCommon(Callback<void(int)> onYes) {
    Initialize();
    m_OnYes = std::move(onYes);
    Open();
}

void FormationDialog::ShowOne(FormationPtr formation, FormationLeaders leaders) {
    m_FormationList.push_back(std::move(formation));
    m_Leaders = std::move(leaders);
    // A single formation has nothing to page through.
    m_Pager->SetActive(false);
    ShowCurrent();
}

void FormationDialog::ShowCurrent() {
    // An empty list or an index outside it draws nothing and leaves the view as it was.
    if (const FormationPtr formation = CurrentFormation()) {
        // No leaders means that the formation is shown by itself, through the overload that takes
        // none.
        if (m_Leaders.empty()) {
            m_View->SetFormation(*formation);
        } else {
            m_View->SetFormation(*formation, m_Leaders);
        }
    }
}

void FormationDialog::OpenPlayerFormation(const std::vector<EntangledInt>& formationIds, int currentIndex,
                                          FormationLeaders leaders, Callback<void(int)> onYes) {
    SetTitle(currentIndex, int(formationIds.size()));
    SetActiveOK();
    OpenCommon(std::move(onYes));
    for (const EntangledInt& id : formationIds) {
        m_FormationList.push_back(LoadFormation(id.Value()));
    }
    const int count = FormationCount();
    // The caller's index may lie outside the list: 7 with three formations becomes 2. An empty
    // list is handled apart, because std::clamp must not get an upper bound of -1 below its lower
    // bound of 0.
    m_DefaultFormationIndex = m_FormationIndex = count > 0 ? std::clamp(currentIndex, 0, count - 1) : 0;
    m_Leaders = std::move(leaders);
    m_Pager->SetActive(count >= 1);
    ShowCurrent();
}

void FormationDialog::OpenEnemyFormation(EntangledInt formationId, FormationLeaders leaders) {
    SetActiveClose();
    OpenCommon({});
    ShowOne(LoadFormation(formationId.Value()), std::move(leaders));
}

void FormationDialog::OpenEnemyFormation(EntangledInt formationId, FormationLeaders leaders,
                                         Callback<void(int)> onYes) {
    OpenCommon(std::move(onYes));
    ShowOne(LoadFormation(formationId.Value()), std::move(leaders));
}

void FormationDialog::Open(const Formation& formation) {
    SetActiveClose();
    OpenCommon({});
    // The dialog keeps its own copy, so the caller's formation need not outlive this call.
    ShowOne(std::make_shared<Formation>(formation), {});
}

void FormationDialog::Open() {
    DialogBase::Open();
}

void FormationDialog::Close() {
    DialogBase::Close();
}

void FormationDialog::onClickClose() {
    Close();
}

void FormationDialog::onClickYes() {
    if (isClosing()) {
        return;
    }
    // Set before the callback, so that a second click, even one raised while the callback runs,
    // returns at the check above.
    SetClosing(true);
    if (m_OnYes) {
        // Passes the position in the list, not the formation's id; the caller has to look it up in
        // the ids it supplied.
        m_OnYes(m_FormationIndex);
    }
    Release();
}

void FormationDialog::SetActiveClose() {
    m_CloseButton->SetActive(true);
    m_OkButton->SetActive(false);
}

void FormationDialog::SetActiveOK() {
    m_CloseButton->SetActive(false);
    m_OkButton->SetActive(true);
}

void FormationDialog::SetTitle(int currentIndex, int count) {
    // Indices count from 0 and the title from 1: index 2 of 5 reads (3/5).
    m_Title->SetText(Format("{0}({1}/{2})", Localize("BAT_CONFLICT_PLANNIG_02"), currentIndex + 1, count));
}

FormationDialog::FormationPtr FormationDialog::CurrentFormation() const {
    // With an empty list the index 0 already fails this test, so the element access below is never
    // reached.
    if (m_FormationIndex < 0 || m_FormationIndex >= FormationCount()) {
        return nullptr;
    }
    return m_FormationList[size_t(m_FormationIndex)];
}

void FormationDialog::IncrementPage() {
    Sound().PlaySeOk();
    const int count = FormationCount();
    // Guards the modulo against division by zero. Otherwise the last page leads back to the first:
    // with five pages, (4 + 1) % 5 is 0.
    if (count > 0) {
        m_FormationIndex = (m_FormationIndex + 1) % count;
    }
    UpdateView();
}

void FormationDialog::DecrementPage() {
    Sound().PlaySeOk();
    const int count = FormationCount();
    if (count > 0) {
        // The count is added because % keeps a negative sign in C++: from page 0 of 5, -1 % 5
        // would be -1, while (0 - 1 + 5) % 5 gives 4.
        m_FormationIndex = (m_FormationIndex - 1 + count) % count;
    }
    UpdateView();
}

void FormationDialog::UpdateView() {
    // The title is rebuilt with the view, so the page number shown matches the index that OK
    // reports.
    SetTitle(m_FormationIndex, FormationCount());
    ShowCurrent();
}

} // namespace drevan

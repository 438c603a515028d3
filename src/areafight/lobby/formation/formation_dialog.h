#pragma once

#include "areafight/lobby/formation/formation_place_view.h"
#include "data/masked/entangled.h"
#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Text;

/// A formation on its board, with the faces of the legions' leaders on its places. The player pages through the
/// formations that a side may use and confirms one; the opponent's is shown alone.
///
///     DialogManager::CreateFormationDialog()->OpenPlayerFormation(ids, current, leaders, onChosen);
class FormationDialog : public DialogBase {
public:
    using FormationPtr = std::shared_ptr<const Formation>;

    /// Pages through `formationIds` from `currentIndex`; OK passes the page shown.
    void OpenPlayerFormation(const std::vector<EntangledInt>& formationIds, int currentIndex, FormationLeaders leaders,
                             Callback<void(int)> onYes);
    /// Only to look at: it has a close button and no OK.
    void OpenEnemyFormation(EntangledInt formationId, FormationLeaders leaders);
    /// With OK, which calls `onYes` with 0, and a close button that calls nothing.
    void OpenEnemyFormation(EntangledInt formationId, FormationLeaders leaders, Callback<void(int)> onYes);
    /// The formation that an ability grants, with no units on it.
    void Open(const Formation& formation);

    void Open() override;
    void Close() override;
    void onClickClose() override;
    void onClickNo() override {}
    void onClickYes() override;

    void SetActiveClose();
    void SetActiveOK();
    void SetTitle(int currentIndex, int count);
    static FormationPtr LoadFormation(int formationId);
    FormationPtr CurrentFormation() const;
    int FormationIndex() const { return m_FormationIndex; }
    int FormationCount() const { return int(m_FormationList.size()); }
    void IncrementPage();
    void DecrementPage();
    void UpdateView();
    bool IsChangeFormation() const { return m_FormationIndex != m_DefaultFormationIndex; }
    void Initialize();

private:
    COMPONENT(FormationDialog, DialogBase);
    void OpenCommon(Callback<void(int)> onYes);
    void ShowOne(FormationPtr formation, FormationLeaders leaders);
    void ShowCurrent();

    Ref<Text> m_Title;
    Ref<FormationPlaceView> m_View;
    Ref<SceneObject> m_Pager;
    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_OkButton;

    FormationLeaders m_Leaders;
    std::vector<FormationPtr> m_FormationList;
    int m_DefaultFormationIndex = 0;
    int m_FormationIndex = 0;
    Callback<void(int)> m_OnYes;
};

} // namespace drevan

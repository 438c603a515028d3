/*
 * Drives the formation dialog as a player would and checks what becomes visible. The tests create
 * a dialog through DialogManager, open it in one of its modes, then look up scene objects by name
 * to read their visibility, text or size. Paging and button clicks are called directly on the
 * dialog, and answers come back through the callback given when it was opened. The last test
 * reaches the dialog from an attachment's detail instead.
 */
#include "areafight/lobby/formation/formation_dialog.h"
#include "areafight/lobby/formation/formation_meshes.h"
#include "areafight/master/formation.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "support/master_data_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/attachment_icon.h"

namespace drevan {
namespace {

using FormationDialogTest = MasterDataFixture;

std::vector<EntangledInt> Ids(std::initializer_list<int> ids) {
    std::vector<EntangledInt> list;
    for (const int id : ids) {
        list.emplace_back(id);
    }
    return list;
}

// A part that was not found counts as hidden, and so does one that is itself active under an
// inactive parent.
bool Shown(const Ref<SceneObject>& part) {
    return part && part->activeInHierarchy();
}

Ref<SceneObject> Part(const Ref<FormationDialog>& dialog, std::string_view name) {
    // Inactive objects are included because many tests look up a part just to prove that it is
    // hidden.
    return dialog->object().FindInTree(name, Include::Inactive);
}

TEST_F(FormationDialogTest, TheGridIsCentredAndMarksThePlaces) {
    const auto dialog = DialogManager::CreateFormationDialog();
    dialog->Open(*FormationDialog::LoadFormation(1));
    const auto grid = Part(dialog, "grid")->GetComponent<FormationMeshes>();
    EXPECT_EQ(grid->RectSize(), Vec2(444, 224));
    // With the origin at the centre, the edges lie at -222 and -112. The first place sits 24 units
    // inside both: -222 + 24 = -198 and -112 + 24 = -88.
    EXPECT_EQ(grid->GetLocalPosition(0, 0), Vec2(-198, -88));
    // The first coordinate goes into the bits from 31 up and the second stays below, which gives
    // 2147483650 here. The cast to 64 bits matters, as that value does not fit a signed 32-bit
    // int.
    EXPECT_EQ(FormationMeshes::CreateKey(1, 2), (int64_t(1) << 31) | 2);
    EXPECT_TRUE(grid->ContainsPositionList(4, 1));
    EXPECT_FALSE(grid->ContainsPositionList(0, 0));
}

TEST_F(FormationDialogTest, PagesWrapAroundAndTheTitleCountsFromOne) {
    const auto dialog = DialogManager::CreateFormationDialog();
    std::vector<int> chosen;
    // The page is an index from zero, so 2 opens the last of the three ids and the next increment
    // has to wrap.
    dialog->OpenPlayerFormation(Ids({1, 2, 3}), 2, {}, [&](int page) { chosen.push_back(page); });
    EXPECT_FALSE(dialog->IsChangeFormation());
    EXPECT_TRUE(Shown(Part(dialog, "pager")));
    EXPECT_FALSE(Shown(Part(dialog, "close")));
    EXPECT_TRUE(Shown(Part(dialog, "yes")));

    // Index 2 wraps to 0, which the title shows as page 1 of 3. The dialog now counts as changed
    // because it opened on another page.
    dialog->IncrementPage();
    EXPECT_EQ(dialog->FormationIndex(), 0);
    EXPECT_EQ(dialog->CurrentFormation()->id, 1);
    EXPECT_THAT(Part(dialog, "title")->GetComponent<Text>()->plainText(), testing::EndsWith("(1/3)"));
    EXPECT_TRUE(dialog->IsChangeFormation());
    dialog->DecrementPage();
    EXPECT_EQ(dialog->FormationIndex(), 2);

    // The second click checks that an answer is given just once. The callback receives the page
    // index 2, not the formation's id 3.
    dialog->onClickYes();
    dialog->onClickYes();
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(FormationDialogTest, TheOpponentsFormationShowsCloseOrOkByItsCallback) {
    const auto looked = DialogManager::CreateFormationDialog();
    // Without a callback there is nothing to confirm, so the dialog offers close alone. One
    // formation also needs no pager.
    looked->OpenEnemyFormation(EntangledInt(2), {});
    EXPECT_TRUE(Shown(Part(looked, "close")));
    EXPECT_FALSE(Shown(Part(looked, "yes")));
    EXPECT_FALSE(Shown(Part(looked, "pager")));

    const auto chosen = DialogManager::CreateFormationDialog();
    int answer = -1;
    chosen->OpenEnemyFormation(EntangledInt(2), {}, [&](int page) { answer = page; });
    EXPECT_TRUE(Shown(Part(chosen, "yes")));
    chosen->onClickYes();
    // The single formation is page 0, and that index is reported rather than its id 2. Starting
    // from -1 shows that the callback really ran.
    EXPECT_EQ(answer, 0);
}

TEST_F(FormationDialogTest, EmptyPlacesShowTheirNumbersAndTheLeadersMark) {
    const auto dialog = DialogManager::CreateFormationDialog();
    dialog->Open(*FormationDialog::LoadFormation(1));
    std::vector<std::string> numbers;
    int leaderMarks = 0;
    for (const auto& number : Part(dialog, "places")->GetComponentsInTree<FormationPlaceNumber>()) {
        const auto leader = number->object().FindInTree("leader", Include::Inactive);
        const auto text = number->object().FindInTree("no", Include::Inactive);
        // Adding the bool counts the visible marks. Numbers are collected only where their text is
        // visible, and comparing the vectors also checks the order in which the tree yields them.
        leaderMarks += Shown(leader);
        if (Shown(text)) {
            numbers.push_back(text->GetComponent<Text>()->plainText());
        }
    }
    EXPECT_EQ(leaderMarks, 1);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(FormationDialogTest, SlidingAlongARowNamesTheAbilityUnderTheFinger) {
    // The formation is copied so that its second place can be given two abilities without touching
    // the loaded data. That place's abilities appear in rows[1].
    Formation formation = *FormationDialog::LoadFormation(1);
    formation.places[1].abilityIds = {42002, 42001};
    const auto dialog = DialogManager::CreateFormationDialog();
    dialog->Open(formation);
    const auto rows = Part(dialog, "abilities")->GetComponentsInTree<FormationPlaceAbility>();
    ASSERT_EQ(rows.size(), 6u);
    const Ref<FormationPlaceAbility> row = rows[1];
    ASSERT_EQ(row->Count(), 2);
    const auto popup = Part(dialog, "popup");

    const float step = 80 + 9;
    // With a step of 89, x is 133.5, which falls in the second step and so selects index 1.
    EXPECT_TRUE(row->UpdateCurrentIndex(Vec2(1.5f * step, -1)));
    EXPECT_EQ(row->CurrentIndex(), 1);
    EXPECT_TRUE(Shown(popup));
    // An x of 17.8 would fall on the first ability, but a y of 5 is refused where -1 was accepted.
    // The call returns false and the earlier choice stays until release, which resets the index to
    // -1 and hides the popup.
    EXPECT_FALSE(row->UpdateCurrentIndex(Vec2(0.2f * step, 5)));
    EXPECT_EQ(row->CurrentIndex(), 1);
    row->OnRelease();
    EXPECT_EQ(row->CurrentIndex(), -1);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(FormationDialogTest, ThePopUpTakesTheTextsWidthUpToItsMost) {
    const auto dialog = DialogManager::CreateFormationDialog();
    dialog->Open(*FormationDialog::LoadFormation(1));
    const auto popup = Part(dialog, "popup")->GetComponent<FormationPopupMessage>();
    const auto text = Part(dialog, "popupText")->GetComponent<Text>();
    popup->SetText("Short");
    // The preferred width is read after SetText, so it belongs to the new text; the window adds 40
    // to it. The 200 wide letters below exceed the limit, and the width then stops at the maximum.
    EXPECT_FLOAT_EQ(popup->object().rect()->width(), text->PreferredWidth() + 40);
    popup->SetText(std::string(200, 'W'));
    EXPECT_FLOAT_EQ(popup->object().rect()->width(), FormationPopupMessage::MAX_WIDTH_WINDOW);
}

// The detail of an attachment whose ability grants a formation offers that formation, read-only; another
// attachment offers none.
TEST_F(FormationDialogTest, AFormationAbilitysDetailOpensItsFormation) {
    std::shared_ptr<AttachmentData> streetMap;
    std::shared_ptr<AttachmentData> plain;
    ASSERT_TRUE(AttachmentData::TryGetAttachmentData(42008, streetMap));
    ASSERT_TRUE(AttachmentData::TryGetAttachmentData(40002, plain));

    const auto other = DialogManager::OpenAttachmentDialog(plain, [] {}, AttachmentDialog::DetailMode::PictureBook);
    EXPECT_FALSE(Shown(other->object().FindInTree("formationInfo", Include::Inactive)));
    other->onClickClose();

    const auto detail =
        DialogManager::OpenAttachmentDialog(streetMap, [] {}, AttachmentDialog::DetailMode::PictureBook);
    EXPECT_TRUE(Shown(detail->object().FindInTree("formationInfo", Include::Inactive)));
    detail->OnFormationInfo();
    // The formation dialog opens from within the detail, so the test holds no reference to it and
    // picks it out of the active dialogs by its component.
    const auto shown = DialogManager::GetActiveDialog(
        [](DialogBase& dialog) { return bool(dialog.object().GetComponent<FormationDialog>()); });
    ASSERT_TRUE(shown);
    const auto formation = shown->object().GetComponent<FormationDialog>();
    EXPECT_EQ(formation->CurrentFormation()->id, 4);
    EXPECT_TRUE(Shown(Part(formation, "close")));
    EXPECT_FALSE(Shown(Part(formation, "yes")));
}

} // namespace
} // namespace drevan

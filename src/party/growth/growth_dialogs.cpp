/*
 * Builds the growth pages' small dialogs and drives their rolling counters. YesNo and Close both
 * start from one prepared dialog and then add text and buttons, while Roll falls back on Show when
 * there is nothing to roll.
 */
#include "party/growth/growth_dialogs.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/widgets/drumroll_counter.h"
#include "units/weapons/weapon_param.h"

namespace drevan::GrowthDialogs {

namespace {

constexpr float kRollTime = 0.5f;

// May return null, which callers must test; the click callback then never runs, so a page cannot
// count on an answer.
Ref<FlexibleDialog> Small() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (dialog) {
        dialog->SetSize(DialogSizeType::S);
        dialog->SetTextAnchor(TextAlign::Center);
    }
    return dialog;
}

} // namespace

void YesNo(const std::string& title, const std::string& message, Callback<void(int)> onClick) {
    if (const auto dialog = Small()) {
        dialog->CreateYesNoDialog(title, message, Localize("HO_BTN_02"), Localize("HO_BTN_01"), std::move(onClick));
    }
}

void Close(const std::string& title, const std::string& message, const std::string& button,
           Callback<void(int)> onClick) {
    if (const auto dialog = Small()) {
        dialog->CreateCloseDialog(title, message, button, std::move(onClick));
    }
}

std::string PercentText(int resonance) {
    return WeaponParam::ChangeResonanceForText(resonance) + "%";
}

void Roll(DrumrollCounter& counter, int from, int to, Callback<void()> onEnd, CountText text) {
    if (!text) {
        text = [](int count) { return std::to_string(count); };
    }
    // Without this branch an unchanged number would still take the half second before onEnd.
    if (from == to) {
        Show(counter, text(to));
        onEnd();
        return;
    }
    counter.SetDecimalData(from, to, kRollTime, "", "", std::move(onEnd), std::move(text), false);
}

void Show(DrumrollCounter& counter, const std::string& text) {
    // The reset comes before the text, so that a roll still under way does not write over it.
    counter.ResetData();
    counter.countText()->SetText(text);
}

} // namespace drevan::GrowthDialogs

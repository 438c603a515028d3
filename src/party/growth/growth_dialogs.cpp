#include "party/growth/growth_dialogs.h"

#include "data/text/localize.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/widgets/auto_count_up.h"
#include "units/weapons/weapon_param.h"

namespace drevan::GrowthDialogs {

namespace {

constexpr float kRollTime = 0.5f;
constexpr int kRollSteps = 15;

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

void Roll(AutoCountUp& counter, int from, int to, Callback<void()> onEnd, const std::string& format) {
    if (from == to) {
        counter.Init(to, format);
        onEnd();
        return;
    }
    counter.CountStart(from, to, float(to - from) / kRollSteps, kRollTime / kRollSteps, std::move(onEnd), format,
                       false);
}

} // namespace drevan::GrowthDialogs

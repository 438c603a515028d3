/*
 * Opens a unit's page over the invasion's windows, directly or from a list dialog. The dialog
 * version builds its hide and show steps as bound callbacks and hands both to the plain version,
 * which runs the first just before opening and passes the second on as the page's back.
 */
#include "invasion/windows/unit_detail_detour.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "ui/pages/page_navigator.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"

namespace drevan {

void ToUnitDetail(const CharaParamBase& unit, Callback<void()> openCallback, Callback<void()> closeCallback) {
    Sound().PlaySeOk();
    if (!UnitPages::IsExist() || !UnitPages::Instance().GetUnitDetailInstance()) {
        return;
    }
    if (openCallback) {
        openCallback();
    }
    UnitPages::Instance().OpenUnitDetail(unit, UnitDetailMode::PlayerUnit, std::move(closeCallback));
}

void ToUnitDetailOver(BaseInvasionDialog& dialog, Ref<Image> dim, const CharaParamBase& unit) {
    // Holds its own copy of the reference, since the callbacks run after this function has
    // returned.
    const auto setDimmed = [dim](bool dimmed) {
        if (dim) {
            dim->object().SetActive(dimmed);
        }
    };
    ToUnitDetail(unit, dialog.Bind([&dialog, setDimmed] {
        // A dialog that is already closed keeps its dim as it is.
        if (dialog.IsOpen()) {
            setDimmed(false);
            dialog.Close();
        }
    }),
                 dialog.Bind([&dialog, setDimmed] {
                     setDimmed(true);
                     dialog.Open();
                     if (PageNavigator::IsExist()) {
                         PageNavigator::Instance().SetFooterActive(false);
                     }
                 }));
}

} // namespace drevan

#include "invasion/windows/unit_detail_detour.h"

#include "assets/sound/sound_manager.h"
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

} // namespace drevan

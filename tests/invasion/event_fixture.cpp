/*
 * Hands the test's state to the hub and reaches live wards; `Ward` needs the number of an existing
 * one.
 */
#include "invasion/event_fixture.h"

#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "shell/shared_objects_invasion.h"

namespace drevan {

void EventFixture::Apply() const {
    InvasionHub().ApplyGetInvasionInfo(state);
}

WardData& EventFixture::Ward(int number) {
    return *Invasion().GetWardByNumber(number);
}

} // namespace drevan

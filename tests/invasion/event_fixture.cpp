#include "invasion/event_fixture.h"

#include "shell/shared_objects_invasion.h"

namespace drevan {

void EventFixture::Apply() const {
    InvasionHub().ApplyGetInvasionInfo(state);
}

} // namespace drevan

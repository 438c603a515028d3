// Commands that read the state of a toggle, such as the dot of the page a strip shows.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "engine/ui/controls/toggle.h"

namespace drevan::drive {
namespace {

void ExpectOn(Client& client, const Line& line) {
    const Target target(line);
    const auto isOn = [&] {
        const std::vector<Match> found = target.Find();
        if (found.empty()) {
            return false;
        }
        const Ref<Toggle> toggle = found.front().object->GetComponent<Toggle>();
        return toggle && toggle->isOn();
    };
    if (!client.WaitUntil(Client::Patience(line), isOn)) {
        throw Failure(target.ToString() + " is not a toggle that is on");
    }
}

const Command expectOn("expect-on TARGET [in=PATH] [nth=N] [within=TIME]",
                       "waits until the first toggle it names is on, such as the dot of the page shown", ExpectOn);

} // namespace
} // namespace drevan::drive

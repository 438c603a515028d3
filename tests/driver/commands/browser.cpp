// Commands about the system's browser, which the stepped clock never starts.

#include "driver/client.h"
#include "driver/command.h"
#include "engine/device/desktop.h"

namespace drevan::drive {
namespace {

void SetBrowser(Client&, const Line& line) {
    const std::string& state = line.words[0].text;
    if (state != "missing" && state != "present") {
        throw Failure("a browser is missing or present");
    }
    Desktop::SetBrowserMissing(state == "missing");
}

const Command
    browser("browser missing|present",
            "the addresses that the game hands on from now are refused, as on a machine with no browser, or taken",
            SetBrowser);

} // namespace
} // namespace drevan::drive

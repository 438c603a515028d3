// The client's half of `start`.

#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

void AdoptAccount(Client&, const Line&) {
    // TODO(data): LocalSavedObjects::SaveUserIdAndUuid(line.words[0].text, line.words[1].text), in place of this.
    throw Failure("the client has no save slot to keep a prepared account in");
}

void Launch(Client& client, const Line&) {
    client.application().Launch();
    client.Step();
}

const Command adoptAccount("adopt-account USERID UUID ...", "", AdoptAccount);
const Command launch("launch", "", Launch);

} // namespace
} // namespace drevan::drive

// The client's half of `start`.

#include "data/save/local_saved_objects.h"
#include "data/save/save_data.h"
#include "driver/client.h"
#include "driver/command.h"

namespace drevan::drive {
namespace {

void AdoptAccount(Client&, const Line& line) {
    LocalSavedObjects::SaveUserIdAndUuid(line.words[0].text, line.words[1].text, line.words[2].text);
    // Whoever has an account has agreed to the terms.
    SaveData::Get().SetAgreement(true);
}

void Launch(Client& client, const Line&) {
    client.application().Launch();
    client.Step();
}

const Command adoptAccount("adopt-account USERID UUID NAME", "", AdoptAccount);
const Command launch("launch", "", Launch);

} // namespace
} // namespace drevan::drive

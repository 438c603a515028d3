// The client's half of `start`.

#include "data/run/version_info.h"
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

// Stands in for another build of the game: every record stamped with the build's version from now on, and the
// version told to the server, are this one.
void AppVersion(Client&, const Line& line) {
    static std::shared_ptr<VersionInfo> kept;
    kept = VersionInfo::Load();
    if (!kept) {
        throw Failure("the build has no version record");
    }
    kept->Version = line.words[0].text;
}

void Launch(Client& client, const Line&) {
    client.application().Launch();
    client.Step();
}

const Command adoptAccount("adopt-account USERID UUID NAME", "", AdoptAccount);
const Command launch("launch", "", Launch);
const Command appVersion("app-version VERSION", "", AppVersion);

} // namespace
} // namespace drevan::drive

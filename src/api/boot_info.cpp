/*
 * Clears what start-up and login have stored, and reports waiting agreements, with a missing
 * consent manager counting as none.
 */
#include "api/boot_info.h"

#include "api/login/gdpr_manager.h"

namespace drevan {

void BootInfo::Reset() {
    bootTime = lastAuthTime = lastLoginBonusGetTime = 0;
    privacyPolicyUrl = termOfUseUrl = supportUrl = storeUrl = "";
    version_assets = version_master = 0;
    misc = {};
}

bool BootInfo::IsUpdateGDPR() const {
    return gdprManager && gdprManager->IsUpdateGDPR();
}

} // namespace drevan

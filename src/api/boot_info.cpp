#include "api/boot_info.h"

namespace drevan {

void BootInfo::Reset() {
    bootTime = lastAuthTime = lastLoginBonusGetTime = 0;
    privacyPolicyUrl = termOfUseUrl = supportUrl = storeUrl = "";
    version_assets = version_master = 0;
    misc = {};
}

bool BootInfo::IsUpdateGDPR() const {
    // TODO(consent): gdprManager && gdprManager->IsUpdateGDPR()
    return gdprManager != nullptr;
}

} // namespace drevan

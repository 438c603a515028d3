#pragma once

#include "api/login/login_bonus.h"
#include "party/growth/growth_params.h"

namespace drevan {

/// What the home scene keeps of the last player data.
class HomeData {
public:
    LoginBonusData loginBonusData;
    LaboNeedItemCount laboNeedItemCount;
};

/// The hub's.
HomeData& HomeContents();

} // namespace drevan

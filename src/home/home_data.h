#pragma once

#include "api/login/login_bonus.h"
#include "units/items/labo_need_item_count.h"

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

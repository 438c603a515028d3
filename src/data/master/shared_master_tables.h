#pragma once

#include "data/master/master_data_holder_base.h"
#include "data/master/user_rank_info.h"

namespace drevan {

/// The master rows that the layers beneath the features read: the player's ranks. The general holder
/// (`MasterDataHolder`) derives from it and fills it in its load; reach it with `SharedMasters()`.
class SharedMasterTables : public MasterDataHolderBase {
public:
    MasterTable<UserRankInfo> userRankInfos;

    /// Null for an unknown rank.
    std::shared_ptr<const UserRankInfo> GetUserRankInfo(int id) const { return userRankInfos.Find(id); }
};

/// The hub's general holder, as its shared rows.
SharedMasterTables& SharedMasters();

} // namespace drevan

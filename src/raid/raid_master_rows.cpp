/*
 * Registers the raid's quest group table during static initialisation and decodes its rows from
 * the master cache.
 */
#include "raid/raid_master_rows.h"

#include "data/master/master_data_holder_base.h"

namespace drevan {
namespace {

const MasterTablesPart::Registered<RaidQuestGroupTables> registered;

} // namespace

SCHEMA(RaidQuestGroupInfo, FIELDS(strongBossQuestGroupId));

void RaidQuestGroupInfo::LoadRecord(const TableRow& row) {
    // The base reads the columns common to quest groups; the raid adds one of its own.
    BaseQuestGroupInfo::LoadRecord(row);
    strongBossQuestGroupId = row.Int("strong_boss_id");
}

void RaidQuestGroupTables::DecodeTables(MasterDataHolderBase& cache) {
    cache.LoadFromCache(raidQuestGroupInfo, "RaidQuestGroupTable");
}

} // namespace drevan

/*
 * Turns rows of the PvP tables into typed records. Each `LoadRecord` copies cells by column name
 * into fields that are often named differently, so the strings here are the link to the table data
 * and must change with it. A treasure's reward lines are the nested case: they are gathered from
 * parallel columns, and can also be written and read as four plain integers.
 */
#include "pvp/master/pvp_master_rows.h"

#include "data/master/binary_record.h"
#include "engine/core/format.h"

namespace drevan {

SCHEMA(PvPInfo, FIELDS(enable, id, nameTag, groupId, bgID, bgmId, skyboxID, shadowX, shadowY, shadowColor,
                       counterRewardID, cradleIDs, rankReward, rateChange, rateBonusID, reachRewardID, winCalcID,
                       enemyCalcFactor, isNomal, turnLimitation, cradlePickups));
SCHEMA(PvPAreaInfo, FIELDS(id, nameTag, textTag, groupId, effectIDs, pointID));
SCHEMA(CradleRewardInfo::RewardInfo, FIELDS(id, prob, min, max));
SCHEMA(CradleRewardInfo, FIELDS(id, key, mixKey, rewardInfos));
SCHEMA(CradleInfo, FIELDS(id, rewardNormal, rewardRare, rewardSpecial, probNormal, probRare, probSpecial));
SCHEMA(CradleRewardContentInfo, FIELDS(prob));
SCHEMA(RateBonusInfo, FIELDS(after, change));
SCHEMA(ReachedRewardInfo, FIELDS(medal, repeat));

void PvPInfo::LoadRecord(const TableRow& row) {
    enable = row.Bool("enable");
    id = row.Int("id");
    // The name is the one column tested for before it is read; without it the tag is empty.
    nameTag = row.Has("name") ? row.Text("name") : "";
    groupId = row.Int("group_id");
    bgID = row.Int("bg_id");
    bgmId = row.Int("bgm");
    skyboxID = row.Int("skybox_id");
    shadowX = row.Int("shadow_x");
    shadowY = row.Int("shadow_y");
    shadowColor = row.Text("shadow_color");
    counterRewardID = row.Int("coun_rw");
    cradleIDs = row.Ints("crad_rw");
    rankReward = row.Int("rank_rw");
    rateChange = row.Int("rate_ch");
    rateBonusID = row.Int("rate_b");
    reachRewardID = row.Int("reac_rw");
    winCalcID = row.Int("win_calc");
    enemyCalcFactor = row.Float("ene_calc");
    isNomal = row.Bool("norm_f");
    turnLimitation = row.Int("turn");
    cradlePickups = LoadIntArray(row, "cradle_pickup");
}

void PvPAreaInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    nameTag = row.Text("name_tag");
    textTag = row.Text("text_tag");
    groupId = row.Int("group_id");
    effectIDs = row.Ints("effect_id");
    pointID = row.Int("point_id");
}

// The order id, prob, min, max is the stored layout: `ReadFromByteArray` takes the numbers back by
// position alone, so both must change together.
void CradleRewardInfo::RewardInfo::WriteToStream(RecordWriter& writer) const {
    for (const int value : {id, prob, min, max}) {
        writer.Write(value);
    }
}

// A braced list is evaluated from left to right, so the four reads fill id, prob, min and max in
// that order.
void CradleRewardInfo::RewardInfo::ReadFromByteArray(ByteArrayReader& reader) {
    *this = {reader.ReadInt32(), reader.ReadInt32(), reader.ReadInt32(), reader.ReadInt32()};
}

std::string CradleRewardInfo::RewardInfo::ToString() const {
    return Format("id = {0}, prob = {1}, min = {2}, max = {3}", id, prob, min, max);
}

void CradleRewardInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    key = row.Int("key");
    mixKey = row.Int("mix_key");

    const auto probs = LoadIntArray(row, "tb", "_prob");
    const auto mins = LoadIntArray(row, "tb", "_min");
    const auto maxes = LoadIntArray(row, "tb", "_max");
    // Without this, loading a second row into the same record would append to the first one's
    // lines.
    rewardInfos.clear();
    for (const int table : LoadIntArray(row, "tb")) {
        // The count so far is the index of the next line: for tables 7 and 9, the second reads the
        // other columns at 1. `at` throws if one of them is shorter; surplus cells are ignored.
        const size_t line = rewardInfos.size();
        rewardInfos.push_back({table, probs.at(line), mins.at(line), maxes.at(line)});
    }
}

void CradleInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    rewardNormal = row.Int("rw_n");
    rewardRare = row.Int("rw_r");
    rewardSpecial = row.Int("rw_sr");
    probNormal = row.Int("prob_n");
    probRare = row.Int("prob_r");
    probSpecial = row.Int("prob_sr");
}

void CradleRewardContentInfo::LoadRecord(const TableRow& row) {
    // The base reads its own cells from the same row first; only `prob` is added here.
    CounterRewardInfo::LoadRecord(row);
    prob = row.Int("prob");
}

void RateBonusInfo::LoadRecord(const TableRow& row) {
    CounterRewardInfo::LoadRecord(row);
    after = row.Index("after");
    change = row.Index("change");
}

void ReachedRewardInfo::LoadRecord(const TableRow& row) {
    CounterRewardInfo::LoadRecord(row);
    medal = row.Int("medal");
    repeat = row.Int("repeat");
}

} // namespace drevan

/*
 * Builds the lines that say why a reward was raised. `getBonusTextList` picks the ability kind and
 * the campaign that belong to a reward and gathers lines in a fixed order: items, invasion
 * bonuses, wards, the mode's own lines, then the campaign. `getQuestBonusTextList` does the same
 * for the item reward, without a campaign. Both go through `AddEffectLines`, which looks effects
 * up in the master data. Mode lines must be set before the list is asked for, since they are only
 * read here.
 */
#include "results/bonus/result_bonus_text.h"

#include "data/text/localize.h"
#include "shell/shared_objects_master_data.h"
#include "ui/widgets/text_utility.h"
#include "units/abilities/ability_effects.h"
#include "units/abilities/ability_enums.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {

namespace {

/// The effects of `effects` whose ability raises what `kind` names, each as `line` makes it from the ability.
template <class Line>
void AddEffectLines(std::vector<std::string>& list, OutGameKind kind,
                    const std::vector<InvResBattleInvasionEffect>& effects, Line line) {
    for (const InvResBattleInvasionEffect& effect : effects) {
        const auto ability = MasterDataHub().masterDataHolder->GetAbilityInfo(effect.effectId);
        // An effect whose id has no ability in the master data adds no line and doesn't stop the
        // rest.
        if (!ability) {
            continue;
        }
        const auto* info = ability->parameters.outgameInfo();
        // An ability without out-game parameters is passed over as well. Repeats are kept, so two
        // effects with the same ability give two equal lines.
        if (info && info->kind == kind) {
            list.push_back(line(Localize(ability->nameTag)));
        }
    }
}

} // namespace

void ResultBonusText::GetItemBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects) {
    AddEffectLines(list, kind, effects, [](const std::string& name) { return Localize("HO_INV_COM_11", name); });
}

void ResultBonusText::GetInvansionBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects) {
    AddEffectLines(list, kind, effects, [](const std::string& name) { return Localize("HO_INV_HAR_06", name); });
}

void ResultBonusText::GetWardEffect(std::vector<std::string>& list, OutGameKind kind, const Effects& effects) {
    AddEffectLines(list, kind, effects, [](const std::string& name) { return name; });
}

std::vector<std::string> ResultBonusText::getBonusTextList(const ResultGains& data, QuestType questType,
                                                           RewardType rewardType) {
    _resultData = data;
    using Campaign = Response_quest_clear::CampaignActiveList::CampaignData;
    const auto& campaigns = data.campaignList;
    std::vector<std::string> list;
    const auto effectLines = [&](OutGameKind kind) {
        GetItemBounus(list, kind, data.applyItemEffects);
        GetInvansionBounus(list, kind, data.applyInvasionBonus);
        GetWardEffect(list, kind, data.applyAreaEffects);
    };
    const Campaign* campaign = nullptr;
    switch (rewardType) {
    case RewardType::credit:
        effectLines(OutGameKind::CreditUp);
        campaign = &campaigns.credit;
        break;
    // No ability kind is looked up for the player's experience, so a campaign is all that can add
    // a line here.
    case RewardType::userExp: campaign = &campaigns.userexp; break;
    case RewardType::unitExp:
        effectLines(OutGameKind::ExpUp);
        campaign = &campaigns.unitext;
        break;
    case RewardType::invasionPoint:
        effectLines(OutGameKind::InvasionPointUp);
        if (questType == _linesMode) {
            list.insert(list.end(), _modeInvasionPointLines.begin(), _modeInvasionPointLines.end());
        }
        campaign = &campaigns.invension;
        break;
    // `medal` and `item` end here, before `campaign` is read, so the pointer is set wherever it is
    // used below.
    default: return {};
    }
    if (campaign->flg == 1) {
        list.push_back(GetDispText(0, BonusType::campaign));
    }
    return list;
}

std::vector<std::string> ResultBonusText::getQuestBonusTextList(RewardType rewardType,
                                                                const Response_quest_clear& data) const {
    std::vector<std::string> list;
    if (rewardType != RewardType::item) {
        return list;
    }
    GetItemBounus(list, OutGameKind::RewardUp, data.applyItemEffects);
    GetInvansionBounus(list, OutGameKind::RewardUp, data.applyInvasionBonus);
    GetWardEffect(list, OutGameKind::RewardUp, data.applyAreaEffects);
    return list;
}

std::string ResultBonusText::getPercentText(int percent) {
    // Padding to two digits keeps the zero in front: 1005 gives "05" and so "10.05". Only one zero
    // is cut from the end, which is why 1000 still has a digit after the point.
    std::string fraction = fmt::format("{:02}", percent % 100);
    if (fraction.size() == 2 && fraction[1] == '0') {
        fraction.pop_back();
    }
    return fmt::format("{}.{}", percent / 100, fraction);
}

std::string ResultBonusText::GetDispText(int num, BonusType type) {
    // The order follows `BonusType`, whose value is the index: `winCountBonus` is 4 and takes
    // "HO_INV_COM_38". A type added to the enum needs its key at the same place.
    static constexpr std::string_view keys[] = {"HO_INV_HAR_07", "HO_INV_HAR_06", "BAT_RESULT_17",
                                                "HO_INV_COM_39", "HO_INV_COM_38", "HO_INV_COM_41"};
    // The campaign text takes no percentage, so `num` is ignored and `getBonusTextList` can pass
    // 0.
    if (type == BonusType::campaign) {
        return Localize("BAT_RESULT_17");
    }
    const size_t index = size_t(type);
    if (index >= std::size(keys)) {
        return Localize("");
    }
    return Localize(keys[index], Localize("HO_GSA_12") + getPercentText(num));
}

} // namespace drevan

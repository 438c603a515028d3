// Unit growth: feeding units and experience items to a unit, and resonating its weapon with resonance items.
// The level and resonance rules are the client's own preview rules, so that a plain success lands where the
// preview said.

#include <cmath>
#include <set>

#include "sandbox/core/call.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"
#include "sandbox/core/route.h"
#include "sandbox/mix/mix_rules.h"
#include "sandbox/player/game_params.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"

namespace drevan::sandbox {
namespace {

constexpr int kUnitInDeck = 801, kNotOwned = 802, kLevelLimit = 804, kItemsShort = 809, kResonanceLimit = 810,
              kLeaderUnit = 815;
constexpr std::size_t kMostMaterials = 10;
constexpr int kDrevanKind = 1;
constexpr int kResonanceItemKind = 14, kBuildupItemKind = 20;

/// The grade of the next level-up, when a command has chosen it.
struct MixForcing {
    // 0 means that nothing is forced and the grade is rolled.
    int nextBonus = 0;
};
STORED(MixForcing, nextBonus);

/// 1 plain, 2 good, 3 perfect.
int RollBonus(World& world) {
    // The exchange resets the forced grade as it is read, so one command affects one request and
    // later ones roll again. The state belongs to the world, so the next level-up of whichever
    // account takes it.
    if (int& forced = world.Shared<MixForcing>().nextBonus; forced != 0) {
        return std::exchange(forced, 0);
    }
    const int roll = Roll(0, 100);
    // Of the rolls 0 to 99, 0 to 4 are perfect (5 %), 5 to 14 good (10 %) and the rest plain (85
    // %).
    return roll < 5 ? 3 : roll < 15 ? 2 : 1;
}

/// What a good or perfect level-up multiplies each material's experience by.
float BonusRate(int bonus) {
    return bonus == 3 ? 2.f : bonus == 2 ? 1.5f : 1.f;
}

const Json& UnitRow(const Account& account, const Unit& unit) {
    return account.world().tables().Row("UnitTable", unit.unitId);
}

/// Refuses what the client's material page never offers.
void CheckMaterial(const Account& account, const Unit& base, const Unit& material) {
    // PowerUp erases each material while it still writes to the base through a reference, so the
    // base must not be among them. The deck and the leader setting refer to units by serial, and
    // erasing one of those would leave them pointing at nothing.
    Require(material.no != base.no, kNotOwned, "the base fed to itself");
    Require(!account.IsInDeck(material.no), kUnitInDeck);
    Require(material.no != account.leaderUnitNo, kLeaderUnit);
}

/// "mix/powerup": the materials are consumed; the base gains their experience and, from copies of itself, resonance.
Json PowerUp(Call& call) {
    Account& account = call.account();
    const auto serials = call.Parse<std::vector<std::int64_t>>("materialUnitsNoJson");
    Require(!serials.empty() && serials.size() <= kMostMaterials, Malformed);
    Unit& base = account.OwnedUnit(call.Long("baseUnitNo"), kNotOwned);
    const Json& baseRow = UnitRow(account, base);
    const Json& mix = GameParams(account.world()).at("mix");
    const MixRates rates{mix.value("baseDrevanBonusCoefficient", 1.f), mix.value("sameTypeBonusCoefficient", 1.f)};

    std::set<std::int64_t> seen;
    // Materials are copied, not referenced, because their level, resonance and serial are read
    // while the units themselves are being erased from the account.
    std::vector<Unit> materials;
    for (const std::int64_t no : serials) {
        Require(seen.insert(no).second, kNotOwned, "a material twice");
        const Unit& material = account.OwnedUnit(no, kNotOwned);
        CheckMaterial(account, base, material);
        materials.push_back(material);
    }
    const LevelCurve curve = CurveOf(UnitRow(account, base));
    // A unit at its level cap may still be fed if at least one material is a copy of it and its
    // resonance is not full. The other materials are then consumed too, though their experience is
    // lost at the cap.
    const bool resonates =
        std::ranges::any_of(materials, [&](const Unit& unit) { return unit.unitId == base.unitId; }) &&
        base.resonanceCount < kFullResonance;
    Require(base.level < curve.levelMax || resonates, kLevelLimit);

    // The grade is rolled once for the whole request, and only after the checks on the materials
    // and the cap, so a request they refuse does not use up a forced grade.
    const int bonus = RollBonus(account.world());
    int added = 0;
    for (const Unit& material : materials) {
        const Json& row = UnitRow(account, material);
        // The material's level is held to its own cap before the curve is read, so a stored level
        // above the cap is worth no more than the cap.
        const int worth = CurveValue(row.at("expAsMaterial"), std::min(material.level, row.value("levelMax", 1)),
                                     row.value("curveLevelMax", 1));
        const int gained =
            MaterialExperience(worth, baseRow.value("kind", 0) == kDrevanKind,
                               baseRow.value("attribute", 0) == row.value("attribute", 0), rates, BonusRate(bonus));
        // The total counts what each material was worth, including experience that AddExperience
        // drops at the level cap.
        added += gained;
        // Materials are added one by one, not as a sum, and the result can differ. With 100 needed
        // at level 1 and 200 at level 2, two materials of 150 reach level 3 with 0 left, while a
        // single 300 stops at level 2 with 200.
        AddExperience(curve, base.level, base.experience, gained);
        if (material.unitId == base.unitId) {
            base.resonanceCount = AddCopyResonance(base.resonanceCount, material.resonanceCount);
        }
        account.units.erase(material.no);
    }
    // AddCopyResonance can overshoot: 9000 plus a fresh copy's 2000 gives 11000, cut to 10000
    // here. Further copies in the same request add nothing once the value is full.
    base.resonanceCount = std::min(base.resonanceCount, kFullResonance);
    return {{"addExperience", added}, {"mixBonus", bonus}, {"units", UnitsJson(account)}};
}

/// "mix/powerup/spendmaterial": experience items in place of units.
Json SpendMaterial(Call& call) {
    Account& account = call.account();
    Unit& base = account.OwnedUnit(call.Long("baseUnitNo"), kNotOwned);
    const Json sent = call.Parse<Json>("materialsJson");
    Require(sent.is_array() && !sent.empty(), Malformed);
    const LevelCurve curve = CurveOf(UnitRow(account, base));
    Require(base.level < curve.levelMax, kLevelLimit);

    const int bonus = RollBonus(account.world());
    for (const Json& entry : sent) {
        Require(entry.is_object(), Malformed);
        const int id = entry.value("itemId", 0);
        const int amount = entry.value("amount", 0);
        const Json* item = call.tables().Find("ItemTable", id);
        Require(item && item->value("kind", 0) == kBuildupItemKind && amount > 0, Malformed);
        Spend(account, {item->value("kind", 0), id, amount}, kItemsShort);
        const Json& parameters = item->value("parameters", Json::array());
        const int each = parameters.empty() ? 0 : parameters.at(0).get<int>();
        // A stack is multiplied and rounded down as one gain. Three items of 101 at the good rate
        // give 303 * 1.5 = 454.5, so 454, where rounding each item would give 453. The product is
        // taken in 64 bits so that it does not overflow before the conversion.
        const auto gained = static_cast<int>(std::floor(static_cast<float>(int64_t{each} * amount) * BonusRate(bonus)));
        AddExperience(curve, base.level, base.experience, gained);
    }
    return {{"mixBonus", bonus}, {"units", UnitsJson(account)}, {"items", ItemsJson(account)}};
}

/// "mix/resonance": each item adds the unit's own step of resonance, up to the full 100 %.
Json Resonance(Call& call) {
    Account& account = call.account();
    Unit& base = account.OwnedUnit(call.Long("baseUnitNo"), kNotOwned);
    const int id = call.Int("itemId");
    const int amount = call.Int("amount");
    const Json* item = call.tables().Find("ItemTable", id);
    Require(item && item->value("kind", 0) == kResonanceItemKind && amount > 0, Malformed);
    Require(base.resonanceCount < kFullResonance, kResonanceLimit);
    Spend(account, {item->value("kind", 0), id, amount}, kItemsShort);
    const int step = UnitRow(account, base).value("resonanceItemNum", 0);
    // The product is formed in 64 bits so that a large amount cannot overflow before the clamp.
    // The whole amount has been spent by now, even if fewer items would do: from 9900, three items
    // of step 500 still end at 10000.
    base.resonanceCount = std::min<int64_t>(kFullResonance, base.resonanceCount + int64_t{step} * amount);
    return {{"units", UnitsJson(account)}, {"items", ItemsJson(account)}};
}

const Route routes[] = {
    {"mix/powerup", PowerUp},
    {"mix/powerup/spendmaterial", SpendMaterial},
    {"mix/resonance", Resonance},
};

const Command forcing("mixbonus N", "grade the next level-up 1 (plain), 2 (good) or 3 (perfect)",
                      [](World& world, Words& words) {
                          const int bonus = words.Int();
                          // The lower bound matters because 0 is the stored mark for "not forced".
                          Require(bonus >= 1 && bonus <= 3, Malformed, "a grade is 1, 2 or 3");
                          world.Shared<MixForcing>().nextBonus = bonus;
                          return std::string();
                      });

} // namespace
} // namespace drevan::sandbox

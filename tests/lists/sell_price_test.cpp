/*
 * Pins the selling price and the points of a single unit in PartySellUnit, including how resonance
 * raises both.
 */
#include "lists/sell/party_sell_unit.h"
#include "units/params/chara_param.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

std::shared_ptr<CharaParam> Priced(int sellOutPrice, int least, int zoPoints, int resonance) {
    auto row = std::make_shared<MasterUnitInfo>();
    // The least price goes into the master row and the selling price into the unit, because the
    // share is taken from the former and added to the latter.
    row->selloutPrice.min = least;
    row->sellZoPoint = zoPoints;
    auto unit = std::make_shared<CharaParam>();
    unit->masterInfo = row;
    unit->sellOutPrice = sellOutPrice;
    unit->weaponResonance = resonance;
    return unit;
}

TEST(SellPrice, ResonanceAddsAShareOfTheLeastPriceTruncatedPerUnit) {
    // The money is price + least x 5 x resonance / 10000, and the points grow by the same share of
    // zo. At half resonance that gives 1200 + 2500 = 3700 and 30 + 75 = 105. With least 1 and
    // resonance 1999 the share is 9995 / 10000, which truncates to 0.
    const struct {
        const char* what;
        int price, least, zo, resonance;
        int64_t money, zoPoints;
    } cases[] = {
        {"no resonance", 1200, 1000, 30, 0, 1200, 30},
        {"full resonance", 1200, 1000, 30, 10000, 6200, 180},
        {"half", 1200, 1000, 30, 5000, 3700, 105},
        {"too little to add a coin", 100, 1, 1, 1999, 100, 1},
        // 50000 x 5 x 10000 is past 32 bits: the price must not wrap negative.
        {"a rich row at full resonance", 8000, 50000, 10, 10000, 258000, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto unit = Priced(c.price, c.least, c.zo, c.resonance);
        EXPECT_EQ(PartySellUnit::UnitPrice(*unit), c.money);
        EXPECT_EQ(PartySellUnit::UnitZoPoint(*unit), c.zoPoints);
    }
}

} // namespace
} // namespace drevan

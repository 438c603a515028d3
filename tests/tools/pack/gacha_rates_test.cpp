/*
 * Packs two small gachas with their texts and a page template, and compares the pages of rates
 * that come out. Each gacha names a pool; the weights of the pool become percentages, and the
 * texts supply the words in each language. The tests share one set of sources and alter copies of
 * it to see what follows from a changed weight, a lacking text or a template without its options.
 */
#include "engine/core/strings.h"
#include "tools/pack/pack_fixture.h"

namespace drevan::pack {
namespace {

using GachaRates = PackFixture;

// Pool a weighs rarity 3 at 2 and rarity 7 at 1, so they take 2/3 and 1/3 of the draws. Pool b has
// a single rarity and a floor for the last draw. Category and number form the path of a page:
// gacha 3 of category 2 lands at 2/3.html.
const std::map<std::string, std::string> kContent = {
    {"gacha/gachas.json", R"(// pack: sandbox
        {"gachas": [{"no": 3, "category": 2, "name": "G_3", "pool": "a"},
                    {"no": 4, "category": 6, "name": "G_4", "pool": "b"}],
         "pools": {"a": {"rarities": {"3": 2, "7": 1}, "units": {"3": [1, 2], "7": [5]}},
                   "b": {"rarities": {"5": 1}, "units": {"5": [1, 2, 5]}, "lastAtLeast": 7}}})"},
    {"gacha/strings.tsv", "key\ten\tja\nG_3\tThree\t三\nG_4\tFour\t四\nHO_GSA_02\tRates\t割合\n"
                          "GACHA_RATES_LAST_AT_LEAST\tLast is {0}.\t最後は{0}。\n"
                          "HO_SOR_06\tR\tR\nHO_SOR_07\tSR\tSR\nHO_SOR_08\tSSR\tSSR\n"
                          "UNIT_NA_1\tOne\t一\nUNIT_NA_2\tTwo\t二\nUNIT_NA_5\tFive\t五\n"},
    {"web/offer.rates.html",
     "<!-- pack: gachas=gacha/gachas.json texts=gacha/strings.tsv -->\n<h1>{title}</h1><h2>{heading}</h2>\n"
     "<table>\n{rows}</table>\n{note}\n"}};

TEST_F(GachaRates, EveryGachaGetsAPageInEachLanguageFromItsPool) {
    // The first page is compared whole, which also shows that a pool without a floor leaves no
    // empty line where the note would stand.
    Pack(kContent);
    // The highest rarity first; a third of the draws is shared by one unit, two thirds by two.
    EXPECT_EQ(Output("web/en/info/gacha/gacha/2/3.html"), "<h1>Three</h1><h2>Rates</h2>\n<table>\n"
                                                          "<tr><th>SSR</th><td>33.3%</td></tr>\n"
                                                          "<tr><td>Five</td><td>33.33%</td></tr>\n"
                                                          "<tr><th>R</th><td>66.7%</td></tr>\n"
                                                          "<tr><td>One</td><td>33.33%</td></tr>\n"
                                                          "<tr><td>Two</td><td>33.33%</td></tr>\n"
                                                          "</table>\n");
    // One rarity takes 100.0%, shared by three units at 33.33% each. The floor of 7 fills the {0}
    // of the note with the label of that rarity, SSR.
    EXPECT_THAT(Output("web/ja/info/gacha/gacha/6/4.html"),
                testing::AllOf(testing::HasSubstr("<h1>四</h1><h2>割合</h2>"),
                               testing::HasSubstr("<tr><th>SR</th><td>100.0%</td></tr>"),
                               testing::HasSubstr("<tr><td>五</td><td>33.33%</td></tr>"),
                               testing::EndsWith("</table>\n<p>最後はSSR。</p>\n")));

    // A change of weight is made once, in the pool, and every page of that pool follows.
    Files changed = kContent;
    // The weights are now 3 and 1, so rarity 7 falls from 1/3 to 1/4, 25.0%. Only pool a contains
    // this text; pool b stays as it was.
    changed["gacha/gachas.json"] = ReplaceAll(changed["gacha/gachas.json"], R"("3": 2, "7": 1)", R"("3": 3, "7": 1)");
    Pack(changed);
    EXPECT_THAT(Output("web/en/info/gacha/gacha/2/3.html"), testing::HasSubstr("<th>SSR</th><td>25.0%</td>"));
}

TEST_F(GachaRates, AMissingTextOrSourceIsAMistakeOfTheTemplate) {
    Files content = kContent;
    // Both pools contain unit 5, so its name is needed whichever page is made first.
    content["gacha/strings.tsv"] = ReplaceAll(content["gacha/strings.tsv"], "UNIT_NA_5\tFive\t五\n", "");
    EXPECT_THAT(ErrorOf(content),
                testing::HasSubstr("web/offer.rates.html: the texts named by the template lack UNIT_NA_5"));
    content = kContent;
    // Without the comment on its first line the template has neither gachas nor texts to draw on.
    content["web/offer.rates.html"] = "<h1>{title}</h1>\n";
    EXPECT_THAT(ErrorOf(content), testing::HasSubstr("names its gachas and its texts"));
}

} // namespace
} // namespace drevan::pack

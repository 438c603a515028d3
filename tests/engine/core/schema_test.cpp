/*
 * Describes a few enums and records with the schema macros, then reads, writes, copies and refuses
 * them as JSON. The lenient reader skips unknown keys and converts between simple kinds, while the
 * strict option refuses unknown keys with the path to the member. Curves are parsed from text
 * through the same type descriptions and evaluated at, between and beyond their keys.
 */
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

#include <gmock/gmock.h>
#include <map>

namespace drevan {
namespace {

// The values are expressions on purpose: the names must go with what they evaluate to, such as 48
// for Both.
ENUM(Shade, None = -1, Pale, Dark = 0x10, Deep = 1 << 5, Both = Dark | Deep, );

struct Head {
    int64_t serial = 7;
    RECORD(Head);
};

struct Sheet : Head {
    NESTED_ENUM(Grade, Low, High);

    std::string name = "unnamed";
    float rate = 0.1f;
    uint32_t crc = 0;
    Shade shade = Shade::Pale;
    Grade grade = Grade::Low;
    std::vector<bool> flags;
    std::optional<std::vector<int>> ids;
    std::vector<std::shared_ptr<Sheet>> inner;
    std::map<int, Vec2> places;
    // The underscore avoids the C++ keyword, and FIELD_AS gives the member its JSON key "delete".
    int delete_ = 0;
    RECORD(Sheet, Head);
};

SCHEMA(Head, FIELDS(serial));
SCHEMA(Sheet, FIELDS(name, rate, crc, shade, grade, flags, ids, inner, places), FIELD_AS(delete_, "delete"));

TEST(Enum, KnowsTheValuesTheCompilerGave) {
    EXPECT_THAT(EnumValues<Shade>(),
                testing::ElementsAre(Shade::None, Shade::Pale, Shade::Dark, Shade::Deep, Shade::Both));
    EXPECT_EQ(EnumName(Shade::Both), "Both");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(Shade(3)), "3");
    EXPECT_EQ(ParseEnum<Sheet::Grade>("high", true), Sheet::Grade::High);
    EXPECT_EQ(ParseEnum<Sheet::Grade>("high"), std::nullopt);
}

TEST(Json, RoundTripsInDeclarationOrderWithExactNumbers) {
    // The serial is 2^53 + 1, which a double cannot hold, so it must be read as an integer. The
    // base record's field comes first, and the rate must come out as 0.3, not with the float's
    // further digits.
    const std::string text = R"({"serial":9007199254740993,"name":"灯\n","rate":0.3,"crc":4294967295,"shade":16,)"
                             R"("grade":1,"flags":[true,false],"ids":[],"inner":[null],)"
                             R"("places":{"3":{"x":1.5,"y":-2.0}},"delete":4})";
    EXPECT_EQ(ToJson(FromJson<Sheet>(text)), text);
}

TEST(Json, ToleratesWhatServersAndOldSavesSend) {
    using namespace std::string_literals;
    // The s suffix keeps the two zero bytes, which the reader has to accept after the end of the
    // document.
    const auto sheet =
        FromJson<Sheet>(R"({"serial":"12","other":{},"shade":"Deep","inner":[{"name":5}],"flags":null})"s + "\0\0"s);
    EXPECT_EQ(sheet.serial, 12);
    // The number 5 belongs to the inner sheet, so the outer name keeps its default.
    EXPECT_EQ(sheet.name, "unnamed");
    EXPECT_EQ(sheet.shade, Shade::Deep);
    EXPECT_EQ(sheet.ids, std::nullopt);
    EXPECT_EQ(sheet.inner.at(0)->name, "5");
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The serial is 2^63, one more than an int64_t holds. The 100,000 brackets must end in a
    // JsonError and not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "{", R"({"crc":-1})", R"({"rate":1e999})",
                                                            R"({"serial":9223372036854775808})", R"({"flags":3})",
                                                            R"({"places":{"x":{}}})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJson<Sheet>(text), JsonError) << text.substr(0, 40);
    }
    // The message names the member that does not fit, through the lists, optionals and maps that lead to it.
    const std::pair<std::string, std::string> misfits[] = {
        {R"({"inner":[{"name":"a"},{"nmae":1}]})", "at /inner/1/nmae: "},
        {R"({"inner":[{"inner":[null,{"crc":[]}]}]})", "at /inner/0/inner/1/crc: this array "},
        {R"({"ids":[1,{}]})", "at /ids/1: this object "},
        {R"({"places":{"3":{"x":1},"y":{}}})", "at /places/y: no such element"},
        {R"({"places":{"3":{"x":"far"}}})", "at /places/3/x: this string "},
        {R"({"flags":3})", "at /flags: this number "},
        {"null", "at /: the document is null"},
    };
    for (const auto& [text, message] : misfits) {
        // Without strict, the misspelt "nmae" would be skipped like any unknown key.
        EXPECT_THAT([&] { FromJson<Sheet>(text, {.strict = true}); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(message)))
            << text;
    }
}

TEST(Json, ReadsAnOrderedMapInTheOrderWritten) {
    const std::string text = R"({"b":1,"a":2})";
    EXPECT_EQ(ToJson(FromJson<OrderedMap<std::string, int>>(text)), text);
}

TEST(Schema, DeepCopySharesNoRecord) {
    const auto original = FromJson<Sheet>(R"({"inner":[{"name":"a"}]})");
    // An ordinary copy would share the inner sheet through its shared_ptr, and this assignment
    // would then change the original.
    DeepCopy(original).inner.at(0)->name = "b";
    EXPECT_EQ(original.inner[0]->name, "a");
}

TEST(Curve, IsExactAtItsKeysAndConstantBeyond) {
    Curve curve;
    ASSERT_TRUE(ParseValue(TypeOf<Curve>(), &curve, "linear 0:0 0.5:1 2:0.25"));
    // Times outside the keys take the nearest key's value. 1.25 lies halfway from 0.5 to 2, so it
    // gives (1 + 0.25) / 2 = 0.625.
    for (const auto [time, value] :
         {std::pair{-1.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.25f, 0.625f}, {INFINITY, 0.25f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // With flat ends the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // Both keys are at time 0. The later one wins, and the zero distance between them must not be
    // divided by.
    EXPECT_EQ(Curve::Linear(0, 0, 0, 1).Evaluate(0), 1);
    // Keys whose times run backwards are refused.
    EXPECT_FALSE(ParseValue(TypeOf<Curve>(), &curve, "1:0 0:1"));
}

} // namespace
} // namespace drevan

#include "engine/core/json.h"
#include "engine/core/json_document.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace drevan {
namespace {

using Reference = nlohmann::ordered_json;
using Is = JsonDocument::Is;

/// The document as the library would have read it, so that the two can be compared as one text.
Reference AsReference(const JsonDocument::Value& value) {
    switch (value.is()) {
    case Is::Null: return nullptr;
    case Is::Boolean: return value.boolean();
    case Is::Integer: return value.integer();
    case Is::Unsigned: return value.unsignedInteger();
    case Is::Real: return value.real();
    case Is::Text: return std::string(value.text());
    case Is::Array: {
        Reference array = Reference::array();
        for (const auto element : value.children()) {
            array.push_back(AsReference(element));
        }
        return array;
    }
    case Is::Object: {
        Reference object = Reference::object();
        for (const auto member : value.children()) {
            object[std::string(member.key())] = AsReference(member);
        }
        return object;
    }
    }
    return nullptr;
}

std::optional<std::string> ReadByReference(std::string_view text) {
    try {
        return Reference::parse(text).dump();
    } catch (const Reference::exception&) {
        return std::nullopt;
    }
}

TEST(JsonDocument, ReadsAndRefusesWhatTheStandardDoes) {
    using namespace std::string_literals;
    std::string manyMembers = "{";
    for (int i = 0; i < 40; ++i) {
        manyMembers += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
    }
    manyMembers.back() = '}';
    const std::vector<std::string> texts = {
        // Structure and white space.
        "",
        " ",
        "{}",
        "[]",
        " [ 1 , 2 ] ",
        "\t\r\n{}\n",
        "[1,]",
        "[,1]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "[1 2]",
        "[1] x",
        "[",
        "{\"a\":",
        "[true,false,null]",
        "tru",
        "nul",
        "True",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        "[\0]"s,
        "[1]\0junk"s,
        "\0"s,
        "{\"a\":{\"b\":[{}, [], {\"c\":null}]}}",
        // Numbers.
        "0",
        "-0",
        "01",
        "-",
        "-a",
        "1.",
        ".5",
        "+1",
        "1e5",
        "1E+5",
        "1e-5",
        "1e",
        "1.5e",
        "-1.5e300",
        "0.1",
        "1e999",
        "-1e999",
        "1e-400",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        // Nineteen digits and twenty, either side of what is summed as it is read.
        "9999999999999999999",
        "10000000000000000000",
        "-999999999999999999",
        "-9999999999999999999",
        "[-1,0,-0,7,00]",
        "123456789012345678901234567890",
        "9007199254740993",
        "[1.0,2.50,3e2]",
        // Escapes and surrogates.
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u00e9\u4E2D")",
        R"("\ud83d\ude00")",
        R"("\ud83d")",
        R"("\ude00")",
        R"("\ud83dx")",
        R"("\ud83d\u0041")",
        R"("\ud83d\ud83d")",
        R"("\u12")",
        R"("\u12g4")",
        R"("\x")",
        R"("\u0000")",
        "\"a\nb\"",
        "\"a\0b\"",
        "\"\x7f\"",
        "\"\\",
        "\"abc",
        // UTF-8: well-formed, overlong, an encoded surrogate, past U+10FFFF, cut short, a stray continuation.
        "\"\xc3\xa9\"",
        "\"\xf0\x9f\x98\x80\"",
        "\"\xc0\xaf\"",
        "\"\xe0\x80\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe2\x82\"",
        "\"\x80\"",
        "\"\xff\"",
        "\"x\xc3\xa9\\n\xe2\x82\xac\"",
        // A key given twice keeps its first place and its last value, escaped or not, in a small object or a large.
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1},"b":2,"a":{"y":2},"a":[3]})",
        R"({"\u0061":1,"a":2})",
        R"({"unitId":1,"userId":2,"":3,"unitId":4,"":5,"userId":6,"unitId":7,"unitIe":8})",
        manyMembers,
    };
    for (const std::string& text : texts) {
        JsonDocument document;
        const bool read = document.Parse(text);
        const auto expected = ReadByReference(text);
        ASSERT_EQ(read, expected.has_value()) << text;
        if (read) {
            EXPECT_EQ(AsReference(document.root()).dump(), *expected) << text;
        }
    }
}

TEST(JsonDocument, SaysWhyItRefuses) {
    using Why = JsonDocument::Refusal::Why;
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const auto& [text, why, byte] : std::vector<std::tuple<std::string, Why, size_t>>{
             {nested(JsonDocument::kDeepest), Why::None, 0},
             {nested(JsonDocument::kDeepest + 1), Why::TooDeep, JsonDocument::kDeepest + 1},
             {std::string(100000, '['), Why::TooDeep, JsonDocument::kDeepest + 1},
             {"[1, 2e400]", Why::OutOfRange, 10},
             {"[1, x]", Why::NotJson, 5},
         }) {
        JsonDocument document;
        EXPECT_EQ(document.Parse(text), why == Why::None) << text.substr(0, 20);
        EXPECT_EQ(document.refusal().why, why) << text.substr(0, 20);
        EXPECT_EQ(document.refusal().byte, byte) << text.substr(0, 20);
    }
}

TEST(JsonDocument, KeepsItsTextsWhenMoved) {
    JsonDocument document;
    ASSERT_TRUE(document.Parse(R"(["plain", "esc\naped", {"k\u00e9y": "v"}])"));
    const JsonDocument moved = std::move(document);
    std::vector<std::string> seen;
    for (const auto element : moved.root().children()) {
        seen.emplace_back(element.isText() ? element.text() : (*element.children().begin()).key());
    }
    EXPECT_THAT(seen, testing::ElementsAre("plain", "esc\naped", "k\u00e9y"));
}

TEST(JsonDocument, ReadsItsOwnTextWhateverTheDocumentsBeforeItOnTheThreadLeftBehind) {
    // Long escaped texts, so that each document needs room for texts undone, and the storage it leaves is large.
    const auto escaped = [](char letter, size_t count) {
        return "[\"" + std::string(count, letter) + "\\n\", " + std::to_string(count) + "]";
    };
    const auto read = [](const JsonDocument& document) { return AsReference(document.root()).dump(); };
    const std::string small = escaped('a', 100);
    const std::string large = escaped('b', 200000);
    const std::string larger = escaped('c', 300000);
    {
        JsonDocument first;
        ASSERT_TRUE(first.Parse(large));
    }
    // One takes what the last left, one made while it is held makes its own, and a text longer than what was kept
    // is given room of its own.
    JsonDocument taking;
    ASSERT_TRUE(taking.Parse(small));
    JsonDocument alongside;
    ASSERT_TRUE(alongside.Parse(larger));
    EXPECT_EQ(read(taking), *ReadByReference(small));
    EXPECT_EQ(read(alongside), *ReadByReference(larger));
    // A document moved from parses anew, and the one moved into keeps its texts after the other has ended.
    JsonDocument moved = std::move(taking);
    ASSERT_TRUE(taking.Parse(large));
    EXPECT_EQ(read(taking), *ReadByReference(large));
    {
        JsonDocument ending = std::move(alongside);
    }
    ASSERT_TRUE(alongside.Parse(small));
    EXPECT_EQ(read(alongside), *ReadByReference(small));
    EXPECT_EQ(read(moved), *ReadByReference(small));
    EXPECT_EQ(read(taking), *ReadByReference(large));
}

struct Member {
    std::string name;
    int64_t count = 0;
    std::vector<int> marks;
    RECORD(Member);
};
struct Holder {
    Member member;
    std::string label;
    RECORD(Holder);
};
struct Roster {
    std::vector<Member> members;
    RECORD(Roster);
};
SCHEMA(Member, FIELDS(name, count, marks));
SCHEMA(Holder, FIELDS(member, label));
SCHEMA(Roster, FIELDS(members));

TEST(Json, ReadsEachRecordOfAListByItsOwnKeysInWhateverOrder) {
    const auto roster = FromJson<Roster>(R"({"members":[
        {"name":"x","count":1},
        {"name":"y","count":2},
        {"count":3,"name":"z"},
        {"odd":0,"name":"w","marks":[4]},
        {"odd":0,"count":5},
        {"name":"v"}]})");
    std::vector<std::tuple<std::string, int64_t, std::vector<int>>> read;
    for (const Member& member : roster.members) {
        read.emplace_back(member.name, member.count, member.marks);
    }
    using Row = std::tuple<std::string, int64_t, std::vector<int>>;
    EXPECT_THAT(read, testing::ElementsAre(Row{"x", 1, {}}, Row{"y", 2, {}}, Row{"z", 3, {}}, Row{"w", 0, {4}},
                                           Row{"", 5, {}}, Row{"v", 0, {}}));
    // Room for the six is made once, ahead of them, not grown as they come.
    EXPECT_EQ(roster.members.capacity(), 6u);
    // A key unknown in a later record is refused as in the first.
    for (const char* text :
         {R"({"members":[{"name":"x"},{"name":"y","odd":1}]})", R"({"members":[{"odd":1},{"name":"y"},{"odd":1}]})"}) {
        EXPECT_THROW(FromJson<Roster>(text, JsonOptions{.strict = true}), JsonError) << text;
    }
}

TEST(Json, ReadsADuplicatedKeyAsItsLastValueAlone) {
    const auto holder =
        FromJson<Holder>(R"({"member":{"name":"first","count":3},"label":7,"member":{"marks":[1,2]},"label":1.5e3})");
    EXPECT_EQ(holder.member.name, "");
    EXPECT_EQ(holder.member.count, 0);
    EXPECT_THAT(holder.member.marks, testing::ElementsAre(1, 2));
    EXPECT_EQ(holder.label, "1500.0");
}

TEST(Json, ChangesNothingWhenTheTextIsNotJson) {
    Holder holder;
    holder.label = "kept";
    EXPECT_THROW(FromJson(R"({"label":"changed","member":{"count":1e999}})", holder), JsonError);
    EXPECT_THROW(FromJson(R"({"label":"changed",})", holder), JsonError);
    EXPECT_EQ(holder.label, "kept");
}

} // namespace
} // namespace drevan

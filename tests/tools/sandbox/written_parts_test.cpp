/*
 * Checks how JSON kept as ready text gets back into a document. Hold takes the text and returns a
 * string to place in the document, and Write prints the document with that string replaced by the
 * text, as often as it occurs. AppendJsonString is held to the same quoting as the document's own
 * dump.
 */
#include "sandbox/core/written_parts.h"

#include <gtest/gtest.h>

namespace drevan::sandbox {
namespace {

TEST(WrittenParts, EachStandInLeftInTheDocumentIsWrittenAsItsPartAndNoOtherTextIs) {
    WrittenParts parts;
    const Json rows = parts.Hold(R"([{"name":"Wren","place":1}])");
    parts.Hold("[3]"); // one that a patch took out
    const Json nested = parts.Hold(R"({"x":"y"})");
    std::string lookalike = rows.get<std::string>();
    lookalike.back() = '9';
    const Json document = {{"users", rows},
                           {"more", {{"nested", nested}, {"again", rows}}},
                           {"name", lookalike},
                           {"plain", "\u0001part-0"},
                           {"count", 2}};
    EXPECT_EQ(parts.Write(document), R"({"count":2,"more":{"again":[{"name":"Wren","place":1}],"nested":{"x":"y"}},)"
                                     R"("name":)" +
                                         Json(lookalike).dump() +
                                         R"(,"plain":"\u0001part-0","users":[{"name":"Wren","place":1}]})");
    EXPECT_EQ(WrittenParts().Write(document), document.dump());
}

TEST(WrittenParts, ANameIsWrittenAsTheDocumentWritesItWhateverItHolds) {
    const std::string names[] = {"Wren",     "Ysolde II", "",       "say \"hi\"", "back\\slash", "tab\there",
                                 "\x01\x1f", "del\x7f",   "Éloïse", "名前",       "slash/ok"};
    for (const std::string& name : names) {
        std::string written = "[";
        AppendJsonString(written, name);
        EXPECT_EQ(written, "[" + Json(name).dump()) << name;
    }
    // What is not UTF-8 is refused, as the document refuses it.
    std::string out;
    EXPECT_ANY_THROW(AppendJsonString(out, "bad\xff"));
}

} // namespace
} // namespace drevan::sandbox

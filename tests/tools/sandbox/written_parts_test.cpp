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

} // namespace
} // namespace drevan::sandbox

/*
 * Times the reading of one large generated answer in three ways: parsed by JsonDocument, parsed by
 * nlohmann's ordered_json, and read into its typed structure by FromJson. All three take the same
 * text and report bytes per second, so their rates can be compared directly.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/json_document.h"
#include "invasion/rankings/ranking_calls.h"

namespace drevan {
namespace {

/// The answer that the invasion's ranking reads with a thousand rivals in each of its four kinds: about 420 KB.
const std::string& RankingAnswer() {
    // Built on the first call and kept; callers fetch it before their loop, so building it is
    // never timed.
    static const std::string text = [] {
        Response_invasion_ranking answer;
        answer.invasionName = "The Ember Front";
        for (const auto kind : EnumValues<InvasionPointRankingType>()) {
            InvResRanking& ranking = answer.topRanking.emplace_back();
            ranking.rankType = kind;
            for (int place = 1; place <= 1001; ++place) {
                InvResRankingUser& user = ranking.users.emplace_back();
                user.userId = 100000 + place;
                // The quotes have to be escaped in JSON and the last letter is not ASCII, so each
                // name takes a reader off its plainest path.
                user.name = "Rival \"" + std::to_string(place) + "\" \u00e9";
                user.unitId = 1000 + place % 97;
                user.forceNumber = place % 7;
                user.forceType = InvasionSide(place % 2 + 1);
                user.place = place;
                // Falls by 37 a place, from 4,999,963 to 4,962,963 at place 1001, so it stays
                // positive for the unsigned cast.
                user.point = uint64_t(5000000 - place * 37);
            }
        }
        return ToJson(answer);
    }();
    return text;
}

void JsonParse(benchmark::State& state, bool ours) {
    const std::string& text = RankingAnswer();
    for (auto _ : state) {
        if (ours) {
            // A new document in each pass keeps memory from being reused between passes; its
            // destruction is timed too.
            JsonDocument document;
            benchmark::DoNotOptimize(document.Parse(text));
        } else {
            benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(JsonParse, Document, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonParse, Library, false)->Unit(benchmark::kMillisecond);

void JsonReadRanking(benchmark::State& state) {
    const std::string& text = RankingAnswer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FromJson<Response_invasion_ranking>(text));
    }
    state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}
BENCHMARK(JsonReadRanking)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drevan

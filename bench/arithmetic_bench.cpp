// The developers' arithmetic benchmarks, run one by one with their own report beside each timing. A release build has
// none of them.

#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS
#include "devtools/test_performance.h"

#include <benchmark/benchmark.h>

namespace drevan {
namespace {

void Arithmetic(benchmark::State& state) {
    const auto type = TestPerformance::Type(state.range(0));
    TestPerformance test;
    std::string report;
    for (auto _ : state) {
        report = test.Measure(type);
        benchmark::DoNotOptimize(report);
    }
    state.SetLabel(report);
}
BENCHMARK(Arithmetic)->DenseRange(1, 16)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drevan
#endif

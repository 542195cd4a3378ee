// The flexible ACN engine on representative gears of the built-in library: a single wheel (S-50),
// a dual (D-100), a dual tandem of a four-gear aircraft (B747-400), a six-wheel bogie
// (B777-300 ER) and the twelve-wheel gear of the C-5, each in ACN mode with its default response
// grid, four subgrade categories per run.
#include <benchmark/benchmark.h>

#include <string>

#include "BuiltinAircraft.h"

namespace dunaro {
namespace {

// The ACN-mode input of a built-in aircraft, as selecting it sets up the current aircraft.
FlexibleInput inputOf(const std::string& name) {
    const AnalysisAircraft a = builtinAircraft(name);
    return flexibleInputOf(a, settingsFromRecord(a.record));
}

void BM_FlexibleAcn(benchmark::State& state, const char* name) {
    const FlexibleInput in = inputOf(name);
    NoRunControl control;
    FlexibleResult r;
    for (auto _ : state) {
        r = computeFlexible(in, control);
        benchmark::DoNotOptimize(r);
    }
    state.counters["grid"] = r.gear.ngx * r.gear.ngy;
    state.counters["ACN_D"] = r.run.ACNValue[1];
    state.counters["ACN_A"] = r.run.ACNValue[4];
}

BENCHMARK_CAPTURE(BM_FlexibleAcn, S-50, "S-50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlexibleAcn, D-100, "D-100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlexibleAcn, B747-400, "B747-400")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlexibleAcn, B777-300 ER, "B777-300 ER")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FlexibleAcn, C-5, "C-5")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunaro

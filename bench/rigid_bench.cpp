// Time of one rigid ACN run (four subgrade categories) for representative gears of the built-in
// library: single wheel, dual, dual tandem on four main gears, six-wheel and the twelve-wheel
// military gear.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "BuiltinAircraft.h"

namespace dunaro {
namespace {

// The run's input for a built-in aircraft as selecting it in ACN mode gives.
RigidAcnInput builtinGear(std::string_view name) {
    const AnalysisAircraft a = builtinAircraft(std::string(name));
    return rigidInputOf(a, settingsFromRecord(a.record));
}

void rigidAcn(benchmark::State& state, std::string_view name) {
    const RigidAcnInput in = builtinGear(name);
    NoRunControl control;
    RigidAcnResult r;
    for (auto _ : state) {
        r = ComputeRigidACN(in, control);
        benchmark::DoNotOptimize(r);
    }
    for (int s = 1; s <= kCategories; ++s)
        state.counters[std::string("ACN ") + "DCBA"[s - 1]] = r.categories[s].ACN;
}

BENCHMARK_CAPTURE(rigidAcn, S_50, "S-50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rigidAcn, D_100, "D-100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rigidAcn, B747_400, "B747-400")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rigidAcn, B777_300_ER, "B777-300 ER")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rigidAcn, C_5, "C-5")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunaro

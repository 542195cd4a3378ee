// Time of the strength analysis: the check of one aircraft against one code with its two maximum
// allowable weights (the rating at the record's weight and the root searches on the engine: the
// ACN against a PCN, the ACR against a PCR), and the fleet table of the whole built-in library
// against one code on one core and on all cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BuiltinAircraft.h"
#include "engine/strength/FleetCheck.h"

namespace dunaro {
namespace {

StrengthCode codeOf(const char* text) { return *parseStrengthCode(text).code; }

void oneCheck(benchmark::State& state, const char* name, const char* code) {
    const AnalysisAircraft aircraft = builtinAircraft(name);
    const AnalysisSettings settings = acnSettings(aircraft.record, false);
    const StrengthCode c = codeOf(code);
    NoRunControl control;
    AircraftCheck check;
    for (auto _ : state) {
        check = checkAircraft(aircraft, settings, c, aircraft.record.GrossWeight, control);
        benchmark::DoNotOptimize(check);
    }
    state.counters[std::string(ratingName(ratingOf(c)))] = check.rating;
    state.counters["max weight (lb)"] = check.allowable->atPcn.weightLb;
    state.counters["evaluations"] = check.allowable->atPcn.evaluations + check.allowable->atOverloadLimit.evaluations;
}

BENCHMARK_CAPTURE(oneCheck, B737_800_flexible, "B737-800", "80/F/B/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B747_400_flexible, "B747-400", "80/F/B/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B747_400_rigid, "B747-400", "60/R/C/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B777_300_ER_rigid, "B777-300 ER", "60/R/C/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B737_800_PCR_flexible, "B737-800", "PCR 760/F/B/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B747_400_PCR_rigid, "B747-400", "PCR 580/R/C/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B777_300_ER_PCR_flexible, "B777-300 ER", "PCR 760/F/B/W/T")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneCheck, B777_300_ER_PCR_rigid, "B777-300 ER", "PCR 580/R/C/W/T")->Unit(benchmark::kMillisecond);

// range(0): threads, 0 = one per core.
void fleetTable(benchmark::State& state, const char* code) {
    const StrengthCode c = codeOf(code);
    const std::vector<int> records = libraryRecords(builtinLibrary());
    BatchRun run;
    run.parallel.threads = static_cast<unsigned>(state.range(0));
    size_t failed = 0;
    for (auto _ : state) {
        const std::vector<FleetRow> rows = checkFleet(builtinLibrary(), records, c, false, run);
        failed = static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](const FleetRow& r) { return !r.check; }));
        benchmark::DoNotOptimize(rows);
    }
    state.counters["aircraft"] = static_cast<double>(records.size());
    state.counters["failed"] = static_cast<double>(failed);
}

BENCHMARK_CAPTURE(fleetTable, flexible, "80/F/B/W/T")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(fleetTable, rigid, "60/R/C/W/T")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(fleetTable, PCR_flexible, "PCR 760/F/B/W/T")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(fleetTable, PCR_rigid, "PCR 580/R/C/W/T")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dunaro

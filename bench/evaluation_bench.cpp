// Time of a pavement evaluation: a mix of twenty airliners of the built-in library on a flexible
// and on a rigid pavement, for a PCN and for a PCR, each row's damage, its maximum allowable
// weight and its ratings (ACNs or ACRs) at its weight and there included, on one thread and on all
// (the rows as tasks of a batch plan). The PCR's structures are fixed, so that the layered
// elastic solutions of each row are built once for its depth and every contact radius its
// weights give.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BuiltinAircraft.h"
#include "engine/evaluation/Evaluation.h"

namespace dunaro {
namespace {

struct MixRow {
    const char* name;
    double annualDepartures;
};

// A busy airport's airliners, from regional twins to the A380's body and wing legs.
constexpr MixRow kMix[] = {
    {"A319-100 std", 4000},      {"A320-200 Twin std", 9000}, {"A321-200 std", 5000},  {"B717-200 HGW", 1500},
    {"B737-800", 8000},          {"B737-900 ER", 3000},       {"MD83", 1200},          {"B757-200", 1500},
    {"B767-300 ER", 1200},       {"A300-600 STD", 600},       {"A330-300 std", 1500},  {"A340-300 std", 500},
    {"B787-9", 1200},            {"B777-200 ER", 900},        {"B777-300 ER", 1000},   {"MD11ER", 300},
    {"DC10-30/40", 200},         {"B747-400", 400},           {"A380-800 Basic1 Body", 300},
    {"A380-800 Basic1 Wing", 300},
};

EvaluationInput mixOn(const EvaluatedPavement& pavement) {
    EvaluationInput in;
    in.pavement = pavement;
    for (const MixRow& m : kMix) {
        TrafficRow row;
        row.record = builtinAircraft(m.name).record;
        row.grossWeight = row.record.GrossWeight;
        row.annualDepartures = m.annualDepartures;
        row.annualGrowthPct = 2;
        in.traffic.push_back(row);
    }
    return in;
}

void evaluation(benchmark::State& state, EvaluatedPavement pavement) {
    const EvaluationInput in = mixOn(pavement);
    NoRunControl control;
    PavementEvaluation e;
    const ParallelOptions parallel{static_cast<unsigned>(state.range(0)), {}};
    for (auto _ : state) {
        e = evaluatePavement(in, control, {}, parallel);
        benchmark::DoNotOptimize(e);
    }
    state.counters["aircraft"] = static_cast<double>(in.traffic.size());
    state.counters["CDF"] = e.cdf;
    state.counters[std::string(methodName(e.method))] = e.value;
    state.counters["critical row"] = static_cast<double>(e.criticalRow + 1);
}

// range(0): threads, 1 or 0 = one per usable processor (the rows as tasks of a batch plan).
BENCHMARK_CAPTURE(evaluation, flexible, EvaluatedPavement{FlexiblePcnPavement{42, 8}})
    ->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluation, rigid, EvaluatedPavement{RigidPcnPavement{17, 200, 700}})
    ->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// A runway of asphalt on a crushed-aggregate base and a subbase on a subgrade of category C, and
// a slab on a cement-treated base on the same subgrade.
const PcrStructure kFlexibleStructure{{{100, 1379, 0.35}, {250, 500, 0.35}, {650, 250, 0.35}}, 90, 0.35};
const PcrStructure kRigidStructure{{{420, 27579, 0.15}, {200, 2000, 0.2}}, 90, 0.4};

BENCHMARK_CAPTURE(evaluation, pcr_flexible, EvaluatedPavement{FlexiblePcrPavement{kFlexibleStructure}})
    ->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(evaluation, pcr_rigid, EvaluatedPavement{RigidPcrPavement{kRigidStructure, 5.0}})
    ->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunaro

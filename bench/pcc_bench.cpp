// Concrete slab thickness design at k = 200 pci, 650 psi, 10,000 coverages: standard gears by the
// table method and edited gears by the general method.
//
// The gears are the built-in aircraft selected in the Pavement Thickness mode, with the tire
// pressure derived from the contact area as the thickness command does.
#include <benchmark/benchmark.h>

#include <string>

#include "BuiltinAircraft.h"
#include "engine/aircraft/DerivedQuantities.h"
#include "engine/core/NumberFormat.h"

namespace {

using namespace dunaro;

// The design input of a built-in aircraft in thickness mode; edited: its last wheel moved 2 in
// outward, an asymmetric gear for the general method.
PccDesignInput designInput(const std::string& name, bool edited = false) {
    AnalysisAircraft a = builtinAircraft(name, false);
    if (edited) {
        a.gear.WheelY[a.gear.NWheels] += 2;
        updateGearGeometry(a.gear, a.record, false);  // the gear's symmetry follows the edit
        a.gearEdited = true;
    }
    AnalysisSettings settings = settingsFromRecord(a.record);
    settings.DesignK = 200;
    settings.ConcreteStrength = 650;
    settings.Coverages = 10000;
    return slabInputOf(a, settings);
}

void runDesign(benchmark::State& state, const PccDesignInput& in) {
    NoRunControl run;
    const double thickness = DesignPCCThickness(in, run).thickness;
    for (auto _ : state) {
        PccDesignResult r = DesignPCCThickness(in, run);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(std::string(in.record.ACName) + (in.GearEdited ? " edited" : "") + ", h = " +
                   formatNumber(thickness, "0.00") + " in");
}

void BM_TableB737_800(benchmark::State& s) { runDesign(s, designInput("B737-800")); }
void BM_TableB747_400(benchmark::State& s) { runDesign(s, designInput("B747-400")); }
void BM_TableB777_300ER(benchmark::State& s) { runDesign(s, designInput("B777-300 ER")); }
void BM_GeneralB747_400(benchmark::State& s) { runDesign(s, designInput("B747-400", true)); }
void BM_GeneralB777_300ER(benchmark::State& s) { runDesign(s, designInput("B777-300 ER", true)); }

BENCHMARK(BM_TableB737_800)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TableB747_400)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TableB777_300ER)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GeneralB747_400)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GeneralB777_300ER)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

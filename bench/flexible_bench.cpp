// The flexible ACN engine on representative gears of the built-in library: a single wheel (S-50),
// a dual (D-100), a dual tandem of a four-gear aircraft (B747-400), a six-wheel bogie
// (B777-300 ER) and the twelve-wheel gear of the C-5, each in ACN mode with its default response
// grid, four subgrade categories per run.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "flexible/FlexibleAcn.h"
#include "library/BuiltinLibrary.h"
#include "state/GearGeometry.h"

namespace dunaro {
namespace {

// The ACN-mode input of a built-in aircraft, as selecting it would set up the current aircraft.
FlexibleInput inputOf(const std::string& name) {
    static const AircraftLibrary lib = [] {
        AircraftLibrary l;
        buildInternalLibrary(l);
        return l;
    }();
    for (int i = 1; i <= lib.LibCount; ++i) {
        const AircraftRecord& r = lib[i];
        if (r.ACName != name) continue;
        FlexibleInput in;
        in.ACName = r.ACName;
        in.GrossWeight = r.GrossWeight;
        in.PctGWMainGears = r.PctGWMainGears[1];
        in.NMainGears = r.NMainGears;
        in.TirePressure = r.TirePressure;
        in.NWheels = r.NTires;
        for (int k = 1; k <= r.NTires; ++k) {
            in.WheelX[k] = r.TY[k];
            in.WheelY[k] = r.TX[k];
        }
        in.Coverages = r.Coverages;

        GearGeometryInput g;
        g.xs = in.WheelX;
        g.ys = in.WheelY;
        g.n = in.NWheels;
        g.loading = {true, in.GrossWeight, in.PctGWMainGears, in.NMainGears, in.NWheels, in.TirePressure, 0};
        g.RecordGridNX = r.GridNX;
        g.RecordGridNY = r.GridNY;
        const GearGeometry geo = ComputeGearGeometry(g);
        if (!geo.ok()) throw std::runtime_error(name + ": " + geo.fault);
        in.GridXOrigin = geo.GridXOrigin, in.GridXMax = geo.GridXMax, in.GridNX = geo.GridNX;
        in.GridYOrigin = geo.GridYOrigin, in.GridYMax = geo.GridYMax, in.GridNY = geo.GridNY;
        return in;
    }
    throw std::runtime_error("no built-in aircraft " + name);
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

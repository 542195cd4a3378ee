// Concrete slab thickness design at k = 200 pci, 650 psi, 10,000 coverages: standard gears by the
// table method and edited gears by the general method.
//
// Gears from the built-in aircraft data, tires placed by their gear-letter rules: "D" at
// (-TT/2, 0), (TT/2, 0); "J" (four dual-tandem main gears) at (-TT/2, 0), (TT/2, 0), (-TT/2, B),
// (TT/2, B); "N" at (-TT/2, -B1), (TT/2, -B1), (-TT/2, 0), (TT/2, 0), (-TT/2, B2), (TT/2, B2).
// Percent on the main gears = main gears x thickness fraction x 100; contact area = thickness
// fraction x gross weight / tire pressure / tires per gear, and the design's tire pressure is
// derived back from that area as the thickness command does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rigid/PccDesign.h"
#include "state/NumberFormat.h"

namespace {

using namespace dunaro;

struct Gear {
    const char* name;
    double grossWeight, thicknessFraction, tirePressure;
    const char* letter;
    double mainGears;
    float tt, b;
    std::vector<double> tx, ty;  // lateral, longitudinal
};

const Gear kB737_800 = {"B737-800", 174900, 0.475, 204.5, "D", 2, 34, 0, {-17, 17}, {0, 0}};
const Gear kB747_400 = {"B747-400", 877000, 0.2375, 200, "J", 4, 44, 58, {-22, 22, -22, 22}, {0, 0, 58, 58}};
const Gear kB777_300ER = {"B777-300 ER", 777000, 0.475, 221, "N", 2, 55, 0,
                          {-27.5, 27.5, -27.5, 27.5, -27.5, 27.5}, {-58, -58, 0, 0, 57.2, 57.2}};

PccDesignInput designInput(const Gear& g) {
    PccDesignInput in;
    in.DesignK = 200;
    in.ConcreteStrength = 650;
    in.Coverages = 10000;
    in.GrossWeight = toSingle(g.grossWeight);
    in.NMainGears = g.mainGears;
    in.PctGWMainGears = toSingle(g.mainGears * g.thicknessFraction * 100);
    in.NWheels = static_cast<int>(g.tx.size());
    const double contactArea = g.thicknessFraction * g.grossWeight / g.tirePressure / in.NWheels;
    in.TirePressure = in.PctGWMainGears * in.GrossWeight / in.NWheels / in.NMainGears / contactArea / 100;
    AircraftRecord& r = in.record;
    r.ACName = g.name;
    r.NTires = in.NWheels;
    r.GearIDLetter = g.letter;
    r.TT = g.tt;
    r.B = g.b;
    for (size_t k = 1; k <= g.tx.size(); ++k) {
        r.TX[k] = toSingle(g.tx[k - 1]);
        r.TY[k] = toSingle(g.ty[k - 1]);
        in.WheelY[k] = r.TX[k];
        in.WheelX[k] = r.TY[k];
    }
    in.groupName = "Boeing";
    in.GearSymmetry = 1;  // all three are symmetric about both axes
    return in;
}

// The same gear with its last wheel moved 2 in outward: asymmetric, so the general method.
PccDesignInput editedInput(const Gear& g) {
    PccDesignInput in = designInput(g);
    in.WheelY[static_cast<size_t>(in.NWheels)] += 2;
    in.GearEdited = true;
    in.GearSymmetry = 4;
    return in;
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

void BM_TableB737_800(benchmark::State& s) { runDesign(s, designInput(kB737_800)); }
void BM_TableB747_400(benchmark::State& s) { runDesign(s, designInput(kB747_400)); }
void BM_TableB777_300ER(benchmark::State& s) { runDesign(s, designInput(kB777_300ER)); }
void BM_GeneralB747_400(benchmark::State& s) { runDesign(s, editedInput(kB747_400)); }
void BM_GeneralB777_300ER(benchmark::State& s) { runDesign(s, editedInput(kB777_300ER)); }

BENCHMARK(BM_TableB737_800)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TableB747_400)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TableB777_300ER)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GeneralB747_400)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GeneralB777_300ER)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

#pragma once
// Gears and a scripted run control shared by the flexible engine and report tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/flexible/FlexibleAcn.h"

namespace dunaro::flextest {

constexpr double kLbPerKg = 2.2046225;
constexpr double kPsiPerMPa = 145.0377438;

// One tire at (0, 0) carrying the whole mass, on one main gear; both grid counts 0 (fallback grid).
inline FlexibleInput singleWheel(double massKg, double pressureMPa) {
    FlexibleInput in;
    in.ACName = "Single wheel";
    in.GrossWeight = massKg * kLbPerKg;
    in.PctGWMainGears = 100;
    in.NMainGears = 1;
    in.TirePressure = pressureMPa * kPsiPerMPa;
    in.NWheels = 1;
    return in;
}

// The generic dual gear D-100: 100,000 lb, 95 % on two main gears, 140 psi, dual spacing 23 in,
// with the default response grid of its geometry (one quadrant: lateral -11.5..0, 9 x 9 points).
inline FlexibleInput dualGear() {
    FlexibleInput in;
    in.ACName = "D-100";
    in.GrossWeight = 100000;
    in.PctGWMainGears = 95;
    in.NMainGears = 2;
    in.TirePressure = 140;
    in.NWheels = 2;
    in.WheelY[1] = -11.5;
    in.WheelY[2] = 11.5;
    in.GridXOrigin = 0, in.GridXMax = 0, in.GridNX = 9;
    in.GridYOrigin = -11.5, in.GridYMax = 0, in.GridNY = 9;
    return in;
}

// The categories a run computed, in order.
inline std::vector<int> computedCategories(const FlexibleResult& r) {
    std::vector<int> computed;
    for (int i = 1; i <= kCategories; ++i)
        if (r.categoryEnd[i] == FlexCategoryEnd::Computed) computed.push_back(i);
    return computed;
}
inline const std::vector<int> kAllCategories{1, 2, 3, 4};

// Records what the engine shows and asks; a stop click arrives with the events that run once the
// given number of progress texts has been shown (0: never).
struct ScriptedControl : RunControl {
    explicit ScriptedControl(size_t stopAtText = 0) : stopAtText(stopAtText) {}
    size_t stopAtText;
    bool stopFlag = false, stopDelivered = false;
    int yields = 0, acknowledged = 0;
    std::vector<std::string> texts;

    void yield() override {
        ++yields;
        if (stopAtText > 0 && !stopDelivered && texts.size() >= stopAtText) stopFlag = stopDelivered = true;
    }
    bool stopRequested() override { return stopFlag; }
    void acknowledgeStop() override {
        stopFlag = false;
        ++acknowledged;
    }
    bool stillRunning() override { return true; }
    void setProgressText(std::string_view text) override { texts.emplace_back(text); }
    void appendProgressText(std::string_view) override {}
};

}  // namespace dunaro::flextest

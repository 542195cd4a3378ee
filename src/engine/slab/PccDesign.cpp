#include "engine/slab/PccDesign.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/ComputationError.h"
#include "engine/slab/InfluenceTable.h"
#include "engine/flexible/Alpha.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {
namespace {

constexpr const char* kSource = "DesignPCCThickness";
constexpr double kFirstTrial = 12;      // in
constexpr double kTrialStep = 4;        // in
// The allowable stress is met long before this in any real case; a case whose stress never falls
// to it (for example an edge stress that is not a number) ends with an error instead of a hang.
constexpr int kMaxTrials = 100;         // 12 .. 408 in
constexpr double kBisectionTolerance = 0.01;  // in

bool isStandardLetter(const std::string& l) {
    for (const char* s : {"B", "A", "D", "Y", "E", "F", "H", "J", "X"}) {
        if (l == s) return true;
    }
    return false;
}

// Largest |v(i) - v(j)| over the six pairs of wheels 1..4, the first of equal values kept; when
// all four values are equal the first pair (1, 2) is the widest.
struct PairSpread {
    double spread = 0;
    int i = 1, j = 2;
};

PairSpread largestPairSpread(const OneBased<double, kMaxWheels>& v) {
    PairSpread best;
    for (int i = 1; i <= 3; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            const double d = std::abs(v[static_cast<size_t>(i)] - v[static_cast<size_t>(j)]);
            if (d > best.spread) best = {d, i, j};
        }
    }
    return best;
}

// Largest minus smallest of v(1..n): the extent of the gear along one axis, whatever the order in
// which its wheels are listed.
double extent(const OneBased<double, kMaxWheels>& v, int n) {
    double lo = v[1], hi = v[1];
    for (size_t k = 2; k <= static_cast<size_t>(n); ++k) {
        lo = std::min(lo, v[k]);
        hi = std::max(hi, v[k]);
    }
    return hi - lo;
}

// The influence table reaches 8 radii of relative stiffness along the edge and into the slab, and
// beyond it the method counts no influence at all: a tire print longer than that at the thickness
// found lies partly beyond the table, and the stress says nothing about the slab (a gear of 7E9 lb
// "needed" 0.8 in, one of 1E12 lb 3.14 in, a print of 10,000 in^2 0.01 in). Such a design has no
// answer. area: the contact area of one tire, in^2.
[[noreturn]] void throwStressStaysAbove(double h) {
    throw ComputationError(kErrOverflow, kSource,
                           "The edge stress stays above the allowable stress up to a slab thickness of " + formatNumber(h, "0") +
                               " in.");
}

void requirePrintWithinTable(double h, double k, double area) {
    const double l = radiusOfRelativeStiffness(h, k);
    const double reach = influenceTable().W[kInfluenceGridSize] * l;
    const double length = 2 * std::sqrt(kPrintLengthRatio * area / kEdgePi);  // the print's length
    if (std::isfinite(length) && length <= reach) return;
    throw ComputationError(kErrInvalidCall, kSource,
                           "The design has no answer for this gear: at the slab thickness of " + formatNumber(h, "#,##0.00") +
                               " in it reached, a tire print " + formatNumber(length, "#,##0.0") +
                               " in long is longer than the influence table reaches (8 radii of relative stiffness, " +
                               formatNumber(reach, "#,##0.0") + " in).");
}

}  // namespace

void GearRecordWrites::applyTo(AircraftRecord& r) const {
    if (GearIDLetter) r.GearIDLetter = *GearIDLetter;
    if (TT) r.TT = *TT;
    if (B) r.B = *B;
    for (const auto& [k, v] : TX) r.TX.at(static_cast<size_t>(k)) = v;
    for (const auto& [k, v] : TY) r.TY.at(static_cast<size_t>(k)) = v;
}

bool GearDiffersFromRecord(const PccDesignInput& in) {
    const AircraftRecord& r = in.record;
    if (in.NWheels != r.NTires) return true;
    for (size_t i = 1; i <= static_cast<size_t>(in.NWheels) && i <= kTiresPerRecord; ++i) {
        if (toSingle(in.WheelX[i]) != r.TY[i] || toSingle(in.WheelY[i]) != r.TX[i]) return true;
    }
    return false;
}

GearClassification classifyGear(const PccDesignInput& in, bool gearEdited) {
    GearClassification out;
    const int sym = in.GearSymmetry;
    if ((sym == 2 || sym == 3 || sym == 4) && gearEdited) return out;  // general method
    if (isStandardLetter(in.record.GearIDLetter) && !in.externalGroup && !gearEdited) {
        out.UseTableMethod = true;
        return out;
    }

    const auto& x = in.WheelX;
    const auto& y = in.WheelY;
    GearRecordWrites& w = out.writes;
    if (in.NWheels == 2 && sym == 1) {
        const double dx = std::abs(x[2] - x[1]);
        const double dy = std::abs(y[2] - y[1]);
        if (dy > dx) {
            w.GearIDLetter = "D";  // dual
            w.TT = toSingle(dy);
        } else {
            w.GearIDLetter = "E";  // single tandem
            w.TY = {{2, toSingle(x[2])}, {1, toSingle(x[1])}};
        }
        out.UseTableMethod = true;
    } else {
        out.UseTableMethod = false;
    }

    if (in.NWheels == 6) {
        if (sym == 1) {
            // Three axles B apart and two wheels TT apart on each: B is half the length of the
            // gear and TT its width, taken over all six wheels so that the order in which they
            // are listed does not matter.
            const float b = toSingle(extent(x, 6) / 2);
            const float tt = toSingle(extent(y, 6));
            w.B = b;
            w.TT = tt;
            out.UseTableMethod = b > 2 && tt > 1;
            w.GearIDLetter = out.UseTableMethod ? "N" : "";  // dual tridem
        } else {
            out.UseTableMethod = false;
        }
    }

    if (in.NWheels == 4) {
        if (sym != 1) {
            out.UseTableMethod = false;
        } else {
            const float b = toSingle(largestPairSpread(x).spread);
            const PairSpread outer = largestPairSpread(y);
            const float tt = toSingle(outer.spread);
            w.B = b;
            w.TT = tt;
            if (b > 1 && tt > 1) {
                w.GearIDLetter = "F";  // dual tandem
                out.UseTableMethod = true;
            } else if (b != 0) {
                w.GearIDLetter = "";
                out.UseTableMethod = false;
            } else {
                // All four wheels in one lateral row: the widest pair is the outer pair, the
                // other two the inner pair.
                int inner[2] = {0, 0}, n = 0;
                for (int k = 1; k <= 4; ++k) {
                    if (k != outer.i && k != outer.j) inner[n++] = k;
                }
                const double si = std::abs(y[static_cast<size_t>(inner[0])] - y[static_cast<size_t>(inner[1])]);
                const double so = outer.spread;
                w.TX = {{3, toSingle(si / 2)}, {2, toSingle(-si / 2)}, {4, toSingle(so / 2)}};
                w.GearIDLetter = "Y";
                out.UseTableMethod = true;
            }
        }
    }
    return out;
}

void SetupPccLoadCase(double h, bool useTable, const PccDesignInput& in, const AircraftRecord& record,
                      PccLoadCase& c) {
    c.H = h;
    c.K = in.DesignK;
    c.PHIE = 0;
    c.P = in.TirePressure;
    c.EdgeOffset = 0;
    if (!useTable) {
        c.AngleCount = 1;
        return;
    }
    c.AngleCount = 2;
    if (in.NMainGears == 0) throw makeError(kErrDivisionByZero, "SetupPccLoadCase");
    c.G = in.PctGWMainGears * in.GrossWeight / 100 / in.NMainGears;  // one main gear

    auto set = [&c](double na, double nb, double nc, double nd, double la, double lb, double lc, double ld) {
        c.XNA = na, c.XNB = nb, c.XNC = nc, c.XND = nd;
        c.XLA = la, c.XLB = lb, c.XLC = lc, c.XLD = ld;
    };
    const std::string& l = record.GearIDLetter;
    const auto& tx = record.TX;
    const auto& ty = record.TY;
    // Spacings from the record's single-precision values, computed in single precision.
    if (l == "A" || l == "B") {
        set(1, 1, 1, 1, 0, 0, 0, 0);
    } else if (l == "D") {
        set(2, 1, 1, 1, record.TT, 0, 0, 0);
    } else if (l == "E") {
        set(1, 1, 2, 1, 0, 0, std::abs(ty[2] - ty[1]), 0);
    } else if (l == "F" || l == "H" || l == "J") {
        set(2, 1, 2, 1, record.TT, 0, record.B, 0);
    } else if (l == "N") {
        set(2, 1, 3, 1, record.TT, 0, record.B, 0);
    } else if (l == "Y") {
        set(2, 2, 1, 1, tx[3] - tx[2], tx[4] - tx[3], 0, 0);
    } else if (l == "X") {
        set(2, 2, 2, 1, tx[3] - tx[2], tx[4] - tx[3], ty[5] - ty[1], 0);
    }
}

double AllowableEdgeStress(double concreteStrength) { return concreteStrength / 1.3 / 0.75; }

double coverageFactor(double coverages) {
    const double lg = Log10(coverages / 5000);
    return coverages >= 5000 ? 1 + lg * 0.15603 : 1 + lg * 0.07058;
}

namespace {

// The gear as the design computes its stress: the method and the record as the classification
// leaves them, and the wheels for the general method.
struct DesignGear {
    GearClassification cls;
    AircraftRecord record;
    GeneralGear gear;
};

DesignGear designGearOf(const PccDesignInput& in, bool gearEdited) {
    DesignGear d{classifyGear(in, gearEdited), in.record, {}};
    d.cls.writes.applyTo(d.record);
    d.gear.NWheels = in.NWheels;
    d.gear.WheelX = in.WheelX;
    d.gear.WheelY = in.WheelY;
    d.gear.GrossWeight = in.GrossWeight;
    d.gear.PctGWMainGears = in.PctGWMainGears;
    d.gear.NMainGears = in.NMainGears;
    return d;
}

double stressAt(double h, const DesignGear& d, const PccDesignInput& in, PccSearch& search) {
    SetupPccLoadCase(h, d.cls.UseTableMethod, in, d.record, search.loadCase);
    if (d.cls.UseTableMethod) return EdgeStress(search.loadCase);
    return search.ArbitraryGearStress();
}

// The design's thickness search as it reads the stresses: steps up from 12 in by 4 in until the
// stress is within the target, then BisectThickness between the last two steps. stressAt(h)
// gives the stress at h, or nothing when it is not known yet: the walk then takes it for within
// the target, goes on and lists h among the thicknesses assumed.
struct SearchWalk {
    double thickness = 0;         // the last thickness reached
    bool trialsExhausted = false;  // still above the target after kMaxTrials steps (thickness: the last)
    std::vector<double> assumed;
};

SearchWalk walkThicknessSearch(const std::function<std::optional<double>(double)>& stressAt, double target,
                               RunControl& run) {
    SearchWalk walk;
    const auto at = [&](double h) {
        const std::optional<double> s = stressAt(h);
        if (s) return *s;
        walk.assumed.push_back(h);
        return target;
    };
    double h = kFirstTrial - kTrialStep;
    for (int trial = 1;; ++trial) {
        if (trial > kMaxTrials) {
            walk.thickness = h;
            walk.trialsExhausted = true;
            return walk;
        }
        h += kTrialStep;
        if (target >= at(h)) break;
    }
    const double high = h, low = h > kFirstTrial ? h - kTrialStep : 0;
    // The steps of BisectThickness; the last thickness's stress is not read.
    double half = (high - low) / 2;
    double x = low + half;
    double s = at(x);
    for (int n = 0; n < kMaxBisectionHalvings; ++n) {
        if (!run.stillRunning()) break;
        half /= 2;
        x = s > target ? x + half : x - half;
        if (std::abs(half) <= kBisectionTolerance) break;
        s = at(x);
        if (s == 0) break;
    }
    walk.thickness = x;
    return walk;
}

// The thickness search of a design without a progress report, which asks of each thickness only
// whether its stress exceeds the target: the same thicknesses and result as the search the
// progress bar counts. With more than one thread the general method's walk is foreseen: the
// thicknesses whose stress at the leading orientation's start already exceeds the target are
// settled by that alone (on a long gear most of those thinner than the design), the others taken
// for within the target, and these are searched side by side; the walk is taken again until it
// needs none it does not know (on a wrong guess, from where it went wrong).
SearchWalk searchThicknessByVerdicts(const DesignGear& d, const PccDesignInput& in, PccSearch& search, double target,
                                     RunControl& run, const ParallelOptions& parallel) {
    SetupPccLoadCase(kFirstTrial, d.cls.UseTableMethod, in, d.record, search.loadCase);
    if (d.cls.UseTableMethod || threadsOf(parallel) == 1) {
        return walkThicknessSearch(
            [&](double h) -> std::optional<double> {
                if (!d.cls.UseTableMethod) return search.ArbitraryGearStressBeyond(h, target);
                search.loadCase.H = h;
                return EdgeStress(search.loadCase);
            },
            target, run);
    }
    std::map<double, double> known;  // the stress by thickness, or one above the target
    for (;;) {
        const SearchWalk walk = walkThicknessSearch(
            [&](double h) -> std::optional<double> {
                if (const auto k = known.find(h); k != known.end()) return k->second;
                const std::optional<double> above = search.StressBeyondAtStart(h, target);
                if (above) known.emplace(h, *above);
                return above;
            },
            target, run);
        if (walk.assumed.empty() || !run.stillRunning()) return walk;
        const std::vector<double> stress = search.ArbitraryGearStressesBeyond(walk.assumed, target, parallel);
        for (size_t i = 0; i < stress.size(); ++i) known.emplace(walk.assumed[i], stress[i]);
    }
}

}  // namespace

double coveragesOfFactor(double factor) {
    const double lg = (factor - 1) / (factor >= 1 ? 0.15603 : 0.07058);
    return 5000 * std::pow(10.0, lg);
}

double designEdgeStress(const PccDesignInput& in, double h, RunControl& run) {
    const DesignGear d = designGearOf(in, in.GearEdited || GearDiffersFromRecord(in));
    PccSearch search(d.cls.UseTableMethod, d.gear, run);
    return stressAt(h, d, in, search);
}

PccDesignResult DesignPCCThickness(const PccDesignInput& in, RunControl& run, ProgressReport progress,
                                   const ParallelOptions& parallel) {
    PccDesignResult result;
    result.GearEdited = in.GearEdited || GearDiffersFromRecord(in);
    const DesignGear d = designGearOf(in, result.GearEdited);
    result.UseTableMethod = d.cls.UseTableMethod;
    result.recordWrites = d.cls.writes;
    if (!(in.DesignK > 0)) return result;

    if (!(in.ConcreteStrength > 0) || !std::isfinite(in.ConcreteStrength))
        throw makeError(kErrInvalidCall, kSource);
    // Checked before the search so that bad coverages do not cost a whole search first.
    const double factor = coverageFactor(in.Coverages);
    const double target = AllowableEdgeStress(in.ConcreteStrength);
    const bool verdictsOnly = !progress;
    PccSearch search(d.cls.UseTableMethod, d.gear, run, std::move(progress));

    double h = 0;
    if (verdictsOnly) {
        // The progress bar counts every gear-stress evaluation of the general method; without one
        // the search asks of each thickness only whether its stress exceeds the target.
        const SearchWalk walk = searchThicknessByVerdicts(d, in, search, target, run, parallel);
        if (walk.trialsExhausted) throwStressStaysAbove(walk.thickness);
        h = walk.thickness;
    } else {
        // Step the thickness up from 12 in by 4 in until the stress is within the allowable stress.
        h = kFirstTrial - kTrialStep;
        for (int trial = 1;; ++trial) {
            if (trial > kMaxTrials) throwStressStaysAbove(h);
            h += kTrialStep;
            if (target >= stressAt(h, d, in, search)) break;
        }
        const double high = h;
        const double low = h > kFirstTrial ? h - kTrialStep : 0;
        h = search.BisectThickness(low, high, kBisectionTolerance, target);
    }
    if (!run.stillRunning()) {
        result.stopped = true;
        return result;
    }
    const PccLoadCase& c = search.loadCase;
    requirePrintWithinTable(h, in.DesignK,
                            d.cls.UseTableMethod ? c.G / (c.XNA * c.XNB * c.XNC * c.XND) / c.P : search.wheelLoad() / c.P);
    result.designed = true;
    result.thickness = h * factor;
    return result;
}

}  // namespace dunaro

// The flexible design's open choices settled against published ACRs (tests/data/acr/
// calibration.csv): each row's gear is the built-in record of that name with the row's mass,
// share on the main legs, number of legs and tire pressure. Set DUNARO_PRINT_CALIBRATION=1 to
// print the table of computed against published values for the kept choices and each rejected one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/acr/AcrRun.h"
#include "engine/analysis/AcrAnalysis.h"
#include "engine/core/NumberFormat.h"
#include "engine/library/BuiltinLibrary.h"

namespace dunaro::acr {
namespace {

struct Published {
    std::string geometry;
    double mass_kg = 0, percentOnMainLegs = 0, mainLegs = 0, pressure_mpa = 0;
    std::array<double, kAcrCategories> flexible{}, rigid{};  // A..D
    bool tens = false;  // published rounded to tens, not units
};

std::vector<Published> readCalibration() {
    std::ifstream in(std::string(DUNARO_TEST_DATA_DIR) + "/acr/calibration.csv");
    std::string line;
    std::getline(in, line);  // the header
    std::vector<Published> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        Published p{f[0], std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), std::stod(f[4])};
        for (size_t i = 0; i < kAcrCategories; ++i) p.flexible[i] = std::stod(f[5 + i]), p.rigid[i] = std::stod(f[9 + i]);
        p.tens = f[13] == "tens";
        rows.push_back(p);
    }
    return rows;
}

const std::vector<Published>& calibration() {
    static const std::vector<Published> rows = readCalibration();
    return rows;
}

// "single wheel (one per leg)": one tire carrying the row's load on each leg.
AcrGear gearOf(const Published& p) {
    const AircraftLibrary& lib = builtinLibrary();
    AcrGear g;
    if (p.geometry.rfind("single wheel", 0) == 0) {
        g.name = p.geometry;
        g.tires = {{0, 0}};
    } else {
        const int record = findRecordByName(lib, p.geometry);
        EXPECT_NE(record, 0) << p.geometry;
        g = acrGearOf(aircraftFromRecord(lib, record, true));
    }
    g.grossMass_kg = p.mass_kg, g.percentOnMainLegs = p.percentOnMainLegs, g.mainLegs = p.mainLegs;
    g.tirePressure_mpa = p.pressure_mpa;
    return g;
}

std::vector<AcrResult> computeAll(const AcrOptions& options) {
    std::vector<AcrResult> results;
    NoRunControl control;
    for (const Published& p : calibration()) results.push_back(computeAcr(gearOf(p), options, control));
    return results;
}

const std::vector<AcrResult>& kept() {
    static const std::vector<AcrResult> results = computeAll({});
    return results;
}

double residual(double computed, double published) { return 100 * (computed / published - 1); }

// The published value's rounding, in percent of it.
double rounding(const Published& p, double value) { return 100 * (p.tens ? 5 : 0.5) / value; }

TEST(AcrCalibration, KeptChoicesMeetThePublishedRatings) {
    for (size_t row = 0; row < calibration().size(); ++row) {
        const Published& p = calibration()[row];
        for (Category c : kAllCategories) {
            const size_t i = static_cast<size_t>(categoryIndex(c));
            const auto where = ::testing::Message() << p.geometry << " at " << p.mass_kg << " kg, " << categoryLetter(c);
            // Rigid: measured -0.4 % to +1.3 %, twins (B737-800, A320) -0.4 % to +0.8 %.
            EXPECT_LE(std::abs(residual(kept()[row].rigid[i]->acr, p.rigid[i])), 1.5 + rounding(p, p.rigid[i])) << where;
            // Flexible: measured -4.9 % (B787-8 on D) to +2.7 %, twins -1.0 % to +1.1 %.
            EXPECT_LE(std::abs(residual(kept()[row].flexible[i]->acr, p.flexible[i])), 5 + rounding(p, p.flexible[i])) << where;
        }
    }
}

// The slab thicknesses of the method note's own check (frictionless slab, tension under the tire
// centres, subgrade Poisson's ratio 0.40), mm, A..D.
TEST(AcrCalibration, RigidThicknessesOfTheMethodNote) {
    const struct {
        size_t row;
        std::array<double, kAcrCategories> slab;
        double tolerance;
    } cases[] = {
        {1, {311, 335, 353, 373}, 0.5},  // B737-800 at 79,333 kg
        {6, {391, 467, 524, 585}, 0.5},  // B777-300 ER at 352,441 kg; the note gives "about 590" on D
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < kAcrCategories; ++i)
            EXPECT_NEAR(kept()[c.row].rigid[i]->slab_mm, c.slab[i], c.tolerance) << calibration()[c.row].geometry << " " << i;
}

struct Candidate {
    const char* name;
    FlexibleModel model;
};

void printTable(const Candidate& candidate, const std::vector<AcrResult>& results, bool rigid) {
    std::cout << "\n" << candidate.name << (rigid ? " (rigid)" : " (flexible)") << "\n";
    for (size_t row = 0; row < results.size(); ++row) {
        const Published& p = calibration()[row];
        std::cout << p.geometry << ", " << formatNumber(p.mass_kg, "#,##0") << " kg";
        for (size_t i = 0; i < kAcrCategories; ++i) {
            const double computed = rigid ? results[row].rigid[i]->acr : results[row].flexible[i]->acr;
            const double published = rigid ? p.rigid[i] : p.flexible[i];
            std::cout << " | " << formatNumber(computed, "0.0") << " / " << formatNumber(published, "0") << " "
                      << (computed >= published ? "+" : "") << formatNumber(residual(computed, published), "0.0") << " %";
        }
        std::cout << "\n";
    }
}

// Each rejected candidate differs from the kept choices in one respect and fits the published
// flexible ratings worse (the root mean square of the residuals over every row and category).
TEST(AcrCalibration, EachRejectedCandidateFitsWorse) {
    const auto rms = [](const std::vector<AcrResult>& results) {
        double sum = 0;
        int n = 0;
        for (size_t row = 0; row < results.size(); ++row)
            for (size_t i = 0; i < kAcrCategories; ++i, ++n)
                sum += std::pow(residual(results[row].flexible[i]->acr, calibration()[row].flexible[i]), 2);
        return std::sqrt(sum / n);
    };
    const FlexibleModel k;
    const Candidate candidates[] = {
        {"base of a fixed 300 MPa", {BaseModulus::Fixed, k.repetitions, k.law}},
        {"sublayered base", {BaseModulus::Sublayered, k.repetitions, k.law}},
        {"lateral strain profile", {k.base, Repetitions::StrainProfile, k.law}},
        {"failure law of two slopes", {k.base, k.repetitions, FailureLaw::TwoSlopes}},
    };
    const bool print = std::getenv("DUNARO_PRINT_CALIBRATION") != nullptr;
    const double keptRms = rms(kept());
    if (print) {
        printTable({"kept", k}, kept(), false);
        printTable({"kept", k}, kept(), true);
        std::cout << "rms " << formatNumber(keptRms, "0.00") << " %\n";
    }
    for (const Candidate& c : candidates) {
        AcrOptions options;
        options.rigid = false;
        options.flexibleModel = c.model;
        const std::vector<AcrResult> results = computeAll(options);
        const double candidateRms = rms(results);
        if (print) {
            printTable(c, results, false);
            std::cout << "rms " << formatNumber(candidateRms, "0.00") << " %\n";
        }
        EXPECT_GT(candidateRms, keptRms) << c.name;
    }
}

}  // namespace
}  // namespace dunaro::acr

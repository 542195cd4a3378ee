#pragma once
// The built-in aircraft as published characteristics: one row per aircraft, in library order
// (group by group). Units are pounds, inches, psi and square inches. Entries whose gear letter
// has a standard layout (A, B, D, F, H, J, N) give only the spacings; the others (Z, X, Y, E, K,
// M) give their tires and, for E, K and M, their tire tracks and evaluation points as well.
#include <array>
#include <string_view>

#include "engine/core/Limits.h"

namespace dunaro {

constexpr int kBuiltinAircraftCount = 135;

struct BuiltinAircraft {
    std::string_view group;          // library group the aircraft is listed in
    std::string_view ACName;
    double GrossWeight;              // lbs
    double FractionAcn;              // EvalGearFraction(1): share of gross weight on one gear, ACN
    double FractionThk;              // EvalGearFraction(2): the same for thickness
    double TirePressure;             // psi
    std::string_view GearIDLetter;
    int GearIDNumber;
    double TT, TS, TG, B, B1, B2;    // spacings, in; 0 where the letter needs none
    double ContactArea;              // in^2 when published directly; 0 = from the load per tire
    double NMainGears;               // explicit geometry from here on; 0 / empty for derived letters
    double PctGWAcn, PctGWThk;       // PctGWMainGears(1) and (2), percent
    int NTires;
    std::array<double, kTiresPerRecord> TX, TY;           // tire 1 first
    int NTTracks;
    std::array<double, kTracksPerRecord> XAC;
    int NEVPTS;
    std::array<double, kEvalPointsPerRecord> EVPTX, EVPTY;
};

// The rows, each followed by the confidence of its data (high: published; medium: published
// with conversion or a close variant; low: estimated from the gear family).
extern const std::array<BuiltinAircraft, kBuiltinAircraftCount> kBuiltinAircraft;

}  // namespace dunaro

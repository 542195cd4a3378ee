#pragma once
// Where an aircraft's main legs run across the pavement: the lateral positions of their centres
// from the aircraft's centre line, which wanders about the pavement's centre line. The record
// describes one leg (its tires' lateral coordinates TX) and lists the tire tracks of all main legs
// (XAC); every main leg is the described one, shifted (those left of the centre line mirrored).
#include <optional>
#include <vector>

#include "engine/aircraft/AircraftRecord.h"

namespace dunaro {

struct MainLeg {
    double offset_mm = 0;   // of the leg's lateral origin (TX = 0) from the aircraft's centre line
    bool mirrored = false;  // the leg's tires lie at offset - TX
};

// The record's main legs: as many as its number of main gears, when its tracks are exactly those
// of its legs (the distinct TX of the leg, to a tenth of an inch, shifted once per leg); none
// when the record lists no tracks or tracks that no whole number of such legs make.
std::optional<std::vector<MainLeg>> mainLegsOf(const AircraftRecord& record);

}  // namespace dunaro

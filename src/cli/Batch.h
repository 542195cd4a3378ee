#pragma once
// What the batch commands share: the aircraft of a whole library in library order
// (libraryRecords), the work spread over all cores (parallelFor), and an aircraft name as one CSV
// field (csvName, the engine's, which the window's tables use too).
#include "engine/aircraft/AircraftRecord.h"
#include "engine/core/CsvText.h"
#include "engine/core/ParallelFor.h"

#pragma once
// Selecting the current aircraft through the group list lstACGroup and the aircraft list lstLibFile.
#include <string>

#include "logic/ports/AppContext.h"

namespace dunaro {

// Zeroes all per-category results and cancels the wheel selection of the gear editor.
void ClearResults(AppContext& ctx);
// Loads the record highlighted in the lists into the current aircraft and shows it.
void SelectRecord(AppContext& ctx);

// Click handlers of the two lists (a user click, or a selection made from code).
void GroupClick(AppContext& ctx);
void AircraftClick(AppContext& ctx);
// Mouse press in the aircraft list: the values on screen now belong to the current mode.
void AircraftListMouseDown(AppContext& ctx);

// Selecting a list entry from code raises the list's click handler when the selection changes,
// exactly as a user click does.
void selectGroupFromCode(AppContext& ctx, int index);
void selectAircraftFromCode(AppContext& ctx, int index);

// Makes library record r the current aircraft by selecting its group and its entry, as a user's
// clicks do.
void selectRecordFromCode(AppContext& ctx, int record);

// The record the two lists highlight now.
int highlightedRecord(const AppContext& ctx);

}  // namespace dunaro

#pragma once
// The results as the window shows them: the output grid and the text of the details window follow
// the stored results, so a result that was cleared never stays on screen, and a run's end shows
// its report rather than its last progress text.
#include <initializer_list>

#include "logic/ports/AppContext.h"

namespace dunaro {

enum class Pavement { Flexible, Rigid };

// Empties the details reports of the given pavement types. The details window, when its text is
// one of these reports, is emptied too: a pavement without results shows no text, as after a
// fresh selection.
void discardDetails(AppContext& ctx, std::initializer_list<Pavement> pavements);

// Zeroes the results of the given pavement types, empties their reports (as discardDetails) and
// refills the output grid.
void discardResults(AppContext& ctx, std::initializer_list<Pavement> pavements);

// At the end of a run of the given pavement type: the details window selects that type and shows
// its report (empty where the run leaves none, as the slab design does).
void showRunReport(AppContext& ctx, Pavement pavement);

}  // namespace dunaro

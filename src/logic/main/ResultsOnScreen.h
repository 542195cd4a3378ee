#pragma once
// The results as the window shows them: the output grid and the text of the details window follow
// the stored results, so a result that was cleared never stays on screen.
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

}  // namespace dunaro

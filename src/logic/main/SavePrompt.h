#pragma once
#include "logic/ports/AppContext.h"

namespace dunaro {

// Before the current gear is left by a list click or a mode switch: offers to save a changed
// gear, then re-applies the user's click (Yes or No) or restores the lists (Cancel).
void SavePrompt(AppContext& ctx);

}  // namespace dunaro

#pragma once
#include "ui/main/AppContext.h"

namespace dunaro {

// Before the current gear is left: offers to save a changed gear. Until the library commands
// exist a changed gear is left without asking.
void SavePrompt(AppContext& ctx);

}  // namespace dunaro

#pragma once
// The keyboard of the main window, which sees every key of its controls first.
#include "logic/ports/AppContext.h"

namespace dunaro {

inline constexpr int kEscapeCharacter = 27;

// KeyPress of frmGear for a typed character: Esc asks a running flexible or rigid computation to
// stop (while nothing runs it does nothing, so it cannot stop the next run). Returns
// the character that goes on to the focused control: none (0) in every case, so typing never
// starts a search in the lists or an edit in the grids. Keys that type no character, such as the
// function keys (F1 opens the help), do not come here and work as usual.
int MainWindowKeyPress(AppContext& ctx, int character);

}  // namespace dunaro

#pragma once
// The commands of the frame "Library Functions": Save, Add and Remove. Only the "External Library"
// group can change; it stays sorted by name and is written to the external file after every change.
// A change whose file was not written is put back (with a message), so that the library in the
// program is always one that is in a file, and the gear on screen is kept.
#include <string>

#include "logic/ports/AppContext.h"

namespace dunaro {

// How a save or add ended: stored, declined by the user, or refused (the gear cannot be stored,
// the name exists, the library is full, the file was not written), in which case the gear on
// screen is kept.
enum class SaveOutcome { Saved, Declined, Refused };

SaveOutcome SaveAircraft(AppContext& ctx);
SaveOutcome AddAircraft(AppContext& ctx);
void RemoveAircraft(AppContext& ctx);

// Inserts the current aircraft into the external group under name, in name order; false when
// refused (with its message).
bool InsertExternal(AppContext& ctx, const std::string& name);

}  // namespace dunaro

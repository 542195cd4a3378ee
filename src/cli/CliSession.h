#pragma once
// One program state with its windowless ports: the library as the desktop program loads it
// (without writing any file), and the selection of an aircraft by name.
#include <memory>
#include <optional>
#include <string>

#include "cli/CliView.h"
#include "logic/ports/NullCanvas.h"
#include "logic/state/ProgramState.h"
#include "logic/ports/AppContext.h"
#include "logic/ports/OutputView.h"

namespace dunaro::cli {

// Bad usage or bad input: exit status 2 with a one-line message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Session {
    ProgramState state;
    CliView view;
    TextHolder output;
    NullCanvas gear;
    AppContext ctx{state, view, output, gear};

    // Loads the library; libraryFile empty means the external file next to the executable.
    Session(const std::string& appFolder, const std::string& libraryFile, bool metric);
    // A copy of another session's library, for one thread of a batch.
    explicit Session(const Session& other);

    // The record of the aircraft named name (exact name, else the one name equal without regard to
    // letter case); throws UsageError when there is none.
    int findAircraft(const std::string& name) const;
    // Makes record r the current aircraft through the lists, as a user's clicks do.
    void select(int record);
};

// The folder of the running executable, followed by a separator.
std::string executableFolder();

}  // namespace dunaro::cli

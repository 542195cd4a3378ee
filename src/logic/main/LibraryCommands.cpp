#include "logic/main/LibraryCommands.h"

#include <algorithm>
#include <cctype>

#include "logic/main/AircraftSelection.h"
#include "logic/main/LibraryFiles.h"

namespace dunaro {

namespace {

// Name order of the external group: text comparison without regard to letter case.
int compareNames(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool inExternalGroup(const ProgramState& s, int group) {
    const AircraftLibrary& lib = s.library;
    return group == lib.LibExternalGroup && s.CurAC >= lib.LibGroupFirst[lib.LibExternalGroup] && s.CurAC <= lib.LibCount;
}

// A library record holds at most 24 tires; a larger gear is refused before anything changes.
bool gearFitsARecord(AppContext& ctx, const char* title) {
    if (ctx.state.ac.NWheels <= kTiresPerRecord) return true;
    ctx.view.messageBox(title,
                        "The current gear has " + std::to_string(ctx.state.ac.NWheels) + " wheels." + kCrLf +
                            "An aircraft in the library can have at most " + std::to_string(kTiresPerRecord) +
                            " wheels." + kCrLf + kCrLf + "Remove wheels before saving the gear.",
                        Buttons::Ok, Icon::Exclamation);
    return false;
}

// What a library command changes in the program before the file is written.
struct LibraryUndo {
    AircraftLibrary library;
    std::string name;
    bool modeJustChanged;
};

LibraryUndo undoPoint(const ProgramState& s) { return {s.library, s.ac.ACName, s.ModeJustChanged}; }

constexpr const char* kGearKept = "The current gear is kept, so that it can be saved later.";

// Writes the external library after a change. When it was not written (a failure of the file,
// shown already, or a library read only in part), the change is put back and the user is told
// what was not done; false then.
bool writeOrUndo(AppContext& ctx, LibraryUndo undo, const char* title, const std::string& notDone) {
    ProgramState& s = ctx.state;
    if (WriteExternalLibrary(s, ctx.view)) return true;
    s.library = std::move(undo.library);
    s.ac.ACName = std::move(undo.name);
    s.ModeJustChanged = undo.modeJustChanged;
    s.SelectAfterRefill = 0;
    ctx.view.messageBox(title,
                        "The external library file " + s.externalLibraryPath() + kCrLf + "was not written." + kCrLf +
                            kCrLf + notDone,
                        Buttons::Ok, Icon::Exclamation);
    return false;
}

}  // namespace

SaveOutcome SaveAircraft(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (!gearFitsARecord(ctx, "Saving Current Data")) return SaveOutcome::Refused;
    const std::string& name = s.ac.ACName;
    if (inExternalGroup(s, s.CurGroupIndex + 1)) {
        const Answer answer = ctx.view.messageBox(
            "Saving Current Data",
            "The current data for " + name + kCrLf + "will replace the data in the external library." + kCrLf + kCrLf +
                "Do you want to change the data for the" + kCrLf + "current aircraft in the external library?",
            Buttons::YesNo);
        if (answer != Answer::Yes) return SaveOutcome::Declined;
        LibraryUndo undo = undoPoint(s);
        StoreCurrentInRecord(s, s.CurAC, effectiveAcnMode(s, highlightedRecord(ctx)));
        if (!writeOrUndo(ctx, std::move(undo), "Saving Current Data",
                         "The data for " + name + " in the external library have not been changed." + kCrLf + kGearKept))
            return SaveOutcome::Refused;
        return SaveOutcome::Saved;
    }
    const Answer answer = ctx.view.messageBox(
        "Saving Current Data",
        name + " was selected" + kCrLf + "from the internal library." + kCrLf + kCrLf + "Data in the internal library" +
            kCrLf + "cannot be changed." + kCrLf + kCrLf + "Do you want to add the data for the" + kCrLf +
            "current aircraft to the external library?",
        Buttons::YesNo);
    if (answer != Answer::Yes) return SaveOutcome::Declined;
    return AddAircraft(ctx);
}

SaveOutcome AddAircraft(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (!gearFitsARecord(ctx, "Adding an Aircraft")) return SaveOutcome::Refused;
    const std::string name = ctx.view.inputBox("Enter a name for the aircraft." + std::string(kCrLf) + kCrLf +
                                                   "This name will be used as the title" + kCrLf +
                                                   "saved in the external library.",
                                               "Adding an Aircraft");
    if (name.empty()) return SaveOutcome::Declined;
    // A refused insertion keeps the edited gear on screen, so that nothing the user typed is lost.
    LibraryUndo undo = undoPoint(s);
    if (!InsertExternal(ctx, name)) return SaveOutcome::Refused;
    if (!writeOrUndo(ctx, std::move(undo), "Adding an Aircraft",
                     name + " has not been added to the external library." + kCrLf + kGearKept))
        return SaveOutcome::Refused;
    // The current aircraft is made equal to its record, so the following list clicks raise no prompt.
    LoadRecordIntoCurrent(s, s.CurAC);
    s.CurGroupIndex = s.library.LibGroupCount - 1;
    if (ctx.view.listIndex(ListId::lstACGroup) == s.CurGroupIndex) {
        GroupClick(ctx);
    } else {
        selectGroupFromCode(ctx, s.CurGroupIndex);
    }
    return SaveOutcome::Saved;
}

bool InsertExternal(AppContext& ctx, const std::string& name) {
    ProgramState& s = ctx.state;
    AircraftLibrary& lib = s.library;
    // The current aircraft's own record, taken before the external records move up: the copy
    // keeps its values of the other computational mode even when that record is one that moves.
    const AircraftRecord own = lib[s.CurAC];
    if (lib.LibCount >= kLibraryCapacity) {
        ctx.view.messageBox("Inserting Current Aircraft",
                            "The library is full: it holds at most " + std::to_string(kLibraryCapacity) +
                                " aircraft." + kCrLf + kCrLf + "Remove an aircraft from the external library first.",
                            Buttons::Ok, Icon::Exclamation);
        return false;
    }
    lib.LibCount += 1;
    // The new slot may still hold a record of the start-up (a belly gear); it starts blank.
    lib[lib.LibCount] = AircraftRecord{};
    lib[lib.LibCount].ACName = "ZZZZZZZZZZZZZZZZZZ";  // sorts after ordinary names
    int position = lib.LibCount;
    for (int i = lib.LibGroupFirst[lib.LibExternalGroup]; i <= lib.LibCount; ++i) {
        const int order = compareNames(name, lib[i].ACName);
        if (order == 0) {
            ctx.view.messageBox("Inserting Current Aircraft",
                                "Name " + name + " already exists." + kCrLf + kCrLf + "No action will be taken.",
                                Buttons::Ok);
            lib.LibCount -= 1;
            return false;
        }
        if (order < 0) {
            position = i;
            break;
        }
    }
    for (int i = lib.LibCount; i > position; --i) lib[i] = lib[i - 1];
    lib[position] = AircraftRecord{};
    s.ac.ACName = name;
    storeCurrentInto(s, lib[position], own, effectiveAcnMode(s, highlightedRecord(ctx)));
    s.SelectAfterRefill = position;
    return true;
}

void RemoveAircraft(AppContext& ctx) {
    ProgramState& s = ctx.state;
    AircraftLibrary& lib = s.library;
    const std::string& name = s.ac.ACName;
    if (!inExternalGroup(s, ctx.view.listIndex(ListId::lstACGroup) + 1)) {
        ctx.view.messageBox("Removing an Aircraft",
                            name + " was selected" + kCrLf + "from the internal library." + kCrLf + kCrLf +
                                "Aircraft cannot be removed" + kCrLf + "from the internal library.",
                            Buttons::Ok);
        return;
    }
    const Answer answer = ctx.view.messageBox(
        "Removing an Aircraft",
        "All data for " + name + kCrLf + "will be removed from the external library." + kCrLf + kCrLf +
            "Once removed, the data cannot be restored." + kCrLf + kCrLf + "Do you want to remove the data?",
        Buttons::YesNo);
    if (answer != Answer::Yes) return;
    LibraryUndo undo = undoPoint(s);
    for (int i = s.CurAC; i < lib.LibCount; ++i) lib[i] = lib[i + 1];
    lib.LibCount -= 1;
    if (!writeOrUndo(ctx, std::move(undo), "Removing an Aircraft", name + " has not been removed from the external library."))
        return;
    s.SelectAfterRefill = s.CurAC;
    LoadRecordIntoCurrent(s, s.CurAC);
    GroupClick(ctx);
}

}  // namespace dunaro

/*
 * Brings the program from an empty state to a first selection on screen. startProgram fixes the
 * order: prepareState sets the mode, units and paths, BuildLibrary follows, and showLibrary then
 * reads the group count and names to fill the lists.
 */
#include "logic/main/Startup.h"

#include "logic/main/AircraftSelection.h"
#include "engine/library/ExternalLibraryFile.h"
#include "logic/main/LibraryFiles.h"
#include "logic/main/Grids.h"
#include "logic/main/UnitsSwitch.h"

namespace dunaro {

void prepareState(AppContext& ctx, const std::string& appFolder) {
    ProgramState& s = ctx.state;
    s.ACNMode = true;
    s.ModeJustChanged = false;
    // Cleared first because ApplyUnits takes the units from this check box.
    ctx.view.setChecked(Control::chkUnitsConversion, false);
    ApplyUnits(ctx);
    s.AppFolder = appFolder;
    // The empty test guards back(). "/opt/app" becomes "/opt/app/"; helpFilePath relies on the
    // final slash.
    if (s.AppFolder.empty() || s.AppFolder.back() != '/') s.AppFolder += '/';
    s.LibFileBase = chooseLibFileBase(s.AppFolder);
}

void showLibrary(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    SetupGrids(ctx);
    v.listClear(ListId::lstACGroup);
    // Groups count from 1 but list entries from 0, so group 1 is entry 0.
    for (int g = 1; g <= s.library.LibGroupCount; ++g) v.listAdd(ListId::lstACGroup, s.library.LibGroupName[g]);
    // The group click fills the aircraft list and selects its entry CurListIndex (0), which
    // keeps its value across the group selection.
    const int aircraft = s.CurListIndex;
    selectGroupFromCode(ctx, s.CurGroupIndex);
    selectAircraftFromCode(ctx, aircraft);
}

void startProgram(AppContext& ctx, const std::string& appFolder) {
    prepareState(ctx, appFolder);
    BuildLibrary(ctx.state, ctx.view);
    showLibrary(ctx);
}

std::string helpFilePath(const ProgramState& s) { return s.AppFolder + "DUNARO.html"; }

}  // namespace dunaro

/*
 * Brings the program to its first selection: mode and units, then the folder, grids and group
 * list, and last the aircraft.
 */
#include "app/Startup.h"

#include "library/AircraftSelection.h"
#include "ui/main/Grids.h"
#include "ui/main/UnitsSwitch.h"

namespace dunaro {

void startProgram(AppContext& ctx, const std::string& appFolder) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    s.ACNMode = true;
    s.ModeJustChanged = false;
    v.setChecked(Control::chkUnitsConversion, false);
    ApplyUnits(ctx);

    s.AppFolder = appFolder;
    // "/opt/x" becomes "/opt/x/", since helpFilePath appends its file name directly.
    if (s.AppFolder.empty() || s.AppFolder.back() != '/') s.AppFolder += '/';
    s.LibFileBase = "DUNAROaircraft";

    SetupGrids(ctx);
    v.listClear(ListId::lstACGroup);
    for (int g = 1; g <= s.library.LibGroupCount; ++g) v.listAdd(ListId::lstACGroup, s.library.LibGroupName[g]);
    s.CurGroupIndex = 0;
    s.CurListIndex = 0;
    // Held in a local so that the aircraft chosen below doesn't depend on what selecting the group
    // does to CurListIndex.
    const int firstAircraft = s.CurListIndex;
    selectGroupFromCode(ctx, s.CurGroupIndex);
    selectAircraftFromCode(ctx, firstAircraft);
}

std::string helpFilePath(const ProgramState& s) { return s.AppFolder + "DUNARO.html"; }

}  // namespace dunaro

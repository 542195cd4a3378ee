/*
 * Carries a choice in the group and aircraft lists through to the current aircraft. A group click
 * refills the aircraft list and picks an entry, which leads through the aircraft click to
 * SelectRecord; that copies the library record into the program state, drops the old results and
 * redraws. Both clicks first consult SavePromptState: 2 ends the click, 0 asks through SavePrompt,
 * and other values go on without asking.
 */
#include "library/AircraftSelection.h"

#include "library/SavePrompt.h"
#include "ui/main/GearPlot.h"
#include "ui/main/Grids.h"

namespace dunaro {

void ClearResults(AppContext& ctx) {
    ProgramState& s = ctx.state;
    s.results.clearAll();
    s.MarkedWheel = 0;
    ctx.view.setCaption(Control::cmdSelectWheel, "Se&lect");
    ctx.view.setCaption(Control::lblXSelected, "");
    ctx.view.setCaption(Control::lblYSelected, "");
    s.WheelEditMode = 0;
    s.WheelEditPrev = 0;
}

void SelectRecord(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (s.ACNMode) SetupGrids(ctx);
    s.CurListIndex = ctx.view.listIndex(ListId::lstLibFile);
    // List indexes count from 0 and groups from 1, hence the + 1. If the group's first record is
    // 11, list index 2 gives record 13.
    s.CurAC = s.library.LibGroupFirst[s.CurGroupIndex + 1] + s.CurListIndex;

    const AircraftRecord& r = s.library[s.CurAC];
    CurrentAircraft& a = s.ac;
    a.UnitsName = "English Units";
    a.ACName = r.ACName;
    a.GrossWeight = r.GrossWeight;
    a.NWheels = r.NTires;
    for (int k = 1; k <= r.NTires; ++k) {
        // The axes swap here: the record's TY becomes the wheel's X and its TX the wheel's Y.
        a.WheelX[k] = r.TY[k];
        a.WheelY[k] = r.TX[k];
    }
    a.TirePressure = r.TirePressure;
    a.PctGWMainGears = r.PctGWMainGears[s.ACNMode ? 1 : 2];
    a.NMainGears = r.NMainGears;
    a.InputAlpha = a.AlphaUsed = r.Alpha;
    a.Coverages = r.Coverages;
    a.GridXOrigin = r.GridXOrigin;
    a.GridXMax = r.GridXMax;
    a.GridNX = r.GridNX;
    a.GridYOrigin = r.GridYOrigin;
    a.GridYMax = r.GridYMax;
    a.GridNY = r.GridNY;
    a.RigidCutoff = 3.0;
    a.ConcreteStrength = 650.0;
    a.ContactArea = r.ContactArea;
    // Zero means no design value yet; GroupClick tests DesignK against it to decide whether the
    // grids need setting up again.
    a.DesignCBR = a.DesignK = 0;

    ClearResults(ctx);
    PlotGear(ctx);
    FillOutputGrid(ctx);
    FillParmGrid(ctx);
    s.FlexDetails.clear();
    s.RigidDetails.clear();
}

void GroupClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const int state = s.SavePromptState;
    s.GearEdited = false;
    s.ModeJustChanged = false;
    if (state == 2) return;
    if (state == 0) {
        SavePrompt(ctx);
        // A nonzero state after the prompt cancels the click. It goes back to 0 so that the next
        // click asks again.
        if (s.SavePromptState != 0) {
            s.SavePromptState = 0;
            return;
        }
    }
    if (s.ac.DesignK != 0) SetupGrids(ctx);
    s.CurGroupIndex = v.listIndex(ListId::lstACGroup);
    s.CurGroup = s.CurGroupIndex + 1;

    const AircraftLibrary& lib = s.library;
    v.listClear(ListId::lstLibFile);
    for (int i = lib.LibGroupFirst[s.CurGroup]; i <= lib.groupLast(s.CurGroup); ++i) v.listAdd(ListId::lstLibFile, lib[i].ACName);

    int p = 0;
    if (s.SelectAfterRefill != 0) {
        // SelectAfterRefill holds a record number, with 0 for none. Subtracting the external
        // group's first record turns it into a list index, so it fits only when that group is the
        // one just listed.
        p = s.SelectAfterRefill - lib.LibGroupFirst[lib.LibExternalGroup];
        s.SelectAfterRefill = 0;
    }
    const int entries = v.listCount(ListId::lstLibFile);
    // An index past the end falls back to the last entry; an empty list gives -1, and then nothing
    // is selected.
    if (p >= entries) p = entries - 1;
    s.CurListIndex = p;
    if (p >= 0) selectAircraftFromCode(ctx, p);
}

void AircraftClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const int state = s.SavePromptState;
    s.GearEdited = false;
    if (state == 2) return;
    if (state == 0) {
        SavePrompt(ctx);
        if (s.SavePromptState != 0) {
            s.SavePromptState = 0;
            return;
        }
    }
    SelectRecord(ctx);
}

void AircraftListMouseDown(AppContext& ctx) { ctx.state.ModeJustChanged = false; }

void selectGroupFromCode(AppContext& ctx, int index) {
    if (ctx.view.listIndex(ListId::lstACGroup) == index) return;
    ctx.view.setListIndex(ListId::lstACGroup, index);
    GroupClick(ctx);
}

void selectAircraftFromCode(AppContext& ctx, int index) {
    // An entry already highlighted is not loaded again; reloading it takes a direct call of
    // AircraftClick or SelectRecord.
    if (ctx.view.listIndex(ListId::lstLibFile) == index) return;
    ctx.view.setListIndex(ListId::lstLibFile, index);
    AircraftClick(ctx);
}

int highlightedRecord(const AppContext& ctx) {
    const AircraftLibrary& lib = ctx.state.library;
    const int group = ctx.view.listIndex(ListId::lstACGroup) + 1;
    // Record numbers start at 1, so 0 can stand for no valid group.
    if (group < 1 || group > lib.LibGroupCount) return 0;
    return lib.LibGroupFirst[group] + ctx.view.listIndex(ListId::lstLibFile);
}

}  // namespace dunaro

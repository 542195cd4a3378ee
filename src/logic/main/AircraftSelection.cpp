#include "logic/main/AircraftSelection.h"

#include "logic/main/SavePrompt.h"
#include "logic/main/GearPlot.h"
#include "logic/main/Grids.h"
#include "logic/main/PassToCoverageUpdate.h"
#include "logic/main/ResultsOnScreen.h"

namespace dunaro {

void ClearResults(AppContext& ctx) {
    ProgramState& s = ctx.state;
    s.results.clearAll();
    s.MarkedWheel = 0;
    ctx.view.setCaption(Control::cmdSelectWheel, "Se&lect");
    ctx.view.setCaption(Control::lblXSelected, "");
    ctx.view.setCaption(Control::lblYSelected, "");
    s.WheelEditMode = WheelEditStep::Idle;
    s.WheelEditPrev = WheelEditStep::Idle;
}

void SelectRecord(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (s.ACNMode) SetupGrids(ctx);
    s.CurListIndex = ctx.view.listIndex(ListId::lstLibFile);
    // With an empty group shown (a mode switch there) the current aircraft is reloaded.
    if (s.CurListIndex >= 0) s.CurAC = s.library.LibGroupFirst[s.CurGroupIndex + 1] + s.CurListIndex;

    // The record's gear and loads, as any load of a record takes them; then the values that only
    // a selection resets.
    LoadRecordIntoCurrent(s, s.CurAC);
    startSettingsFromRecord(s.ac, s.library[s.CurAC]);

    ClearResults(ctx);
    PlotGear(ctx);
    FillOutputGrid(ctx);
    UpdatePassToCoverage(ctx);
    discardDetails(ctx, {Pavement::Flexible, Pavement::Rigid});
}

namespace {

// The guard of both list clicks: while a cancelled prompt's nested clicks run they do nothing;
// an outermost click first offers to save a changed gear, and when the prompt has already done
// (or cancelled) the change, the click ends here. True when the click goes on to its work.
bool passSavePrompt(AppContext& ctx, SavePromptStage promptState) {
    ProgramState& s = ctx.state;
    if (promptState == SavePromptStage::Cancelled) return false;
    if (promptState == SavePromptStage::Ask) {
        SavePrompt(ctx);
        if (s.SavePromptState != SavePromptStage::Ask) {
            s.SavePromptState = SavePromptStage::Ask;
            return false;
        }
    }
    return true;
}

}  // namespace

void GroupClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    const SavePromptStage promptState = s.SavePromptState;
    s.GearEdited = false;
    s.ModeJustChanged = false;
    if (!passSavePrompt(ctx, promptState)) return;
    if (s.ac.DesignK != 0) SetupGrids(ctx);
    s.CurGroupIndex = v.listIndex(ListId::lstACGroup);
    s.CurGroup = s.CurGroupIndex + 1;

    const AircraftLibrary& lib = s.library;
    v.listClear(ListId::lstLibFile);
    for (int i = lib.LibGroupFirst[s.CurGroup]; i <= lib.groupLast(s.CurGroup); ++i) v.listAdd(ListId::lstLibFile, lib[i].ACName);

    int p = 0;
    if (s.SelectAfterRefill != 0) {
        p = s.SelectAfterRefill - lib.LibGroupFirst[lib.LibExternalGroup];
        s.SelectAfterRefill = 0;
    }
    const int entries = v.listCount(ListId::lstLibFile);
    if (p >= entries) p = entries - 1;
    s.CurListIndex = p;
    if (p >= 0) selectAircraftFromCode(ctx, p);
}

void AircraftClick(AppContext& ctx) {
    ProgramState& s = ctx.state;
    const SavePromptStage promptState = s.SavePromptState;
    s.GearEdited = false;
    if (!passSavePrompt(ctx, promptState)) return;
    SelectRecord(ctx);
}

void AircraftListMouseDown(AppContext& ctx) { ctx.state.ModeJustChanged = false; }

void selectGroupFromCode(AppContext& ctx, int index) {
    if (ctx.view.listIndex(ListId::lstACGroup) == index) return;
    ctx.view.setListIndex(ListId::lstACGroup, index);
    GroupClick(ctx);
}

void selectAircraftFromCode(AppContext& ctx, int index) {
    if (ctx.view.listIndex(ListId::lstLibFile) == index) return;
    ctx.view.setListIndex(ListId::lstLibFile, index);
    AircraftClick(ctx);
}

void selectRecordFromCode(AppContext& ctx, int record) {
    const AircraftLibrary& lib = ctx.state.library;
    const int g = groupOfRecord(lib, record);
    if (g == 0) return;
    selectGroupFromCode(ctx, g - 1);
    selectAircraftFromCode(ctx, record - lib.LibGroupFirst[g]);
}

int highlightedRecord(const AppContext& ctx) {
    const AircraftLibrary& lib = ctx.state.library;
    const int group = ctx.view.listIndex(ListId::lstACGroup) + 1;
    if (group < 1 || group > lib.LibGroupCount) return 0;
    return lib.LibGroupFirst[group] + ctx.view.listIndex(ListId::lstLibFile);
}

}  // namespace dunaro

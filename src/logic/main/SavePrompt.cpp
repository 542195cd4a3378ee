#include "logic/main/SavePrompt.h"

#include "logic/main/AircraftSelection.h"
#include "logic/main/LibraryCommands.h"

namespace dunaro {

namespace {

// Puts the lists back on the current aircraft; while the state is 2 their clicks do nothing.
void restoreLists(AppContext& ctx) {
    ProgramState& s = ctx.state;
    if (s.ACNMode) s.ac.DesignCBR = s.ac.DesignK = 0;
    s.SavePromptState = SavePromptStage::Cancelled;
    selectGroupFromCode(ctx, s.CurGroupIndex);
    if (ctx.view.listIndex(ListId::lstLibFile) != s.CurListIndex) {
        selectAircraftFromCode(ctx, s.CurListIndex);
    } else {
        AircraftClick(ctx);
    }
}

}  // namespace

void SavePrompt(AppContext& ctx) {
    ProgramState& s = ctx.state;
    MainView& v = ctx.view;
    s.SavePromptState = SavePromptStage::Ask;
    if (!GearChanged(s, effectiveAcnMode(s, highlightedRecord(ctx)))) return;
    const Answer answer = v.messageBox("Save Current Data?",
                                       std::string("Data for the current gear has changed.") + kCrLf + kCrLf +
                                           "Do you want to save the new data?",
                                       Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
        restoreLists(ctx);
        return;
    }
    const int group = v.listIndex(ListId::lstACGroup);
    const int aircraft = v.listIndex(ListId::lstLibFile);
    s.SavePromptState = SavePromptStage::Answered;
    // A save that did not happen (refused, or a question after "Yes" answered No or cancelled)
    // keeps the gear: the user asked to save it, not to discard it, so the click is undone as by
    // Cancel.
    if (answer == Answer::Yes && SaveAircraft(ctx) != SaveOutcome::Saved) {
        restoreLists(ctx);
        return;
    }
    LoadRecordIntoCurrent(s, s.CurAC);
    if (v.listIndex(ListId::lstACGroup) == group) {
        GroupClick(ctx);
    } else {
        selectGroupFromCode(ctx, group);
    }
    if (v.listIndex(ListId::lstLibFile) != aircraft) {
        // An empty list (the external group with no aircraft) selects nothing and keeps the
        // current aircraft.
        const int last = v.listCount(ListId::lstLibFile) - 1;
        const int target = aircraft > last ? last : aircraft;
        if (target >= 0) selectAircraftFromCode(ctx, target);
    } else {
        AircraftClick(ctx);
    }
}

}  // namespace dunaro

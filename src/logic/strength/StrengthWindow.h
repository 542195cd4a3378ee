#pragma once
// The "Pavement Strength" window, opened from the main window's Analyses menu and open beside it:
// the check of the main window's current aircraft at a gross weight against a pavement strength
// code (its ACN and ACN/PCN against a PCN, its ACR and ACR/PCR against a PCR, the tire check, the
// verdict and the maximum allowable weights), that rating against gross weight as a table and a
// chart with the code's number and the allowable weight marked, the fleet table of the whole
// library against the code, and their copy to the clipboard, CSV export, printing and PDF.
//
// "Table" computes the rating of the code typed when it can be read (the ACR for a PCR) and the
// ACN otherwise (no code, or one that cannot be read); the caption of its page names the rating
// shown, and the chart marks a checked code only on a table of its own rating.
//
// The aircraft is the library record of the main window's current aircraft, loaded as the ACN
// computation loads it, with the "'06 Alphas" box of the main window: the window's ACNs are those
// of the main window's ACN runs at the record's weight, of `dunaro-cli check` and of the fleet
// table, and its ACRs those of `dunaro-cli check` and `curve --acr`. Edits of the current aircraft
// not saved in the library are not used, and the window says so while there are any. The window
// follows the main window's current aircraft and units each time it becomes the active one.
//
// Long work (a check with its table, a table, the fleet table) runs on threads of its own while
// the window lets its events run, so that it stays responsive and "Stop" ends the run at once (an
// ACR computation under way, tens of milliseconds, is finished first); the runs work on copies of
// the aircraft and the library, never on the program state. A stopped or failed command leaves
// what the window showed before. Closing the window stops a run.
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/strength/FleetCheck.h"
#include "engine/strength/StrengthReport.h"
#include "logic/ports/StrengthView.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

class StrengthWindow {
public:
    StrengthWindow(ProgramState& state, StrengthView& view);

    // "Pavement Strength..." of the main window: shows the window for the current aircraft.
    void open();
    // The window became the active one: it follows the main window's current aircraft and units.
    void activate();
    // "Check": the check and the table of its rating with the chart, for the code and weight typed.
    void checkClick();
    // "Table": the table and the chart for the weights typed, of the rating of the code typed.
    void tableClick();
    // "Fleet": every aircraft of the library at its record's weight against the code typed.
    void fleetClick();
    void stopClick();
    // "Copy": the report of the check, or the table of the page shown (tab-separated).
    void copyClick();
    // "Export CSV...": the table of the page shown (the table against gross weight on the check's
    // page).
    void exportClick();
    void printClick();
    void savePdfClick();
    // The window closes: a running computation is stopped.
    void closing();
    // The chart changed its size: it is drawn again.
    void redrawChart();

    bool running() const { return running_; }
    const std::optional<AircraftCheck>& lastCheck() const { return check_; }

private:
    // Takes the main window's current aircraft and units; true when the aircraft changed.
    bool follow();
    void showAircraft();
    void clearResults();
    // A weight field shows weightLb in the units of the moment; while its text stays, it stands
    // for that weight exactly (79.333 tonnes shown for the record's 174,900 lb is 174,900 lb).
    void showWeight(StrengthField field, double weightLb);
    // The weight of a field in lb (typed in units u); nothing when its text is not a number.
    std::optional<double> weightIn(StrengthField field, const UnitSystem& u) const;
    // The code typed, or nothing with the message shown.
    std::optional<StrengthCode> typedCode();
    // A weight typed into field, in lb, within the record's range; or nothing with the message.
    std::optional<double> typedWeight(StrengthField field, const std::string& what);
    std::optional<std::vector<double>> typedCurveWeights();
    // Runs work with the buttons set for a run and the progress shown as "text: n of total";
    // false (with the message) when it was stopped or failed.
    bool run(const std::string& text, size_t total, const std::function<void(const ParallelOptions&)>& work);
    void setRunning(bool running);
    void message(const std::string& text);
    // What the window shows of the results, in the units of the moment.
    void showCheck();
    void showCurve();
    // Keeps a table of that rating, computed, and shows it.
    void setCurve(std::vector<CurvePoint> curve, Rating rating);
    void showFleet();
    std::string fleetCsvShown() const;
    TextTable fleetShown() const;
    std::string suggestedName(const std::string& what) const;
    PrintedReport printedReport() const;

    ProgramState& state_;
    StrengthView& view_;
    int record_ = 0;        // the record shown; 0 before the window was opened
    bool metric_ = false;   // the units shown
    AnalysisAircraft aircraft_;
    std::map<StrengthField, std::pair<std::string, double>> shownWeights_;
    std::optional<StrengthCode> checkedCode_;
    std::optional<AircraftCheck> check_;
    std::vector<CurvePoint> curve_;
    Rating curveRating_ = Rating::ACN;  // the rating of curve_
    std::optional<StrengthCode> fleetCode_;
    std::vector<FleetRow> fleet_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> finished_{0};
};

}  // namespace dunaro

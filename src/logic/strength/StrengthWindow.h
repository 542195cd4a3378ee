#pragma once
// The "Pavement Strength" window, opened from the main window's Analyses menu and open beside it:
// the check of the main window's current aircraft at a gross weight against a pavement strength
// code (its ACN and ACN/PCN against a PCN, its ACR and ACR/PCR against a PCR, the tire check, the
// verdict and the maximum allowable weights), that rating against gross weight as a table and a
// chart with the check marked on it, the fleet table of the whole library against the code with
// its chart, search and verdict filter, and for the page shown its copy to the clipboard, CSV
// export, printing and PDF.
//
// What is rated is the aircraft the main window shows, as edited there, at the main window's gross
// weight (RatedAircraft.h), as the ACR window rates it; the heading says which. The gross weight
// field starts at the main window's weight and may be set to another for the check; the weights
// searched for the allowable weights and the range of the table are taken from the main window's
// weight. The fleet table checks the library's records at their own weights.
//
// The window follows the main window at once: after each of its events the window takes the
// current aircraft and units. When the ratings of the aircraft change, the check and the table
// it shows are cleared and computed again for the new aircraft (or stay cleared, with the reason,
// where it cannot be rated); a fleet table is cleared when the library or the "'06 Alphas" box
// changed. A command with an entry that cannot be read clears what it would have replaced, says
// why, and leaves nothing to export that its inputs no longer give. Each result names what it was
// computed from and when, on screen and in every copy, export and report.
//
// "Table" computes the rating of the code typed when it can be read (the ACR for a PCR) and the
// ACN otherwise (no code, or one that cannot be read).
//
// Long work (a check with its table, a table, the fleet table) runs on threads of its own while
// the window lets its events run, so that it stays responsive and "Stop" or Esc ends the run
// within tens of milliseconds, inside an ACR's design too; the check and its table run side by
// side. The
// runs work on copies of the aircraft and the library, never on the program state. A stopped or
// failed command leaves what the window showed before. Closing the window stops a run.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/strength/FleetCheck.h"
#include "engine/strength/StrengthReport.h"
#include "logic/export/PageExports.h"
#include "logic/main/RatedAircraft.h"
#include "logic/ports/StrengthView.h"
#include "logic/report/ReportDocument.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

class StrengthWindow {
public:
    // Makes a library record the main window's current aircraft, as a click in its lists does.
    using SelectAircraft = std::function<void(int record)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    StrengthWindow(ProgramState& state, StrengthView& view, SelectAircraft select = {},
                   Clock clock = &std::chrono::system_clock::now);

    // "Pavement Strength..." of the main window: shows the window for the current aircraft, the
    // focus in the code field.
    void open();
    // The window became the active one, or the main window handled an event: the window follows it.
    void activate();
    void mainWindowChanged();
    // "Check": the check and the table of its rating with the chart, for the code and weight typed.
    void checkClick();
    // "Table": the table and the chart for the weights typed, of the rating of the code typed.
    void tableClick();
    // "Fleet": every aircraft of the library at its record's weight against the code typed.
    void fleetClick();
    void stopClick();
    // The page shown: its report to the clipboard, its table as CSV, its report printed or as PDF.
    void copyClick();
    void exportClick();
    void printClick();
    void savePdfClick();
    // Esc: stops a run; closes the window when none runs.
    void escape();
    // The window closes: a running computation is stopped.
    void closing();
    // The user finished editing a field (Enter, or the focus left it): a weight is shown again in
    // the window's format, an empty weight field goes back to its default.
    void fieldEdited(StrengthField f);
    void pageChanged();
    // The fleet table's search or verdict filter changed; the user sorted the table.
    void fleetFilterChanged();
    void fleetOrderChanged();
    // A double click on a row of the fleet table (its index in the contents last set): that
    // aircraft becomes the main window's current one.
    void fleetRowActivated(int row);

    bool running() const { return running_; }
    std::optional<AircraftCheck> lastCheck() const;

private:
    // What the window shows, with what it was computed from and when.
    struct CheckShown {
        RatedAircraft aircraft;
        StrengthCode code;
        AircraftCheck check;
        std::string date;
    };
    struct CurveShown {
        RatedAircraft aircraft;
        Rating rating = Rating::ACN;
        std::vector<CurvePoint> points;
        std::string date;
    };
    struct FleetShown {
        StrengthCode code;
        std::vector<FleetRow> rows;
        AircraftLibrary library;  // the library it was computed on
        bool alphas = false;      // the "'06 Alphas" box then
        std::string date;
    };
    enum class Wanted { Nothing, Check, Table };  // what the window computes again for a new aircraft

    void follow();
    void scheduleRerun();
    void rerun();
    void showAircraft();
    void showWeight(StrengthField field, double weightLb);
    // The weight of a field in lb (typed in units u); nothing when its text is not a number.
    std::optional<double> weightIn(StrengthField field, const UnitSystem& u) const;
    void showDefaultWeights();
    std::optional<StrengthCode> typedCode();
    std::optional<double> typedWeight(StrengthField field, const std::string& what);
    std::optional<std::vector<double>> typedCurveWeights();
    bool run(const std::string& text, size_t total, const std::function<void(const ParallelOptions&)>& work);
    void setRunning(bool running);
    void message(const std::string& text);
    void runCheck();
    void runTable();
    void clearCheck();
    void clearCurve();
    void clearFleet();

    void showCheck();
    void showCurve();
    void showFleet();
    void showCharts();
    void showFleetChart();
    void showExports();
    // The fleet rows the search and the filter let through, in library order, and as the table
    // shows them now.
    std::vector<size_t> filteredFleet() const;
    std::vector<const FleetRow*> fleetInTableOrder() const;
    std::string fleetSelection() const;

    // The report of a page, for the clipboard, the printer and the PDF, and its CSV.
    ReportTitleBlock titleBlock(const std::string& subject, const std::string& date) const;
    ReportDocument pageReport(StrengthPage page) const;
    std::string pageCsv(StrengthPage page) const;
    std::string fileName(StrengthPage page) const;
    bool hasResults(StrengthPage page) const;

    ProgramState& state_;
    StrengthView& view_;
    SelectAircraft select_;
    Clock clock_;
    PageExports exports_;
    bool opened_ = false;
    bool metric_ = false;    // the units shown
    RatedSubject subject_;   // what the window rates
    std::map<StrengthField, std::pair<std::string, double>> shownWeights_;
    Wanted wanted_ = Wanted::Nothing;
    std::optional<CheckShown> check_;
    std::optional<CurveShown> curve_;
    std::optional<FleetShown> fleet_;
    std::vector<size_t> fleetShown_;  // the rows of fleet_ in the table, by their place in its contents
    bool running_ = false;
    bool followPending_ = false;  // the main window changed during a run
    bool rerunScheduled_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<size_t> finished_{0};
};

}  // namespace dunaro

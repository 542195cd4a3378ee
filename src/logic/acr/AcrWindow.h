#pragma once
// The "ACR" window, opened from the main window's Analyses menu and open beside it: the Aircraft
// Classification Ratings of the main window's current aircraft, flexible and rigid, for the
// subgrade categories A to D (subgrade modulus 200, 120, 80, 50 MPa), with the design thickness
// and the derived single wheel load of each, the main window's ACNs beside them when it computed
// them, and the ACR details report in the details window.
//
// The aircraft is the one the main window's run commands take: the gear on screen, edits not yet
// saved in the library included, loaded for the ACN computation; in the Pavement Thickness mode
// the ACR is refused (it classifies the aircraft at its ACN loads). The window follows the main
// window's current aircraft each time it becomes the active one, and clears its ratings when that
// aircraft or its gear is no longer the one they were computed for.
//
// "Compute" runs on a thread of its own while the window lets its events run: its caption is
// "Stop" meanwhile, and a click on it (or closing the window) stops the run, which then shows the
// ratings it finished. The run works on a copy of the aircraft, so the main window stays free and
// nothing done there changes the run or the ratings it gives; the window says which aircraft they
// belong to.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/analysis/AcrAnalysis.h"
#include "logic/ports/AcrView.h"
#include "logic/state/ProgramState.h"

namespace dunaro {

class AcrWindow {
public:
    // Puts a report into the details window and shows it.
    using ShowReport = std::function<void(const std::string& report)>;
    AcrWindow(ProgramState& state, AcrView& view, ShowReport showReport);

    // "ACR..." of the main window: shows the window for the current aircraft.
    void open();
    // The window became the active one: it follows the main window's current aircraft.
    void activate();
    // "Compute", and "Stop" while a run is under way.
    void computeClick();
    // "Details": the ACR details report in the details window.
    void detailsClick();
    // The window closes: a running computation is stopped.
    void closing();

    bool running() const { return running_; }
    // The ratings shown, with the gear they belong to; none before a run or once cleared.
    const std::optional<AcrAnalysis>& ratings() const { return ratings_; }

private:
    // Takes the main window's current aircraft; clears the ratings of another aircraft or gear.
    void follow();
    void showAircraft();
    void showTable();
    void setRunning(bool running);
    void message(const std::string& text);

    ProgramState& state_;
    AcrView& view_;
    ShowReport showReport_;
    std::optional<AnalysisAircraft> aircraft_;  // the aircraft shown; none when no aircraft is current
    std::optional<acr::AcrGear> gear_;          // its ACR gear; none when it cannot be rated
    std::string fault_;                         // why it cannot be rated
    bool edited_ = false;                       // its gear differs from its library record
    std::optional<AcrAnalysis> ratings_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> finished_{0};  // categories the run finished
};

}  // namespace dunaro

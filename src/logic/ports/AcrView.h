#pragma once
// The "ACR" window as its logic sees it: the texts the logic sets (the aircraft the ratings belong
// to, the progress of a run, a message line), the two buttons ("Compute", whose caption becomes
// "Stop" during a run, and "Details"), the table of the ratings by subgrade category, the
// dialogs, and "let pending events run". The desktop program implements it with widgets; the
// tests with a fake.
#include <string>
#include <string_view>
#include <vector>

#include "logic/ports/ModelessWindowView.h"

namespace dunaro {

enum class AcrText {
    lblAircraft,  // the aircraft and gear the window rates, in the ACR's units
    lblProgress,  // the progress of a run; empty when none runs
    lblMessage,   // how the last run ended, or why the aircraft cannot be rated
};

enum class AcrButton { cmdCompute, cmdDetails };

class AcrView : public ModelessWindowView {
public:
    virtual void setText(AcrText t, std::string_view text) = 0;
    virtual std::string text(AcrText t) const = 0;
    virtual void setCaption(AcrButton b, std::string_view text) = 0;
    virtual std::string caption(AcrButton b) const = 0;
    virtual void setEnabled(AcrButton b, bool enabled) = 0;
    virtual bool isEnabled(AcrButton b) const = 0;

    // The table grdAcr: its column titles and its rows of cells.
    virtual void setTable(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& cells) = 0;
};

}  // namespace dunaro

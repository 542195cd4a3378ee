#pragma once
// What the windows beside the main window share as the logic sees them (the Pavement Strength
// window, the ACR window): their dialogs, a title, showing them, and letting pending events run.
#include <string_view>

#include "logic/ports/Dialogs.h"

namespace dunaro {

class ModelessWindowView : public Dialogs {
public:
    virtual void setTitle(std::string_view text) = 0;
    // Shows the window (modeless, beside the main window) and brings it to the front.
    virtual void showWindow() = 0;
    // Runs the window events that are waiting (the stop button's click among them).
    virtual void processEvents() = 0;
};

}  // namespace dunaro

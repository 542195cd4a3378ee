/*
 * Answers dialogs at once from the set of buttons offered, so that a run never waits for a user.
 */
#include "qt/UnattendedDialogs.h"

#include <iostream>

namespace dunaro {

Answer UnattendedDialogs::messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon) {
    // Stored as a string of its own, since the view's text may not outlive the call.
    shown_.emplace_back(title);
    std::cerr << "[" << title << "] " << text << "\n";
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::string UnattendedDialogs::inputBox(std::string_view prompt, std::string_view title) {
    std::cerr << "[" << title << "] " << prompt << " (cancelled)\n";
    return {};
}

}  // namespace dunaro

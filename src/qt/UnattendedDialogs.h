#pragma once
// Dialogs answered without anybody at the screen (the screenshot run, the window tests): each
// message is written to the error stream and gets the answer that changes nothing (OK where it is
// the only button, else Cancel or No); the input box is cancelled.
#include <string>
#include <vector>

#include "logic/ports/Dialogs.h"

namespace dunaro {

class UnattendedDialogs : public Dialogs {
public:
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override;
    std::string inputBox(std::string_view prompt, std::string_view title) override;

    // The titles of the message boxes shown, in order.
    const std::vector<std::string>& shown() const { return shown_; }

private:
    std::vector<std::string> shown_;
};

}  // namespace dunaro

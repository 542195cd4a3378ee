#pragma once
// Modal message boxes and the single-line input box, as the window logic uses them. The desktop
// program shows real dialogs; the tests answer them without a window.
#include <string>
#include <string_view>

#include "engine/core/LineEnd.h"

namespace dunaro {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Dialogs {
    virtual ~Dialogs() = default;
    virtual Answer messageBox(std::string_view title, std::string_view text, Buttons buttons,
                              Icon icon = Icon::None) = 0;
    // The text typed; empty when the user cancelled or typed nothing.
    virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
};

}  // namespace dunaro

#pragma once
// The single numeric input dialog behind every edit dialog.
#include <optional>
#include <string>
#include <string_view>

#include "logic/ports/Dialogs.h"

namespace dunaro {

// Reads a number: an input box with the prompt and title. Cancel or an empty answer gives false
// and shows nothing; a text that is not a number shows "Incorrect Data Entry" and gives false.
bool InputNumber(Dialogs& dialogs, std::string_view prompt, std::string_view title, double& value);

// The numbers a user may type: optional blanks and sign, digits with optional "," grouping in
// threes, an optional "." fraction and an optional exponent ("1,250.5", "-3", "2.5e3", ".5").
std::optional<double> parseUserNumber(std::string_view text);

}  // namespace dunaro

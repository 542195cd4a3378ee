#pragma once
// The window ports without a window, for the command line: the window logic runs unchanged,
// messages go to standard error and questions are answered No (nothing is changed or rewritten).
#include <iostream>

#include "logic/ports/HeadlessMainView.h"

namespace dunaro::cli {

// A message text for a terminal: CR LF line ends become plain line feeds.
inline std::string withLineFeeds(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
    return out;
}

class CliView : public HeadlessMainView {
public:
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon) override {
        std::cerr << (title.empty() ? std::string() : std::string(title) + ":\n") << withLineFeeds(text) << '\n';
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::No;
        case Buttons::RetryCancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
    std::string inputBox(std::string_view, std::string_view) override { return {}; }
};

}  // namespace dunaro::cli

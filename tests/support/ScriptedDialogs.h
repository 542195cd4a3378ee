#pragma once
// A Dialogs for tests: records every message box and input box shown and answers them from a
// script. A box with only an OK button answers OK by itself; any other box takes the next queued
// answer, or its first button (OK, Yes or Retry) when the queue is empty -- so queue Cancel for a
// Retry box that a test expects, or a retrying caller will ask again for ever. Input boxes take
// the next queued text, or the empty text (a cancelled input) when none is left.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "logic/ports/Dialogs.h"

namespace dunaro::testing {

struct ShownBox {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer answer = Answer::Ok;
};

struct ShownInput {
    std::string prompt;
    std::string title;
    std::string answer;
};

class ScriptedDialogs : public Dialogs {
public:
    std::deque<Answer> answers;      // for boxes with a choice, in the order they are shown
    std::deque<std::string> inputs;  // for input boxes
    std::vector<ShownBox> boxes;     // every message box shown, in order
    std::vector<ShownInput> prompts; // every input box shown, in order

    static Answer firstButton(Buttons buttons) {
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::Yes;
        case Buttons::RetryCancel: return Answer::Retry;
        case Buttons::Ok:
        case Buttons::OkCancel: return Answer::Ok;
        }
        return Answer::Ok;
    }

    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override {
        Answer answer = firstButton(buttons);
        if (buttons != Buttons::Ok && !answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        boxes.push_back({std::string(title), std::string(text), buttons, icon, answer});
        return answer;
    }

    std::string inputBox(std::string_view prompt, std::string_view title) override {
        std::string answer;
        if (!inputs.empty()) {
            answer = inputs.front();
            inputs.pop_front();
        }
        prompts.push_back({std::string(prompt), std::string(title), answer});
        return answer;
    }

    // The titles of the boxes shown, in order (for a compact check of what the user saw).
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const ShownBox& b : boxes) t.push_back(b.title);
        return t;
    }
};

}  // namespace dunaro::testing

#pragma once
// A Dialogs for tests: records every message box and input box shown and answers them from a
// script. A box with only an OK button answers OK by itself; any other box takes the next queued
// answer. A box with a choice that the script did not expect fails the test and is answered with
// the button that changes nothing (Cancel or No), so a retrying caller cannot ask for ever. Input
// boxes take the next queued text, or the empty text (a cancelled input) when none is left.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "logic/ports/Dialogs.h"

namespace dunaro::testing {

// Fails the running test with the message; the GoogleTest and the Qt Test programs each define it.
void failTest(const std::string& message);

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

    // The answer that changes nothing.
    static Answer safeButton(Buttons buttons) {
        switch (buttons) {
        case Buttons::YesNo: return Answer::No;
        case Buttons::YesNoCancel:
        case Buttons::RetryCancel:
        case Buttons::OkCancel: return Answer::Cancel;
        case Buttons::Ok: return Answer::Ok;
        }
        return Answer::Ok;
    }

    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override {
        Answer answer = Answer::Ok;
        if (buttons != Buttons::Ok) {
            if (answers.empty()) {
                failTest("a box the script did not expect: \"" + std::string(title) + "\": " + std::string(text));
                answer = safeButton(buttons);
            } else {
                answer = answers.front();
                answers.pop_front();
            }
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

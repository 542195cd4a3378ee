#pragma once
// A main window without a display for the tests: the headless view, with its dialogs answered
// from a script and recorded (see ScriptedDialogs).
#include <functional>

#include "support/ScriptedDialogs.h"
#include "support/HeadlessMainView.h"

namespace dunaro::testing {

class FakeMainView : public HeadlessMainView {
public:
    ScriptedDialogs dialogs;
    std::deque<Answer>& answers = dialogs.answers;
    std::deque<std::string>& inputs = dialogs.inputs;
    std::vector<ShownBox>& boxes = dialogs.boxes;
    std::vector<ShownInput>& prompts = dialogs.prompts;
    // Runs at every "let pending events run": a test's clicks in the middle of a computation.
    std::function<void()> onEvents;

    void processEvents() override {
        HeadlessMainView::processEvents();
        if (onEvents) onEvents();
    }

    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override {
        return dialogs.messageBox(title, text, buttons, icon);
    }
    std::string inputBox(std::string_view prompt, std::string_view title) override {
        return dialogs.inputBox(prompt, title);
    }
};

}  // namespace dunaro::testing

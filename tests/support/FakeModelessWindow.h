#pragma once
// What the fakes of the modeless windows beside the main window share (the Pavement Strength
// window, the ACR window): the dialogs answered from a script, the title, whether the window was
// shown, and "let pending events run", which runs a test's clicks in the middle of a computation.
#include <functional>
#include <string>
#include <string_view>

#include "support/ScriptedDialogs.h"

namespace dunaro::testing {

template <typename View>
class FakeModelessWindow : public View {
public:
    ScriptedDialogs dialogs;
    std::string title;
    bool shown = false;
    // Runs at every "let pending events run": a test's clicks in the middle of a computation.
    std::function<void()> onEvents;
    int eventRuns = 0;

    Answer messageBox(std::string_view t, std::string_view text, Buttons buttons, Icon icon) override {
        return dialogs.messageBox(t, text, buttons, icon);
    }
    std::string inputBox(std::string_view prompt, std::string_view t) override { return dialogs.inputBox(prompt, t); }
    void setTitle(std::string_view text) override { title = std::string(text); }
    void showWindow() override { shown = true; }
    void processEvents() override {
        ++eventRuns;
        if (onEvents) onEvents();
    }
};

}  // namespace dunaro::testing

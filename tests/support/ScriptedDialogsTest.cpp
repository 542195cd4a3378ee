// The scripted dialogs of the window tests: a question the script did not expect fails the test
// and changes nothing, so that a retrying caller cannot ask for ever.
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace dunaro::testing {
namespace {

TEST(ScriptedDialogs, AnUnexpectedQuestionFailsTheTestAndChangesNothing) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {{Buttons::YesNo, Answer::No},
                 {Buttons::YesNoCancel, Answer::Cancel},
                 {Buttons::RetryCancel, Answer::Cancel},
                 {Buttons::OkCancel, Answer::Cancel}};
    for (const auto& c : cases) {
        ScriptedDialogs d;
        Answer answer = Answer::Ok;
        EXPECT_NONFATAL_FAILURE(answer = d.messageBox("File Error", "The disk appears to be unavailable.", c.buttons, Icon::None),
                                "did not expect: \"File Error\"");
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(ScriptedDialogs, QueuedAnswersAndPlainMessagesPass) {
    ScriptedDialogs d;
    d.answers = {Answer::Retry};
    EXPECT_EQ(d.messageBox("File Error", "x", Buttons::RetryCancel, Icon::None), Answer::Retry);
    EXPECT_EQ(d.messageBox("Note", "y", Buttons::Ok, Icon::None), Answer::Ok);
    EXPECT_EQ(d.titles(), (std::vector<std::string>{"File Error", "Note"}));
}

}  // namespace
}  // namespace dunaro::testing

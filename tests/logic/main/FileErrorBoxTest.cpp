/*
 * Checks how a file error number becomes a message box and an action for the caller: stop, repeat
 * or unknown. ScriptedDialogs records each box and hands out the queued answers.
 */
#include "logic/main/FileErrorBox.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace dunaro {
namespace {

TEST(FileErrorAnswer, MessageTable) {
    const std::string p = "/data/DUNAROaircraft.Ext";
    struct Case {
        int number;
        std::string text;
    };
    const Case cases[] = {
        {52, p + " path or file name is illegal."},
        {64, p + " path or file name is illegal."},
        {53, "Cannot find " + p + "."},
        {54, "Can't open " + p + " for that type of access."},
        {55, p + " is already open."},
        {57, "The disk is full."},
        {62, p + " has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker."},
        {71, "The disk is not ready."},
        {76, "The path for " + p + " doesn't exist."},
    };
    for (const Case& c : cases) {
        // Fresh dialogs for each case, so that exactly one box is expected and boxes[0] belongs to
        // this number.
        testing::ScriptedDialogs d;
        EXPECT_EQ(FileErrorAnswer(d, c.number, p), FileErrorAction::Stop) << c.number;
        ASSERT_EQ(d.boxes.size(), 1u) << c.number;
        EXPECT_EQ(d.boxes[0].title, "File Error");
        EXPECT_EQ(d.boxes[0].text, c.text);
        EXPECT_EQ(d.boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(d.boxes[0].icon, Icon::Exclamation);
    }
}

TEST(FileErrorAnswer, UnavailableDiskOffersRetry) {
    testing::ScriptedDialogs d;
    // Answers are used in order: the first call gets Retry and returns Repeat, the second gets
    // Cancel and returns Stop.
    d.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_EQ(FileErrorAnswer(d, 68, "x"), FileErrorAction::Repeat);
    EXPECT_EQ(FileErrorAnswer(d, 68, "x"), FileErrorAction::Stop);
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.boxes[0].text, "The disk appears to be unavailable.");
    EXPECT_EQ(d.boxes[0].buttons, Buttons::RetryCancel);
}

TEST(FileErrorAnswer, UnknownNumbersShowNothing) {
    testing::ScriptedDialogs d;
    // 61 and 75 lie between numbers that have a message, so handling whole ranges instead of
    // single numbers would fail here.
    for (int n : {0, 6, 13, 61, 75, 999}) EXPECT_EQ(FileErrorAnswer(d, n, "x"), FileErrorAction::Unknown) << n;
    EXPECT_TRUE(d.boxes.empty());
}

}  // namespace
}  // namespace dunaro

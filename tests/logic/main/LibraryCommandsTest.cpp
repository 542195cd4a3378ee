/*
 * Drives the library commands (add, save, remove, list clicks, mode switch and closing) through a
 * test view that replays queued answers and typed names and keeps the message boxes shown. A test
 * starts with five internal records, S-50 selected and an empty external group, so the first
 * external aircraft becomes record 6. It edits the gear in the state, runs a command and then
 * compares the gear, the records, the lists or the library file, which lies in a temporary folder.
 * The last tests make the file write fail or send it to another file.
 */
#include "logic/main/LibraryCommands.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <tuple>
#include <unistd.h>

#include "logic/main/MainFrame.h"
#include "logic/main/AircraftSelection.h"
#include "logic/main/LibraryFiles.h"
#include "support/FileSizeLimit.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"
#include "logic/main/Grids.h"

namespace dunaro {
namespace {

namespace fs = std::filesystem;

struct LibraryCommandsTest : ::testing::Test {
    testing::TestApp app;
    ProgramState& s = app.state;
    testing::FakeMainView& v = app.view;
    fs::path folder;

    void SetUp() override {
        // The process id and test name keep runs side by side out of each other's folder. A
        // parameterized test's name contains a slash, so the path gets one more level, which
        // create_directories can make.
        folder = fs::temp_directory_path() / ("dunaro-libcmd-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        s.AppFolder = folder.string() + "/";
        s.LibFileBase = "DUNAROaircraft";
        s.library = testing::smallLibrary();
        for (int g = 1; g <= s.library.LibGroupCount; ++g) v.listAdd(ListId::lstACGroup, s.library.LibGroupName[g]);
        SetupGrids(app.ctx);
        selectGroupFromCode(app.ctx, 0);  // S-50
    }
    void TearDown() override { fs::remove_all(folder); }

    // The external group is the third and last, so its records run up to LibCount. When it is
    // empty, its first index lies beyond LibCount and the loop does not run.
    std::vector<std::string> externalNames() const {
        std::vector<std::string> names;
        for (int r = s.library.LibGroupFirst[3]; r <= s.library.LibCount; ++r) names.push_back(s.library[r].ACName);
        return names;
    }
    // Binary mode keeps the CR LF line ends that the tests search for. A file that does not exist
    // gives an empty string.
    std::string fileText() const {
        std::ifstream in(s.externalLibraryPath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The name is queued first, because AddAircraft asks for it while it runs.
    void add(const std::string& name) {
        v.inputs.push_back(name);
        AddAircraft(app.ctx);
    }
    // A user click on a list entry: the view's selection changes, then the click handler runs.
    void clickGroup(int index) {
        v.setListIndex(ListId::lstACGroup, index);
        GroupClick(app.ctx);
    }
    void clickAircraft(int index) {
        v.setListIndex(ListId::lstLibFile, index);
        AircraftClick(app.ctx);
    }
};

TEST_F(LibraryCommandsTest, AddingKeepsTheExternalGroupSortedInMemoryAndInTheFile) {
    for (const char* name : {"C", "A", "B"}) add(name);
    EXPECT_EQ(externalNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(v.list(ListId::lstLibFile), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(s.ac.ACName, "B") << "the newly added aircraft is selected";
    const std::string file = fileText();
    EXPECT_LT(file.find("\r\nA\r\n"), file.find("\r\nB\r\n"));
    EXPECT_LT(file.find("\r\nB\r\n"), file.find("\r\nC\r\n"));
}

// Adding a copy of an external aircraft under a name that sorts before it moves the aircraft's
// own record; the thickness-mode percentage and contact area of the copy still come from it.
TEST_F(LibraryCommandsTest, ACopyOfAnExternalAircraftKeepsItsOtherModeValues) {
    selectGroupFromCode(app.ctx, 1);  // 2D-200: thickness-mode 95 %, contact area 148.4375 in^2
    add("K");
    selectGroupFromCode(app.ctx, 0);  // S-50: 100 %, 50,000 lbs / 180 psi
    add("M");
    ASSERT_EQ(externalNames(), (std::vector<std::string>{"K", "M"}));
    // The area stays 50,000 / 180 = 277.78 in^2 although the copy weighs 52,000 lbs: in ACN mode
    // the thickness-mode values come from the stored record, not from the screen. If the copy read
    // the slot M held before the insert, the first pass would find K there, with 95 % and
    // 148.4375.
    const float s50Area = 50000.0f / 180.0f;
    for (const char* name : {"A", "L"}) {  // before K (K then moves to M's slot), then on M's own slot
        selectAircraftFromCode(app.ctx, v.listCount(ListId::lstLibFile) - 1);  // M, the last one
        ASSERT_EQ(s.ac.ACName, "M");
        s.ac.GrossWeight = 52000;
        add(name);
        const int copy = findRecordByName(s.library, name);
        EXPECT_FLOAT_EQ(s.library[copy].PctGWMainGears[2], 100) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(s.library[copy].ContactArea), s50Area) << name;
        EXPECT_EQ(s.library[copy].GrossWeight, 52000) << name;
    }
    EXPECT_EQ(externalNames(), (std::vector<std::string>{"A", "K", "L", "M"}));
}

TEST_F(LibraryCommandsTest, NamesDifferingOnlyInCaseAreRefused) {
    add("Mine");
    const int count = s.library.LibCount;
    add("MINE");
    EXPECT_EQ(s.library.LibCount, count);
    EXPECT_EQ(v.boxes.back().title, "Inserting Current Aircraft");
    EXPECT_EQ(v.boxes.back().text, "Name MINE already exists.\r\n\r\nNo action will be taken.");
}

// The answer decides between Declined and going on to add a copy, which takes its name from the
// next input. The edited 55,000 lbs then goes into the new record 6, while record 1 keeps 50,000.
TEST_F(LibraryCommandsTest, SavingAnInternalAircraftOffersToAddACopy) {
    s.ac.GrossWeight = 55000;
    v.answers = {Answer::No};
    EXPECT_EQ(SaveAircraft(app.ctx), SaveOutcome::Declined);
    EXPECT_EQ(v.boxes.back().text, "S-50 was selected\r\nfrom the internal library.\r\n\r\nData in the internal library\r\n"
                                   "cannot be changed.\r\n\r\nDo you want to add the data for the\r\n"
                                   "current aircraft to the external library?");
    EXPECT_EQ(s.library[1].GrossWeight, 50000) << "internal records never change";

    v.answers = {Answer::Yes};
    v.inputs = {"S-55"};
    EXPECT_EQ(SaveAircraft(app.ctx), SaveOutcome::Saved);
    EXPECT_EQ(s.library[1].GrossWeight, 50000);
    EXPECT_EQ(s.library[6].ACName, "S-55");
    EXPECT_EQ(s.library[6].GrossWeight, 55000);
}

TEST_F(LibraryCommandsTest, SavingAnExternalAircraftReplacesItsRecord) {
    add("Mine");
    s.ac.GrossWeight = 60000;
    v.answers = {Answer::Yes};
    EXPECT_EQ(SaveAircraft(app.ctx), SaveOutcome::Saved);
    EXPECT_EQ(s.library[6].GrossWeight, 60000);
    EXPECT_NE(fileText().find("       60000\r\n"), std::string::npos);
}

TEST_F(LibraryCommandsTest, LeavingAChangedGearWithNoDiscardsAndSelects) {
    s.ac.GrossWeight = 55000;
    v.answers = {Answer::No};
    clickAircraft(1);
    EXPECT_EQ(v.boxes.back().title, "Save Current Data?");
    EXPECT_EQ(s.ac.ACName, "S-30");
    EXPECT_EQ(s.library[1].GrossWeight, 50000);
    EXPECT_EQ(s.SavePromptState, SavePromptStage::Ask);
}

TEST_F(LibraryCommandsTest, AnsweringNoOnAClickOnTheEmptyExternalGroupKeepsTheAircraft) {
    s.ac.GrossWeight = 55000;
    v.answers = {Answer::No};
    // List index 2 is the external group. It has no aircraft to move on to, so S-50 is loaded
    // again from record 1, which undoes the edit.
    clickGroup(2);
    EXPECT_EQ(v.listCount(ListId::lstLibFile), 0);
    EXPECT_EQ(s.CurAC, 1);
    EXPECT_EQ(s.ac.ACName, "S-50");
    EXPECT_EQ(s.ac.GrossWeight, 50000) << "the edits are discarded";
    EXPECT_EQ(s.SavePromptState, SavePromptStage::Ask);
}

TEST_F(LibraryCommandsTest, ASaveThatDoesNotHappenAfterYesKeepsTheGear) {
    // Yes to the save prompt, then No to adding a copy of the internal aircraft, or Yes and then
    // no name for the copy: nothing is saved, and nothing of the edit is lost.
    const struct {
        std::deque<Answer> answers;
        std::deque<std::string> inputs;
    } cases[] = {{{Answer::Yes, Answer::No}, {}}, {{Answer::Yes, Answer::Yes}, {""}}};
    // Both cases run on the same fixture, so the second needs the first to leave S-50 selected and
    // the prompt back at Ask.
    for (const auto& c : cases) {
        s.ac.GrossWeight = 55000;
        v.answers = c.answers;
        v.inputs = c.inputs;
        clickAircraft(1);
        EXPECT_EQ(s.ac.ACName, "S-50");
        EXPECT_EQ(s.ac.GrossWeight, 55000);
        // The click had moved the highlight to entry 1; it must return so that the list agrees
        // with the gear that was kept.
        EXPECT_EQ(v.listIndex(ListId::lstLibFile), 0);
        EXPECT_EQ(s.SavePromptState, SavePromptStage::Ask);
        EXPECT_EQ(externalNames(), std::vector<std::string>{});
    }
}

// The click has already highlighted the second group when the question comes. Cancel has to put
// back the highlight and the first group's aircraft, or the lists would name a gear other than the
// one on screen.
TEST_F(LibraryCommandsTest, CancelKeepsTheGearAndTheOldHighlight) {
    s.ac.GrossWeight = 55000;
    v.answers = {Answer::Cancel};
    clickGroup(1);
    EXPECT_EQ(s.ac.GrossWeight, 55000);
    EXPECT_EQ(v.listIndex(ListId::lstACGroup), 0);
    EXPECT_EQ(v.listIndex(ListId::lstLibFile), 0);
    EXPECT_EQ(v.list(ListId::lstLibFile).front(), "S-50");
    EXPECT_EQ(s.SavePromptState, SavePromptStage::Ask);
}

// Record 7 goes first, so the selection has to fall back to record 6; after the second removal
// there is none left to select.
TEST_F(LibraryCommandsTest, RemovingTheLastAndTheOnlyExternalAircraft) {
    for (const char* name : {"A", "B"}) add(name);
    selectAircraftFromCode(app.ctx, 1);  // B, the last one
    v.answers = {Answer::Yes};
    RemoveAircraft(app.ctx);
    EXPECT_EQ(externalNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(s.ac.ACName, "A") << "the new last aircraft is selected";
    v.answers = {Answer::Yes};
    RemoveAircraft(app.ctx);
    EXPECT_TRUE(externalNames().empty());
    EXPECT_EQ(v.listCount(ListId::lstLibFile), 0);
    // "Start Data" and its line end take 12 characters, so the file must stop right after this
    // heading.
    EXPECT_EQ(fileText().find("Start Data\r\n") + 12, fileText().size()) << "the file keeps no sections";
}

TEST_F(LibraryCommandsTest, InternalAircraftCannotBeRemoved) {
    RemoveAircraft(app.ctx);
    EXPECT_EQ(v.boxes.back().title, "Removing an Aircraft");
    EXPECT_EQ(s.library.LibCount, 5);
}

// 25 is one over the limit. A refused save counts as not saved, so neither the click on S-30 nor
// closing may go on, even though the user said Yes.
TEST_F(LibraryCommandsTest, AGearOfMoreThan24WheelsIsRefusedAndKept) {
    s.ac.NWheels = 25;
    v.inputs = {"Big"};
    EXPECT_EQ(AddAircraft(app.ctx), SaveOutcome::Refused);
    EXPECT_EQ(s.ac.NWheels, 25);
    EXPECT_EQ(s.library.LibCount, 5);
    // Leaving the gear through the prompt with Yes keeps it too.
    v.answers = {Answer::Yes};
    clickAircraft(1);
    EXPECT_EQ(s.ac.NWheels, 25);
    EXPECT_EQ(s.ac.ACName, "S-50");
    v.answers = {Answer::Yes};
    EXPECT_FALSE(QueryUnload(app.ctx)) << "the program stays open rather than lose the gear";
}

TEST_F(LibraryCommandsTest, AFullLibraryRefusesANewAircraft) {
    // The count is raised directly, without filling the records, to put the library at its limit.
    s.library.LibCount = kLibraryCapacity;
    v.inputs = {"One too many"};
    EXPECT_EQ(AddAircraft(app.ctx), SaveOutcome::Refused);
    EXPECT_EQ(s.library.LibCount, kLibraryCapacity);
    EXPECT_EQ(v.boxes.back().title, "Inserting Current Aircraft");
}

TEST_F(LibraryCommandsTest, ModeSwitchStoresUnderTheModeTheValuesWereLoadedIn) {
    add("Mine");  // in ACN mode, current: Mine (record 6)
    s.ac.PctGWMainGears = 90;  // edited under ACN mode
    v.answers = {Answer::Yes, Answer::Yes};  // save? yes; replace external data? yes
    // The percentage has one column for each mode, 1 for ACN and 2 for thickness. The save has to
    // use the old mode, otherwise the 90 would land in column 2 and the reload would show it in
    // place of 100.
    SwitchMode(app.ctx, 1);
    EXPECT_FLOAT_EQ(s.library[6].PctGWMainGears[1], 90) << "stored into the ACN column";
    EXPECT_FLOAT_EQ(s.library[6].PctGWMainGears[2], 100);
    EXPECT_FALSE(s.ACNMode);
    EXPECT_FLOAT_EQ(static_cast<float>(s.ac.PctGWMainGears), 100) << "reloaded under thickness mode";
}

TEST_F(LibraryCommandsTest, ClosingIsRefusedWhileAComputationRuns) {
    s.FlexRunning = true;
    EXPECT_FALSE(QueryUnload(app.ctx));
    EXPECT_EQ(v.boxes.back().text, "A computation is running.\r\nStop it before closing the program.");
}

TEST_F(LibraryCommandsTest, ClosingWithAChangedGear) {
    s.ac.GrossWeight = 55000;
    v.answers = {Answer::Cancel};
    EXPECT_FALSE(QueryUnload(app.ctx));
    EXPECT_EQ(s.ac.GrossWeight, 55000);
    v.answers = {Answer::No};
    // No allows closing but does not reset the gear, so the calls below still find 55,000 lbs
    // unsaved and ask again.
    EXPECT_TRUE(QueryUnload(app.ctx));
    EXPECT_EQ(v.boxes.back().text, "Data for the current gear has changed.\r\n\r\nDo you want to save the new data\r\n"
                                   "before returning to windows?");
    // Yes, save, and then No to adding the internal aircraft's copy, or no name for it: nothing
    // was saved, so the program stays open with the gear.
    v.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(QueryUnload(app.ctx));
    // No name is queued, so the name prompt comes back without one; its title, checked below,
    // proves that the second Yes got that far.
    v.answers = {Answer::Yes, Answer::Yes};
    EXPECT_FALSE(QueryUnload(app.ctx));
    EXPECT_EQ(v.prompts.back().title, "Adding an Aircraft");
    EXPECT_EQ(s.ac.GrossWeight, 55000);
}

// Why a library command cannot write the external library file.
enum class WriteFault {
    FullDisk,    // the write fails part-way
    ReadInPart,  // the start-up read only part of the file; the user declines another file
};
// The order matters: the value serves as an index into the table of commands in the test and into
// the names in caseName.
enum class LibraryCommand { Save, Add, Remove, CloseAndSave };

struct FileNotWrittenTest : LibraryCommandsTest,
                            ::testing::WithParamInterface<std::tuple<WriteFault, LibraryCommand>> {};

// A command whose file is not written changes nothing: the library stays as in the file, the
// gear on screen is kept, the program stays open, and the user is told.
TEST_P(FileNotWrittenTest, TheCommandChangesNothingAndSaysSo) {
    const auto [fault, command] = GetParam();
    std::string file = "DUNAROFormat1\r\nStart Data\r\nMine\r\n100000\r\n1\r\n100 100\r\n1\r\n0 0\r\n"
                       "200\r\n500\r\n0 0 0\r\n0 0 0\r\n";
    // Mine is still read, but this section breaks off at its wheel count, and 25 is above the
    // limit of 24. The library in memory is then shorter than the file, and writing it back would
    // lose the rest.
    if (fault == WriteFault::ReadInPart) file += "Many\r\n100000\r\n2\r\n95 95\r\n25\r\n";
    std::ofstream(s.externalLibraryPath(), std::ios::binary) << file;
    ReadExternalLibrary(s, v, s.library.LibCount);
    selectGroupFromCode(app.ctx, 2);
    ASSERT_EQ(s.ac.ACName, "Mine");
    s.ac.GrossWeight = 61000;
    const std::string before = fileText();
    v.boxes.clear();

    // Each entry holds its answers in the order the questions come. Closing needs two, the first
    // to save and the second to replace the external record.
    const struct {
        std::deque<Answer> answers;
        std::deque<std::string> inputs;
        std::function<void()> run;
        const char* title;
    } commands[] = {
        {{Answer::Yes}, {}, [&] { EXPECT_EQ(SaveAircraft(app.ctx), SaveOutcome::Refused); }, "Saving Current Data"},
        {{}, {"Other"}, [&] { EXPECT_EQ(AddAircraft(app.ctx), SaveOutcome::Refused); }, "Adding an Aircraft"},
        {{Answer::Yes}, {}, [&] { RemoveAircraft(app.ctx); }, "Removing an Aircraft"},
        {{Answer::Yes, Answer::Yes}, {}, [&] { EXPECT_FALSE(QueryUnload(app.ctx)); }, "Saving Current Data"},
    };
    const auto& c = commands[static_cast<int>(command)];
    v.answers = c.answers;
    v.inputs = c.inputs;
    if (fault == WriteFault::ReadInPart) {
        // The question about another file comes after the command's own, so its answer goes last
        // in the queue.
        v.answers.push_back(Answer::No);  // write the library to another file? no
        c.run();
    } else {
        // The format line alone takes 15 characters with its line end, so a limit of 10 makes the
        // write fail after it has begun.
        testing::FileSizeLimit fullDisk(10);  // less than the file of an empty library
        if (!fullDisk.active()) GTEST_SKIP() << "file-size limit too low to test";
        c.run();
    }

    // The cause is shown first and the command's own notice last, hence the second box from the
    // end.
    ASSERT_GE(v.boxes.size(), 2u);
    const testing::ShownBox& cause = v.boxes[v.boxes.size() - 2];
    EXPECT_EQ(cause.title, fault == WriteFault::FullDisk ? "File Error" : "External Library Not Read Completely");
    EXPECT_EQ(v.boxes.back().title, c.title);
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(v.boxes.back().text.rfind("The external library file " + s.externalLibraryPath() + "\r\nwas not written.", 0), 0u)
        << v.boxes.back().text;
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(externalNames(), std::vector<std::string>{"Mine"});
    EXPECT_EQ(v.list(ListId::lstLibFile), std::vector<std::string>{"Mine"});
    EXPECT_EQ(s.library[6].GrossWeight, 100000);
    EXPECT_EQ(s.ac.ACName, "Mine");
    EXPECT_EQ(s.ac.GrossWeight, 61000) << "the gear on screen is kept";
}

// Gives each case a readable name such as FullDisk_Save. Both tables follow the order of the
// enumerators and must grow with them.
std::string caseName(const ::testing::TestParamInfo<FileNotWrittenTest::ParamType>& info) {
    const char* faults[] = {"FullDisk", "ReadInPart"};
    const char* commands[] = {"Save", "Add", "Remove", "CloseAndSave"};
    return std::string(faults[static_cast<int>(std::get<0>(info.param))]) + "_" +
           commands[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, FileNotWrittenTest,
                         ::testing::Combine(::testing::Values(WriteFault::FullDisk, WriteFault::ReadInPart),
                                            ::testing::Values(LibraryCommand::Save, LibraryCommand::Add,
                                                              LibraryCommand::Remove, LibraryCommand::CloseAndSave)),
                         caseName);

TEST_F(LibraryCommandsTest, AnAddWrittenToAnotherFileKeepsTheLibraryFileAndTheNewAircraft) {
    // The word "heavy" stands where the weight belongs, so reading stops at the first aircraft and
    // none is taken over.
    const std::string file = "DUNAROFormat1\r\nStart Data\r\nBad\r\nheavy\r\n";
    std::ofstream(s.externalLibraryPath(), std::ios::binary) << file;
    ReadExternalLibrary(s, v, s.library.LibCount);
    v.answers = {Answer::Yes};
    // The aircraft's name is asked for first, the name of the other file second.
    v.inputs = {"Copy", "copy.Ext"};
    EXPECT_EQ(AddAircraft(app.ctx), SaveOutcome::Saved);
    EXPECT_EQ(externalNames(), std::vector<std::string>{"Copy"});
    // The library file keeps the section that could not be read. The add still counts as saved,
    // because the new aircraft is both in memory and in the other file.
    EXPECT_EQ(fileText(), file);
    std::ifstream in(folder / "copy.Ext", std::ios::binary);
    const std::string copy{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(copy.find("Start Data\r\nCopy\r\n       50000\r\n"), std::string::npos) << copy;
}

}  // namespace
}  // namespace dunaro
